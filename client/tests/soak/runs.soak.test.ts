// Whole runs through shops on the real engine: both campaigns, both table sizes, several decks,
// ascensions and both policies, each to its victory or defeat without a stall.
import { describe, expect, it, vi } from 'vitest';
import { WasmBridge } from '../../core/engine';
import type { CampaignMode, TableMode } from '../../core/run';
import type { PolicyName } from '../../core/sim/policies';
import { playRun, type RunRecord } from '../../core/sim/runPlayer';

type Case = { campaignMode: CampaignMode; tableMode: TableMode; deckId: string; ascensionLevel: number; policy: PolicyName };
const DECKS: Array<[string, number]> = [['wall_st_standard', 0], ['paparazzi_bandit', 3], ['golden_midas_deck', 8]];
const CASES: Case[] = [];
// The short campaign over every table size, deck (with its ascension) and policy…
for (const tableMode of ['party_4', 'duel_1v1'] as const) {
  for (const [deckId, ascensionLevel] of DECKS) {
    for (const policy of ['greedy', 'random'] as const) CASES.push({ campaignMode: 'demo_3', tableMode, deckId, ascensionLevel, policy });
  }
}
// …and the world tour on a spread of them (its runs are long: kept few so the soak stays short).
CASES.push(
  { campaignMode: 'world_tour_8', tableMode: 'party_4', deckId: 'wall_st_standard', ascensionLevel: 0, policy: 'greedy' },
  { campaignMode: 'world_tour_8', tableMode: 'duel_1v1', deckId: 'paparazzi_bandit', ascensionLevel: 3, policy: 'random' },
  { campaignMode: 'world_tour_8', tableMode: 'party_4', deckId: 'golden_midas_deck', ascensionLevel: 8, policy: 'random' },
  { campaignMode: 'world_tour_8', tableMode: 'duel_1v1', deckId: 'prank_syndicate', ascensionLevel: 5, policy: 'greedy' },
);

describe('soak: whole runs', () => {
  it(`plays ${CASES.length} runs from the start through the shops to their end`, async () => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await WasmBridge.loadBoardEngine();
    const records: RunRecord[] = [];
    const started = performance.now();
    for (const [i, c] of CASES.entries()) {
      const r = await playRun({ ...c, seed: `SOAK${i}` });
      records.push(r);
      const label = `${c.campaignMode} ${c.tableMode} ${c.deckId} A${c.ascensionLevel} ${c.policy} seed ${r.seed}`;
      expect(r.failure, label).toBeNull();
      expect(r.stallInfo, label).toBeNull();
      expect(['run_victory', 'run_defeat'], label).toContain(r.finalPhase);
      expect(r.badMoney, label).toEqual([]);
      expect(r.acts.length, label).toBeGreaterThan(0);
      for (const act of r.acts) expect(['quota_met', 'boss_ko', 'out_of_turns'], label).toContain(act.reason);
      // Every act but the last was won; the last decides the run.
      expect(r.acts.slice(0, -1).every((a) => a.reason !== 'out_of_turns'), label).toBe(true);
      expect(r.finalPhase === 'run_victory', label).toBe(r.acts.length === (c.campaignMode === 'demo_3' ? 3 : 8)
        && r.acts.at(-1)!.reason !== 'out_of_turns');
    }
    // The end of a world tour and beyond: from act 7 with a fortune, into one endless act.
    for (const tableMode of ['party_4', 'duel_1v1'] as const) {
      const r = await playRun({ campaignMode: 'world_tour_8', tableMode, seed: `LATE-${tableMode}`, startAct: 6,
        startCash: 3000000, endlessActs: 1 });
      records.push(r);
      const label = `late game ${tableMode}`;
      expect([r.failure, r.stalled, r.badMoney], label).toEqual([null, false, []]);
      expect(r.acts[0]!.actNumber, label).toBe(7);
      const endless = r.acts.find((a) => a.actNumber === 9);
      if (r.acts.length >= 2 && r.acts[1]!.reason !== 'out_of_turns') expect(endless, label).toBeDefined();
    }
    vi.restoreAllMocks();
    const acts = records.reduce((n, r) => n + r.acts.length, 0);
    const turns = records.reduce((n, r) => n + r.seatTurns, 0);
    console.log(`[soak] ${records.length} runs, ${acts} acts, ${turns} seat turns in ${(performance.now() - started).toFixed(0)} ms; `
      + `victories ${records.filter((r) => r.victory).length}, acts cleared ${records.reduce((n, r) => n + r.actsCleared, 0)}`);
  });
});
