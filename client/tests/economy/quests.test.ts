import { describe, expect, it } from 'vitest';
import { claimQuests, earnedQuests, type QuestClaims, type QuestFacts } from '../../core/economy/quests';
import { questClaims } from '../../platform/storage/questClaims';
import { guardStorage } from '../../platform/storage/guardedStorage';
import type { ClientPlayer } from '../../core/state/types';

function book(claimed: string[] = []): QuestClaims & { flags: Set<string> } {
  const flags = new Set(claimed);
  return { flags, isClaimed: (f) => flags.has(f), markClaimed: (f) => (flags.add(f), true) };
}

const facts = (f: Partial<QuestFacts> = {}): QuestFacts =>
  ({ coInvestorCount: 0, holdsShares: false, level: 0, isUpgrade: false, poolHasShares: false, ...f });

const player = (p: Partial<ClientPlayer> = {}) => ({ money: 1000, gems: 2, energy: 90, maxEnergy: 100, ...p }) as ClientPlayer;

describe('investment quests', () => {
  it.each([
    ['a plain purchase', facts(), ['quest_invest_1']],
    // The confirming player joins one co-investor: two in the pool.
    ['joining one co-investor', facts({ coInvestorCount: 1 }), ['quest_invest_1', 'quest_coventure_2']],
    // Already a holder: the count is not raised by the player.
    ['a holder topping up beside one co-investor', facts({ coInvestorCount: 1, holdsShares: true }), ['quest_invest_1']],
    ['upgrading a level-1 landmark', facts({ level: 1, isUpgrade: true }), ['quest_invest_1', 'quest_unicorn_lv2']],
    ['investing in a level-1 pool with shares', facts({ level: 1, poolHasShares: true }), ['quest_invest_1', 'quest_unicorn_lv2']],
    ['buying a level-1 space', facts({ level: 1 }), ['quest_invest_1']],
  ])('%s earns %#', (_name, f, ids) => {
    expect(earnedQuests(f, book()).map((q) => q.id)).toEqual(ids);
  });

  it('pays each quest once and records the claim', () => {
    const claims = book(['velmora_quest_invest_1']);
    const p = player();
    const paid = claimQuests(p, facts({ coInvestorCount: 2, level: 2 }), claims);
    expect(paid.map((q) => q.id)).toEqual(['quest_coventure_2', 'quest_unicorn_lv2']);
    // +$700 +8 gems, +$1,200 +15 gems +30 energy capped at max energy + 50.
    expect([p.money, p.gems, p.energy]).toEqual([2900, 25, 120]);
    expect([...claims.flags].sort()).toEqual(['velmora_quest_coventure_2', 'velmora_quest_invest_1', 'velmora_quest_unicorn_lv2']);
    expect(claimQuests(p, facts({ coInvestorCount: 2, level: 2 }), claims)).toEqual([]);
    expect(p.money).toBe(2900);
  });

  it('keeps claims in the device store and survives a store that refuses', () => {
    const data = new Map<string, string>();
    const store = guardStorage(() => ({ getItem: (k) => data.get(k) ?? null, setItem: (k, v) => void data.set(k, v), removeItem: (k) => void data.delete(k) }));
    claimQuests(player(), facts(), questClaims(store));
    expect(data.get('velmora_quest_invest_1')).toBe('1');
    expect(questClaims(store).isClaimed('velmora_quest_invest_1')).toBe(true);

    const refusing = guardStorage(() => ({ getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('quota'); }, removeItem: () => {} }));
    const p = player();
    expect(claimQuests(p, facts(), questClaims(refusing)).map((q) => q.id)).toEqual(['quest_invest_1']);
    expect(p.money).toBe(1400);
  });
});
