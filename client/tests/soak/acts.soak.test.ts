// 100 acts over different seeds at both table sizes through the real engine; reports timing figures.
import { describe, expect, it, vi } from 'vitest';
import { WasmBridge } from '../../core/engine';
import { type ActOutcome, playAct } from '../support/actHarness';

const SEEDS = Array.from({ length: 50 }, (_, i) => 1000 + 37 * i);

function median(values: number[]): number {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m]! : (s[m - 1]! + s[m]!) / 2;
}

describe('soak: 100 headless acts', () => {
  it('every act reaches its settlement with sound money and matching boards', async () => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await WasmBridge.loadBoardEngine();
    const outcomes: ActOutcome[] = [];
    for (const tableMode of ['party_4', 'duel_1v1'] as const) {
      for (const seed of SEEDS) {
        const o = await playAct(seed, tableMode);
        outcomes.push(o);
        const label = `${tableMode} seed ${seed}`;
        expect(o.stalled, label).toBe(false);
        expect(['quota_met', 'out_of_turns', 'boss_ko'], label).toContain(o.reason);
        expect(o.negativeMoney, label).toEqual([]);
        expect(o.mismatches, label).toEqual([]);
      }
    }
    vi.restoreAllMocks();
    for (const tableMode of ['party_4', 'duel_1v1'] as const) {
      const list = outcomes.filter((o) => o.tableMode === tableMode);
      const reasons: Record<string, number> = {};
      for (const o of list) reasons[o.reason ?? 'none'] = (reasons[o.reason ?? 'none'] ?? 0) + 1;
      console.log(`[soak] ${tableMode}: ${list.length} acts, median act ${median(list.map((o) => o.wallMs)).toFixed(0)} ms, `
        + `median client CPU/turn ${median(list.map((o) => o.cpuMsPerTurn)).toFixed(2)} ms, `
        + `median engine ${median(list.map((o) => o.engineMs / o.engineCommands)).toFixed(2)} ms/command, `
        + `settlements ${JSON.stringify(reasons)}`);
    }
  });
});
