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

  it('plays act 2, whose boss starts with a landmark, with the board upgrades of the human reaching the engine', async () => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    let upgrades = 0;
    for (const seed of [21, 34]) {
      const o = await playAct(seed, 'party_4', { actIndex: 1 });
      const label = `act 2 seed ${seed}`;
      expect(o.stalled, label).toBe(false);
      expect(['quota_met', 'out_of_turns', 'boss_ko'], label).toContain(o.reason);
      expect(o.settlement?.actNumber, label).toBe(2);
      expect(o.negativeMoney, label).toEqual([]);
      expect(o.mismatches, label).toEqual([]);
      upgrades += o.landmarkUpgrades;
    }
    expect(upgrades).toBeGreaterThan(0);
    vi.restoreAllMocks();
  }, 120000);
});
