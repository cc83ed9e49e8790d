import { beforeAll, describe, expect, it, vi } from 'vitest';
import { WasmBridge } from '../../core/engine';
import {
  PrankSystem, computeConservedDrain, computeConservedHeistAmount, deriveNaturalPrankForCard, getAffixBadgeMeta, hashCardSeed,
} from '../../core/pranks';
import { createRunCardInstance } from '../../core/run/runCards';
import { relicTable } from '../relics/fixture';

beforeAll(async () => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  await WasmBridge.loadBoardEngine();
});

const trapsOn = (space: { modifiers?: Array<{ type?: string; sourcePlayerId?: string | null }> }) =>
  (space.modifiers ?? []).filter((m) => m.type === 'banana_trap' || m.type === 'detour_trap');

describe('card affixes', () => {
  it('hashes with 32-bit FNV-1a and derives the natural prank by the first rule that applies', () => {
    expect(hashCardSeed('')).toBe(2166136261);
    expect(hashCardSeed('a')).toBe(0xe40c292c);
    expect(['fool', 'lovers', 'justice', 'tower', 'hanged_man'].map((id) => deriveNaturalPrankForCard(id, 'x1')))
      .toEqual(['mystery_box', 'affair', 'irs', 'raccoon', 'raccoon']);
    for (let i = 0; i < 30; i++) {
      const id = `cups_${1 + (i % 14)}`;
      const h = hashCardSeed(`${id}::inst${i}`);
      expect(deriveNaturalPrankForCard(id, `inst${i}`)).toBe(h % 4 === 0 ? 'mystery_box' : 'affair');
      const plain = deriveNaturalPrankForCard(`wands_${1 + (i % 14)}`, `inst${i}`);
      const hw = hashCardSeed(`wands_${1 + (i % 14)}::inst${i}`);
      expect(plain).toBe(hw % 4 === 0 ? 'mystery_box' : hw % 9 < 7 ? 'banana' : 'detour');
    }
    expect(getAffixBadgeMeta('something').shortTag.en).toBe('🍌24K Peel');
    expect(getAffixBadgeMeta('irs').ribbon.en).toBe('🕵️ Prank: Snitch #1 Tycoon to IRS!');
  });

  it('gives a bot hand of three suit cards exactly one prank, the same one on a replay of the instances', async () => {
    const t = await relicTable();
    const pranks = new PrankSystem();
    const ids = ['wands_3', 'swords_5', 'pentacles_7'];
    const deal = () => ids.map((id, i) => createRunCardInstance(id, null, `bot_${id}_${i}`));
    t.boss.hand = deal();
    pranks.reconcileHandPrankAffixes(t.state, t.boss);
    const first = t.boss.hand.map((c) => c.prankAffix ?? null);
    expect(first.filter(Boolean)).toHaveLength(1);
    t.boss.hand = deal();
    pranks.reconcileHandPrankAffixes(t.state, t.boss);
    expect(t.boss.hand.map((c) => c.prankAffix ?? null)).toEqual(first);

    const sealed = [createRunCardInstance('wands_2', 'banana'), createRunCardInstance('cups_3', 'affair')];
    t.boss.hand = sealed;
    pranks.reconcileHandPrankAffixes(t.state, t.boss);
    expect(sealed.map((c) => c.prankAffix ?? null)).toEqual(['banana', null]);
    pranks.consumeCardPrankAffix(sealed[0]!);
    expect(pranks.getCardPrankAffix(sealed[0]!)).toBeNull();
  });
});

describe('affairs and audits', () => {
  it('conserves money: drains never exceed what the victim has', () => {
    expect([computeConservedDrain(0, 90), computeConservedDrain(50, 90), computeConservedDrain(500, 90.7)]).toEqual([0, 50, 90]);
    expect([computeConservedHeistAmount(0, 180), computeConservedHeistAmount(100, 180), computeConservedHeistAmount(500, 20)])
      .toEqual([0, 100, 150]);
  });

  // victim money, shields → victim change, actor change, shields after, scandal set
  it.each([
    [100, 0, -100, 100, 0, true],
    [10000, 0, -900, 900, 0, true],
    [2000, 0, -440, 440, 0, true],
    [1000, 1, -180, 180, 0, false],
    [50, 1, -50, 120, 0, false],
  ])('an affair on a victim with %i and %i shields', async (money, shields, dv, da, shieldsAfter, scandal) => {
    const t = await relicTable();
    t.boss.money = money;
    t.boss.shields = shields;
    t.human.money = 0;
    new PrankSystem().exposeAffairScandal(t.state, t.human, t.boss);
    expect([t.boss.money - money, t.human.money, t.boss.shields]).toEqual([dv, da, shieldsAfter]);
    expect(t.boss.modifiers.some((m) => m.type === 'affair_scandal' && m.sourcePlayerId === 'p1')).toBe(scandal);
  });

  it.each([[10000, 450], [1000, 150], [100, 100]])('an IRS tip on a victim with %i takes %i and leaves an audit', async (money, take) => {
    const t = await relicTable();
    t.boss.money = money;
    t.boss.shields = 0;
    new PrankSystem().triggerIrsAudit(t.state, t.human, t.boss);
    expect(t.boss.money).toBe(money - take);
    expect(t.human.money).toBe(1000 + take);
    expect(t.boss.modifiers.filter((m) => m.type === 'irs_audit')).toHaveLength(1);
  });

  it('an audit leaks lawyer fees to its source along a walk, or jumps to a player standing on the way', async () => {
    const t = await relicTable();
    const pranks = new PrankSystem();
    t.boss.shields = 0;
    pranks.triggerIrsAudit(t.state, t.human, t.boss);
    const path = [t.state.board[0]!.id, t.state.board[1]!.id, t.state.board[2]!.id, t.state.board[3]!.id];
    t.human.position = 'nowhere';
    const [b, h] = [t.boss.money, t.human.money];
    pranks.handleMovePathPranks(t.state, 'b1', path);
    expect([t.boss.money - b, t.human.money - h]).toEqual([-105, 105]);
    t.human.position = path[2]!;
    pranks.handleMovePathPranks(t.state, 'b1', path);
    expect(t.boss.modifiers.some((m) => m.type === 'irs_audit')).toBe(false);
    expect(t.human.modifiers.find((m) => m.type === 'irs_audit')?.sourcePlayerId).toBe('p1');
  });
});

