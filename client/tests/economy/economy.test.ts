import { describe, expect, it } from 'vitest';
import {
  buffRebate, computeNetWorth, computeTurfChains, getActiveDailyBuff, getTurfChainMultiplier, upgradeLandmark,
} from '../../core/economy';
import type { Space } from '../../core/board/types';
import { bot, human, makeTable, space } from '../state/fixtures';

const TOPO = 'lower-manhattan';

function upgradeTable(money = 50000) {
  const board = () => [
    space('start', { type: 'start', price: 0, level: 0, nextNodes: ['a'] }),
    space('a', { price: 160, level: 2, ownerId: 'p1', nextNodes: ['b'] }),
    space('b', { price: 200, level: 1, ownerId: 'p1', nextNodes: ['c'] }),
    space('c', { price: 120, level: 1, nextNodes: ['start'] }),
  ];
  const t = makeTable([human('p1', money), bot('b1', 1000)], board);
  t.state.boardStore.initBoard();
  return t;
}

describe('landmark upgrade from the board', () => {
  it.each([
    [0, 1000], [1, 2000], [4, 16000],
  ])('an unheld space at progress %i costs %i and stores the next level', (progress, cost) => {
    const { state } = upgradeTable();
    const p1 = state.getPlayer('p1')!;
    if (progress > 0) p1.cityProgress[`${TOPO}_c`] = progress;
    expect(upgradeLandmark(state, 'p1', TOPO, 'c')).toBe(true);
    expect(p1.money).toBe(50000 - cost);
    expect(p1.cityProgress[`${TOPO}_c`]).toBe(progress + 1);
    expect(state.getSpace('c')!.level).toBe(1);
    expect(p1.stars).toBe(1);
  });

  it('refuses at level 5, without enough money, and for an unknown player', () => {
    const { state } = upgradeTable(999);
    const p1 = state.getPlayer('p1')!;
    p1.cityProgress[`${TOPO}_c`] = 5;
    expect(upgradeLandmark(state, 'p1', TOPO, 'c')).toBe(false);
    delete p1.cityProgress[`${TOPO}_c`];
    expect(upgradeLandmark(state, 'p1', TOPO, 'c')).toBe(false);
    expect(upgradeLandmark(state, 'ghost', TOPO, 'c')).toBe(false);
    expect(p1.money).toBe(999);
    expect(p1.stars).toBe(0);
  });

  it('charges half the price per level on a held space, 80% of that under the emperor buff', () => {
    const plain = upgradeTable();
    upgradeLandmark(plain.state, 'p1', TOPO, 'a');
    expect(plain.state.getPlayer('p1')!.money).toBe(50000 - 160);

    const buffed = upgradeTable();
    buffed.state.getPlayer('p1')!.activeDailyBuff = { type: 'emperor_discount', expiryTime: Date.now() + 60000 };
    upgradeLandmark(buffed.state, 'p1', TOPO, 'a');
    expect(buffed.state.getPlayer('p1')!.money).toBe(50000 - 128);
  });

  it('turns a held level-1 space without pool into a co-investment whose pool absorbs the payment', () => {
    const { state } = upgradeTable();
    expect(upgradeLandmark(state, 'p1', TOPO, 'b')).toBe(true);
    const b = state.getSpace('b')!;
    expect(state.getPlayer('p1')!.money).toBe(50000 - 100);
    expect(b).toMatchObject({ ownerId: null, level: 2, investmentPool: 300, investorShares: { p1: 300 } });
    expect(state.getPlayer('p1')!.properties).toContain('b');
    // The next step grows the stake in proportion to the pool.
    expect(upgradeLandmark(state, 'p1', TOPO, 'b')).toBe(true);
    expect(b).toMatchObject({ level: 3, investmentPool: 500, investorShares: { p1: 500 } });
  });

  it('makes a giant landmark at level 5 and logs the upgrade', () => {
    const { state, queue } = upgradeTable();
    const b = state.getSpace('b')!;
    b.level = 4;
    upgradeLandmark(state, 'p1', TOPO, 'b');
    expect(b.level).toBe(5);
    expect(b.isGiantLandmark).toBe(true);
    expect(state.logs[0]).toEqual({ key: 'log_upgraded_property', params: { player: 'P1', space: 'space_b', level: 5 } });
    expect(queue.queue.at(-1)).toMatchObject({ type: 'SYSTEM_MSG', description: 'P1 upgraded space_b to Lv.5!' });
  });

  it('logs the star milestone once, at the third upgrade, for the human only', () => {
    const { state } = upgradeTable();
    for (let i = 0; i < 3; i++) upgradeLandmark(state, 'p1', TOPO, 'c');
    const milestones = state.logs.filter((l) => String(l.params.msg ?? '').startsWith('🎁 Empire Milestone'));
    expect(milestones).toEqual([{ key: 'log_system', params: {
      msg: '🎁 Empire Milestone (3⭐): Earned 1 Wall St. Sticker Pack, +1 Bell Tower Key & +2 Vault Keys!' } }]);
    state.getPlayer('b1')!.money = 1e6;
    for (let i = 0; i < 3; i++) upgradeLandmark(state, 'b1', TOPO, 'c');
    expect(state.logs.filter((l) => String(l.params.msg ?? '').startsWith('🎁')).length).toBe(1);
  });
});

