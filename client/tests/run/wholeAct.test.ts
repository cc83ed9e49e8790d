import { describe, expect, it, vi } from 'vitest';
import { WasmBridge } from '../../core/engine';
import { playAct } from '../support/actHarness';

const SEEDS = [1, 2, 3, 5, 8, 13];

describe('a whole act headless through the real engine', () => {
  it.each(['party_4', 'duel_1v1'] as const)('plays act 1 to its settlement at a %s table over a table of seeds', async (tableMode) => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await WasmBridge.loadBoardEngine();
    for (const seed of SEEDS) {
      const o = await playAct(seed, tableMode);
      const label = `${tableMode} seed ${seed}`;
      expect(o.stalled, label).toBe(false);
      expect(['quota_met', 'out_of_turns', 'boss_ko'], label).toContain(o.reason);
      expect(o.phase, label).not.toBe('playing');
      expect(o.negativeMoney, label).toEqual([]);
      expect(o.mismatches, label).toEqual([]);
      expect(o.engineCommands, label).toBeGreaterThan(o.cardsPlayed);
      if (o.reason !== 'boss_ko') expect(o.cardsPlayed, label).toBe(12);
    }
    vi.restoreAllMocks();
  }, 120000);
});
