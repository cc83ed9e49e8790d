// Whole runs with the run's rules on the table (relics bought in the shops, headlines, boss traits,
// pranks and street traps, the surreal cascade): every run ends without a stall and with sound money.
import { describe, expect, it, vi } from 'vitest';
import { WasmBridge } from '../../core/engine';
import type { GameHooks } from '../../core/hooks';
import { createRunRules } from '../../core/relics';
import type { CampaignMode, TableMode } from '../../core/run';
import type { PolicyName } from '../../core/sim/policies';
import { playRun } from '../../core/sim/runPlayer';

const CASES: Array<{ campaignMode: CampaignMode; tableMode: TableMode; deckId: string; ascensionLevel: number; policy: PolicyName }> = [];
for (const campaignMode of ['demo_3', 'world_tour_8'] as const) {
  for (const tableMode of ['party_4', 'duel_1v1'] as const) {
    for (const [deckId, ascensionLevel] of [['prank_syndicate', 0], ['golden_midas_deck', 8]] as const) {
      for (const policy of ['greedy', 'random'] as const) CASES.push({ campaignMode, tableMode, deckId, ascensionLevel, policy });
    }
  }
}

describe('soak: whole runs with relics, pranks and cascades', () => {
  it(`plays ${CASES.length} runs to their end`, async () => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await WasmBridge.loadBoardEngine();
    const seen = { pranks: 0, cascades: 0, relicTriggers: 0, traps: 0, relicsBought: 0 };
    for (const [i, c] of CASES.entries()) {
      const rules = createRunRules();
      const counting: Partial<GameHooks> = {
        ...rules.hooks,
        onPrankExecuted: (state, run, player, kind) => { seen.pranks += 1; rules.hooks.onPrankExecuted?.(state, run, player, kind); },
        tileTrapBeforeResolve: (state, player, m) => {
          const fired = rules.hooks.tileTrapBeforeResolve?.(state, player, m) ?? false;
          if (fired) seen.traps += 1;
          return fired;
        },
        onCardPlayed: (state, run, player, card, reversed, path) => {
          rules.hooks.onCardPlayed?.(state, run, player, card, reversed, path);
          if (rules.surreal.lastCascadeSteps.length > 0) seen.cascades += 1;
          seen.relicsBought = Math.max(seen.relicsBought, run.relics.length);
        },
      };
      // The counting set replaces the run's own rules (two sets would score every card twice).
      const r = await playRun({ ...c, seed: `RULES${i}`, rules: false, hooks: counting });
      seen.relicTriggers += rules.relics.relicState.relicPulseSeq;
      const label = `${c.campaignMode} ${c.tableMode} ${c.deckId} A${c.ascensionLevel} ${c.policy} seed ${r.seed}`;
      expect(r.failure, label).toBeNull();
      expect(r.stalled, label).toBe(false);
      expect(['run_victory', 'run_defeat'], label).toContain(r.finalPhase);
      expect(r.badMoney, label).toEqual([]);
    }
    vi.restoreAllMocks();
    console.log(`[soak] rules: ${JSON.stringify(seen)}`);
    expect(seen.pranks).toBeGreaterThan(0);
    expect(seen.cascades).toBeGreaterThan(0);
    expect(seen.relicTriggers).toBeGreaterThan(0);
    expect(seen.relicsBought).toBeGreaterThan(1);
  });
});