function chainBoard(middle: Space['type'][], owned = ['x', 'y']): Space[] {
  // x → m0 → m1 … → y → z; properties x and y are the player's.
  const ids = middle.map((_, i) => `m${i}`);
  const chain = ['x', ...ids, 'y', 'z'];
  return chain.map((id, i) => {
    const type = id.startsWith('m') ? middle[Number(id.slice(1))]! : 'property';
    return space(id, {
      type, price: type === 'property' ? 100 : 0, ownerId: owned.includes(id) ? 'p1' : null,
      nextNodes: i + 1 < chain.length ? [chain[i + 1]!] : [],
    });
  });
}

describe('turf chains', () => {
  it.each([
    ['joined by an edge', [] as Space['type'][], 2],
    ['through one crossroads', ['crossroads'] as Space['type'][], 2],
    ['through two non-property spaces', ['crossroads', 'tax'] as Space['type'][], 0],
    ['through a foreign property', ['property'] as Space['type'][], 0],
  ])('two properties %s', (_label, middle, size) => {
    const chains = computeTurfChains(chainBoard(middle), 'p1');
    expect(chains.sizeBySpaceId.x ?? 0).toBe(size);
    expect(chains.edges.length).toBe(size ? 1 : 0);
  });

  it('groups three neighbours into one monopoly and lists each pair once; stakes count as holding', () => {
    const board = chainBoard([], ['x', 'y']);
    board.find((s) => s.id === 'z')!.investorShares = { p1: 50, b1: 10 };
    const chains = computeTurfChains(board, 'p1');
    expect(chains.sizeBySpaceId).toEqual({ x: 3, y: 3, z: 3 });
    expect(chains.edges).toHaveLength(2);
    expect(chains.edges.every((e) => e.isMonopoly && e.chainSize === 3)).toBe(true);
  });

  it('follows holdings that change on the same board, and another player\'s chains on it', () => {
    const board = chainBoard([], ['x', 'y']);
    expect(computeTurfChains(board, 'p1').sizeBySpaceId).toEqual({ x: 2, y: 2 });
    board.find((s) => s.id === 'z')!.ownerId = 'p1';
    expect(computeTurfChains(board, 'p1').sizeBySpaceId).toEqual({ x: 3, y: 3, z: 3 });
    expect(computeTurfChains(board, 'b1').sizeBySpaceId).toEqual({});
    board.find((s) => s.id === 'x')!.ownerId = 'b1';
    expect(computeTurfChains(board, 'p1').sizeBySpaceId).toEqual({ y: 2, z: 2 });
  });

  it.each([
    [1, {}, 1], [2, {}, 1.35], [3, {}, 1.8], [7, {}, 1.8],
    [2, { headlineId: 'viral_influencer_boom' }, 1.7], [3, { headlineId: 'viral_influencer_boom' }, 2.6],
    [2, { turfChainBonusAdd: 0.15 }, 1.5], [1, { turfChainBonusAdd: 0.5 }, 1],
  ])('multiplier for size %i with %o is %d', (size, mods, mult) => {
    expect(getTurfChainMultiplier(size, mods)).toBe(mult);
  });
});

describe('run net worth', () => {
  it('adds owned spaces by level and stakes by pool share; chains count for the human only', () => {
    const board = chainBoard([]);
    board[0]!.level = 2;                                    // x: 100 × 2
    const y = board[1]!;
    y.ownerId = null; y.investmentPool = 900; y.investorShares = { p1: 1, b1: 2 };   // 300
    expect(computeNetWorth(board, { id: 'p1', money: 1000 })).toBe(1000 + 200 + 300);
    expect(computeNetWorth(board, { id: 'p1', money: 1000 }, { humanId: 'p1' }))
      .toBe(1000 + Math.round(200 * 1.35) + Math.round(300 * 1.35));
    const monolith = computeNetWorth(board, { id: 'p1', money: 0 },
      { humanId: 'p1', evolvedMonumentsBySpaceId: { y: 'wealth_monolith' } });
    expect(monolith).toBe(Math.round(200 * 1.35) + Math.round(300 * 1.35 * 1.3));
  });

  it('values a stake with no pool at the stake itself and never goes below zero', () => {
    const board = [space('s', { price: 0, investorShares: { p1: 70 } })];
    expect(computeNetWorth(board, { id: 'p1', money: 5 })).toBe(75);
    expect(computeNetWorth([], { id: 'p1', money: -50 })).toBe(0);
  });
});

describe('daily buffs', () => {
  it('pay the rebates of their kind', () => {
    expect(buffRebate('emperor_discount', 'invest', 500)).toBe(100);
    expect(buffRebate('emperor_discount', 'purchase', 20)).toBe(10);
    expect(buffRebate('emperor_discount', 'landmarkBuyout', 50)).toBe(20);
    expect(buffRebate('sun_rent_bonus', 'invest', 500)).toBe(150);
    expect(buffRebate('sun_rent_bonus', 'redeem', 10)).toBe(20);
    expect(buffRebate('sun_rent_bonus', 'purchase', 500)).toBe(0);
    expect(buffRebate('chariot_free_move', 'invest', 500)).toBe(0);
  });

  it('an expired buff reads as none and is removed', () => {
    const p = human();
    p.activeDailyBuff = { type: 'emperor_discount', expiryTime: 1000 };
    expect(getActiveDailyBuff(p, 1000)).toBe('emperor_discount');
    expect(getActiveDailyBuff(p, 1001)).toBeNull();
    expect(p.activeDailyBuff).toBeNull();
    p.activeDailyBuff = { type: 'sun_rent_bonus', expiryTime: 1000 };
    const { state } = makeTable([p]);
    expect(state.getActiveDailyBuff(p, 999)).toBe('sun_rent_bonus');
    expect(state.getActiveDailyBuff(p, 1001)).toBeNull();
  });
});