describe('street traps', () => {
  it('a second trap on the same space replaces the first; start and jail are never trapped', async () => {
    const t = await relicTable();
    const pranks = new PrankSystem();
    const space = t.state.board.find((s) => s.type === 'property')!;
    pranks.plantStreetTrap(t.state, t.boss, 'banana_trap', space.id);
    pranks.plantStreetTrap(t.state, t.human, 'detour_trap', space.id);
    expect(trapsOn(space)).toEqual([expect.objectContaining({ type: 'detour_trap', sourcePlayerId: 'p1', durationTurns: 4 })]);
    const planted = pranks.plantStreetTrap(t.state, t.boss, 'banana_trap', 'start');
    expect(planted?.type).not.toBe('start');
    expect(planted?.id).not.toBe(t.boss.position);
  });

  it('a slip costs 180, pays the planter 45%, leaves the rest as coins and moves the victim 2 forward through the engine', async () => {
    const t = await relicTable();
    const pranks = new PrankSystem();
    const space = t.state.board.find((s) => s.type === 'property')!;
    t.human.position = space.id;
    pranks.plantStreetTrap(t.state, t.boss, 'banana_trap', space.id);
    const [h, b] = [t.human.money, t.boss.money];
    expect(pranks.checkAndTriggerTileTrapBeforeResolve(t.state, t.human)).toBe(true);
    expect(t.human.money - h).toBe(-180);
    expect(t.boss.money - b).toBe(81);
    expect(space.modifiers.filter((m) => m.type === 'dropped_coins').map((m) => m.value)).toEqual([99]);
    expect(t.human.position).not.toBe(space.id);

    // The next visitor scoops the coins up.
    t.boss.position = space.id;
    const before = t.boss.money;
    expect(pranks.checkAndTriggerTileTrapBeforeResolve(t.state, t.boss)).toBe(false);
    expect(t.boss.money - before).toBe(99);
  });

  it('a player who slipped this turn does not slip again on another peel', async () => {
    const t = await relicTable();
    const pranks = new PrankSystem();
    const [first, second] = t.state.board.filter((s) => s.type === 'property');
    pranks.plantStreetTrap(t.state, t.boss, 'banana_trap', first!.id);
    pranks.plantStreetTrap(t.state, t.boss, 'banana_trap', second!.id);
    t.human.position = first!.id;
    expect(pranks.checkAndTriggerTileTrapBeforeResolve(t.state, t.human)).toBe(true);
    t.human.position = second!.id;
    expect(pranks.checkAndTriggerTileTrapBeforeResolve(t.state, t.human)).toBe(false);
    expect(trapsOn(second!)).toHaveLength(1);
  });

  it('the own trap of a planter does not fire on it', async () => {
    const t = await relicTable();
    const pranks = new PrankSystem();
    const space = t.state.board.find((s) => s.type === 'property')!;
    pranks.plantStreetTrap(t.state, t.human, 'banana_trap', space.id);
    t.human.position = space.id;
    expect(pranks.checkAndTriggerTileTrapBeforeResolve(t.state, t.human)).toBe(false);
  });
});

describe('raids and played pranks', () => {
  it('raccoons raid the richest rival landmark: pool −u, −1 level, a peel on the next space', async () => {
    const t = await relicTable({ act: 3 });
    const pranks = new PrankSystem();
    t.boss.shields = 0;
    const target = t.state.board.filter((s) => s.investorShares?.b1)
      .sort((a, b) => (b.investmentPool! * b.level) - (a.investmentPool! * a.level))[0]!;
    const [pool, level, h, b] = [target.investmentPool!, target.level, t.human.money, t.boss.money];
    pranks.raidRivalLandmarkByRaccoons(t.state, t.human);
    const u = Math.min(Math.max(0, pool - 100), Math.min(550, Math.max(70, Math.floor(pool * 0.2))));
    expect(target.investmentPool).toBe(Math.max(100, pool - u));
    expect(target.level).toBe(Math.max(1, level - 1));
    expect([t.human.money - h, t.boss.money - b]).toEqual([u + 90, -90]);
    expect(trapsOn(t.state.getSpace(target.nextNodes[0]!)!)).toHaveLength(1);
  });

  it('a bot never fires a prank card in round 1; the human\'s prank reaches the run\'s relic hook', async () => {
    const t = await relicTable();
    const fired = vi.fn();
    const pranks = new PrankSystem({ onPrankExecuted: fired, random: () => 0 });
    const box = createRunCardInstance('fool');
    t.state.currentTurnCount = 1;
    expect(pranks.executePlayedCardPrank(t.state, t.boss, box, 'mystery_box')).toBe(false);
    expect(pranks.executePlayedCardPrank(t.state, t.human, createRunCardInstance('cups_4'), 'affair')).toBe(true);
    expect(fired).toHaveBeenCalledWith(t.state, t.human, 'affair');
    expect(t.state.logs.some((l) => String(l.params.msg).startsWith('🃏📸 [Tarot Prank Card]'))).toBe(true);
  });
});
