import { describe, expect, it, vi } from 'vitest';
import { watchSyncEffect } from 'vue';
import { BoardStore } from '../../core/board/boardStore';
import { handleWasmCommandResult } from '../../core/engine/merge';
import type { CommandResult, GameCommand, WirePlayer } from '../../core/engine/types';
import type { ClientPlayer } from '../../core/state/types';
import { bot, human, makeTable, ringBoard, type Table } from '../state/fixtures';

/** The engine's echo of a seat, with the given changes. */
function echo(seat: ClientPlayer, changes: Partial<WirePlayer> = {}): WirePlayer {
  return {
    id: seat.id, name: seat.name, money: seat.money, gems: 0, energy: 999, maxEnergy: 999, stars: 0, shields: 0,
    netWorth: seat.netWorth, currentRealmId: 1, realmBuildings: [0, 0, 0, 0, 0], position: seat.position,
    previousPosition: null, treeNodes: [], inJail: false, jailTurns: 0, relics: [], modifiers: [],
    hand: seat.hand.map((c) => ({ id: c.id, cardId: c.cardId })), pendingAction: null, unsettledSpaceId: null,
    ...changes,
  };
}

function result(t: Table, fields: Partial<CommandResult> & { changes?: Record<string, Partial<WirePlayer>> }): CommandResult {
  const { changes = {}, ...rest } = fields;
  return {
    players: t.state.players.map((p) => echo(p, changes[p.id])), path: [], mutatedSpaces: null,
    pendingAction: null, events: [], frenzyTurnsLeft: null, authoritativeState: null, ...rest,
  };
}

function table(): Table {
  const t = makeTable([human('p1', 1000), bot('bot_1', 1000)]);
  t.state.isGameStarted = true;
  return t;
}

const types = (t: Table) => t.queue.queue.map((a) => a.type);
const playCard = (multiplier = 1): GameCommand => ({ PlayCard: { card_id: 'wands_2', multiplier } });

describe('players and movement', () => {
  it('a walk becomes a MOVE from the first path entry, then a landing with the card multiplier', () => {
    const t = table();
    // The previous position is not reported: it is read off the path.
    const r = result(t, { path: ['start', 'a', 'b'], changes: { p1: { position: 'b', money: 1100, netWorth: 1500, stars: 2, previousPosition: undefined } } });
    handleWasmCommandResult(t.state, r, 'p1', playCard(2));
    const p1 = t.state.getPlayer('p1')!;
    expect(p1).toMatchObject({ position: 'b', visualPosition: 'start', previousPosition: 'a', money: 1100, netWorth: 1500, stars: 2 });
    expect(t.queue.queue[0]).toMatchObject({ type: 'MOVE', playerId: 'p1', payload: { prevPos: 'start', targetPos: 'b', path: ['start', 'a', 'b'] }, description: 'Moved to b' });
    expect(t.queue.queue.at(-1)).toMatchObject({ type: 'RESOLVE_SPACE', payload: { spaceId: 'b', ignoreRent: false, stealProperty: false, multiplier: 2 }, description: 'Resolve space b' });
    expect(t.queue.resumeCount).toBe(1);
  });

  it('an explicit null landing marker settles the seat, an absent one leaves it', () => {
    const t = table();
    const p1 = t.state.getPlayer('p1')!;
    p1.unsettledSpaceId = 'c';
    const absent = result(t, {});
    delete (absent.players![0] as Partial<WirePlayer>).unsettledSpaceId;
    handleWasmCommandResult(t.state, absent, 'p1', 'EndTurn');
    expect(p1.unsettledSpaceId).toBe('c');
    handleWasmCommandResult(t.state, result(t, { changes: { p1: { unsettledSpaceId: null } } }), 'p1', 'EndTurn');
    expect(p1.unsettledSpaceId).toBeNull();
  });

  it('queues a teleport for a changed position only, and snaps the drawn position otherwise', () => {
    const t = table();
    t.state.getPlayer('bot_1')!.visualPosition = undefined;
    const r = result(t, { changes: { p1: { position: 'hub' } } });
    handleWasmCommandResult(t.state, r, 'p1', 'EndTurn');
    expect(t.queue.queue).toEqual([
      expect.objectContaining({ type: 'TELEPORT', playerId: 'p1', payload: { prevPos: 'start', targetPos: 'hub' }, description: 'Teleported to hub' }),
    ]);
    expect(t.state.getPlayer('p1')).toMatchObject({ position: 'hub', visualPosition: 'start' });
    expect(t.state.getPlayer('bot_1')!.visualPosition).toBe('start');
  });

  it('cuts a hand to three cards from the catalogue, renaming clashing ids and stubbing unknown cards', () => {
    const t = table();
    const hand = [
      { id: 'i1', cardId: 'sun' }, { id: 'i1', card_id: 'moon' }, { id: '', cardId: 'no_such_card' },
      { id: 'i4', cardId: 'star' }, { id: 'i5', cardId: 'world' },
    ];
    handleWasmCommandResult(t.state, result(t, { changes: { p1: { hand } } }), 'p1', 'EndTurn');
    const got = t.state.getPlayer('p1')!.hand;
    expect(got.map((c) => c.cardId)).toEqual(['sun', 'moon', 'no_such_card']);
    expect(got[0]).toMatchObject({ id: 'i1', name_en: 'The Sun' });
    expect(got[1]!.id).toMatch(/^inst_moon_/);
    expect(got[2]).toMatchObject({ name: 'no_such_card', rankedMode: { desc_en: '', effects: [] } });
  });

  it('reads snake-case fields, tree nodes 1..10 only, and stops after the players when the actor is not seated', () => {
    const t = table();
    const r = result(t, { changes: { bot_1: {
      netWorth: undefined, treeNodes: undefined, inJail: undefined, jailTurns: undefined,
      net_worth: 42, tree_nodes: [0, 1, 10, 11, 2.5], in_jail: true, jail_turns: 2,
    } as Partial<WirePlayer> } });
    (r as Record<string, unknown>).frenzy_turns_left = 3;
    handleWasmCommandResult(t.state, r, 'ghost', 'EndTurn');
    expect(t.state.getPlayer('bot_1')).toMatchObject({ netWorth: 42, treeNodes: [1, 10], inJail: true, jailTurns: 2 });
    expect(t.state.frenzyTurnsLeft).toBe(3);
    expect(t.queue.queue).toEqual([]);
    expect(t.queue.resumeCount).toBe(0);
  });
});

describe('money events and frenzy', () => {
  it.each([
    ['card play during frenzy: gains tripled', playCard(), 2, [{ type: 'moneyChanged', playerId: 'p1', amount: 100 }], 1100, 1300, [300]],
    ['no frenzy: gains as they are', playCard(), 0, [{ type: 'moneyChanged', playerId: 'p1', amount: 100 }], 1100, 1100, [100]],
    ['purchase during frenzy: untouched', { ResolveBuyProperty: { space_id: 'a', accept: true } }, 2,
      [{ type: 'moneyChanged', playerId: 'p1', amount: -130 }, { type: 'moneyChanged', playerId: 'p1', amount: 50 }], 920, 920, [-130, 50]],
    ['a negative event anywhere makes it a cost', playCard(), 2,
      [{ type: 'moneyChanged', amount: 100 }, { type: 'moneyChanged', playerId: 'bot_1', amount: -10 }], 1100, 1100, [100, -10]],
  ] as const)('%s', (_name, command, frenzy, events, engineMoney, finalMoney, floats) => {
    const t = table();
    const r = result(t, { frenzyTurnsLeft: frenzy, events: events as unknown as CommandResult["events"], changes: { p1: { money: engineMoney } } });
    const offsets: Array<[string, number]> = [];
    t.state.delegates.addMoneyDisplayOffset = (id, amount) => offsets.push([id, amount]);
    handleWasmCommandResult(t.state, r, 'p1', command as GameCommand);
    expect(t.state.getPlayer('p1')!.money).toBe(finalMoney);
    const floatAmounts = t.queue.queue.filter((a) => a.type === 'FLOAT_TEXT').map((a) => (a.payload as { amount: number }).amount);
    expect(floatAmounts).toEqual(floats);
    const coins = t.queue.queue.filter((a) => a.type === 'FLYING_COINS').length;
    expect(coins).toBe(floats.filter((f) => f > 0).length);
    expect(offsets.map(([, a]) => a)).toEqual(floats.filter((f) => f > 0));
  });
});

describe('mutated spaces', () => {
  it('hub pools float their growth and fire the jackpot when drained to the base', () => {
    const t = table();
    const floats: string[] = [];
    t.state.delegates.floatText = (text) => floats.push(text);
    handleWasmCommandResult(t.state, result(t, { mutatedSpaces: [{ ...t.state.getSpace('hub')!, investmentPool: 1450 }] }), 'p1', playCard());
    expect(floats).toEqual(['🚇 Hub Pool +$1,150']);
    handleWasmCommandResult(t.state, result(t, { mutatedSpaces: [{ ...t.state.getSpace('hub')!, investmentPool: 300 }] }), 'p1', playCard());
    expect(t.state.visualEvents.map((e) => e.type)).toEqual(['landmark', 'jackpot']);
    expect(t.state.visualEvents[1]!.payload).toEqual({ spaceId: 'hub', playerId: 'p1' });
    // A hub the engine returns without a pool keeps its own.
    const { investmentPool: _drop, ...noPool } = t.state.getSpace('hub')!;
    handleWasmCommandResult(t.state, result(t, { mutatedSpaces: [noPool] }), 'p1', playCard());
    expect(t.state.getSpace('hub')!.investmentPool).toBe(300);
  });

  it('copies ownership and shares, rings the unicorn bell once and recomputes holdings', () => {
    const t = table();
    const floats: string[] = [];
    t.state.delegates.floatText = (text) => floats.push(text);
    const a = t.state.getSpace('a')!;
    handleWasmCommandResult(t.state, result(t, {
      mutatedSpaces: [{ ...a, ownerId: 'bot_1', level: 2, price: 0, baseRent: 40, isRomanticLandmark: null as unknown as boolean }],
    }), 'bot_1', playCard());
    expect(t.state.getSpace('a')).toMatchObject({ ownerId: 'bot_1', level: 2, price: 100, baseRent: 40 });
    expect(t.state.getSpace('a')).not.toHaveProperty('isRomanticLandmark');
    expect(t.state.visualEvents.map((e) => e.type)).toEqual(['landmark']);

    const shares = new Map([['p1', 1], ['bot_1', 1], ['x', 1]]);
    handleWasmCommandResult(t.state, result(t, {
      // A third stakeholder: the engine marks the space a giant landmark.
      mutatedSpaces: [{ ...t.state.getSpace('b')!, investmentPool: 600, investorShares: shares as unknown as Record<string, number>, isGiantLandmark: true }],
    }), 'bot_1', playCard());
    expect(t.state.getSpace('b')!.investorShares).toEqual({ p1: 1, bot_1: 1, x: 1 });
    expect(t.state.visualEvents.map((e) => e.type)).toEqual(['landmark', 'unicorn']);
    expect(floats).toEqual(['👑 Unicorn IPO Bell! +30% Pool']);
    expect(t.state.getPlayer('p1')!.properties).toEqual(['b']);
    expect(t.state.getPlayer('bot_1')!.properties).toEqual(['a', 'b']);
  });

  it.each([
    ['gain', 900, { p1: 1, bot_1: 2 }, '🤝 Co-Venture Surge! [bot_1] co-invested in [Lot B], boosting your stake by +$100 (Now $300)!', '🤝 Co-Invest +$100'],
    ['eviction', 900, { bot_1: 3 }, '🚁💸 Evicted by Blimp! [bot_1] force-bought 100% of [Lot B], kicking out your stake (-$200)!', '🚁 Evicted -$200'],
    ['raid', 300, { p1: 1, bot_1: 2 }, '🦝🍌 Raccoon Raid! [bot_1] trashed/dumped [Lot B], shrinking your stake by -$100 (Now $100)!', '🦝 Raccoon Raid -$100'],
  ])('a rival move that changes the local stake logs a %s', (_kind, pool, shares, log, float) => {
    const t = table();
    const b = t.state.getSpace('b')!;
    b.investmentPool = 600;
    b.investorShares = { p1: 1, bot_1: 2 };
    const floats: string[] = [];
    t.state.delegates.floatText = (text) => floats.push(text);
    t.state.delegates.localizeSpaceName = (name) => (name === 'space_b' ? 'Lot B' : name);
    handleWasmCommandResult(t.state, result(t, { mutatedSpaces: [{ ...b, investmentPool: pool, investorShares: shares }] }), 'bot_1', playCard());
    expect(t.state.logs[0]).toEqual({ key: 'log_system', params: { msg: log } });
    expect(floats.at(-1)).toBe(float);
  });
});

describe('reactive writes of a merge', () => {
  it('touches only the reported spaces, writes nothing that is unchanged, and rebuilds holdings on a new owner', () => {
    const store = new BoardStore();
    const t = makeTable([human('p1', 1000), bot('bot_1', 1000)], store);
    store.board = ringBoard();
    t.state.isGameStarted = true;
    const runs: Record<string, number> = { a: 0, c: 0, holdings: 0 };
    for (const id of ['a', 'c'] as const) {
      watchSyncEffect(() => {
        const s = t.state.getSpace(id)!;
        void [s.ownerId, s.level, s.price, s.baseRent, s.investmentPool, JSON.stringify(s.investorShares)];
        runs[id]! += 1;
      });
    }
    watchSyncEffect(() => { void t.state.players.map((p) => p.properties.join()); runs.holdings! += 1; });
    const start = { ...runs };

    const a = { ...t.state.getSpace('a')!, investmentPool: 200, investorShares: { p1: 1 } };
    handleWasmCommandResult(t.state, result(t, { mutatedSpaces: [a] }), 'p1', playCard());
    expect(t.state.getPlayer('p1')!.properties).toEqual(['a']);
    const afterFirst = { ...runs };
    expect(afterFirst.a).toBeGreaterThan(start.a!);
    expect(afterFirst.holdings).toBeGreaterThan(start.holdings!);

    // The same space reported again, as the engine sends it with every result: no reactive write at all.
    handleWasmCommandResult(t.state, result(t, { mutatedSpaces: [{ ...a, investorShares: { p1: 1 } }] }), 'p1', playCard());
    expect(runs).toEqual(afterFirst);

    // A new owner: the space and the holdings change, the unreported space is never written.
    handleWasmCommandResult(t.state, result(t, { mutatedSpaces: [{ ...a, ownerId: 'bot_1', investorShares: { p1: 1 } }] }), 'bot_1', playCard());
    expect(runs.a).toBeGreaterThan(afterFirst.a!);
    expect(t.state.getPlayer('bot_1')!.properties).toEqual(['a']);
    expect(t.state.getPlayer('p1')!.properties).toEqual(['a']);
    expect(runs.c).toBe(start.c);
  });
});

describe('pending actions and turn flow', () => {
  it('stores a normalised action for its owner and prompts once', () => {
    const t = table();
    const pending = { type: 'buyPropertyDialog', space: t.state.getSpace('a'), amount: 100, playerId: 'p1' };
    const r = result(t, { path: ['start', 'a'], pendingAction: pending as unknown as CommandResult['pendingAction'], changes: { p1: { position: 'a' } } });
    handleWasmCommandResult(t.state, r, 'p1', playCard());
    const stored = t.state.pendingAction!;
    expect(stored).toMatchObject({ type: 'buyPropertyDialog', playerId: 'p1', spaceId: 'a', _seqId: 1, availablePaths: [], isBackwards: false, multiplier: 1 });
    expect(types(t)).toEqual(['MOVE', 'PROMPT']);
    expect(t.queue.queue[1]!.description).toBe('Prompt: buyPropertyDialog');
  });

  it('normalises a fork for a bot without touching the main slot, and skips a duplicate prompt', () => {
    const t = table();
    const fork = { type: 'chooseDirection', multiplier: 2.6, availablePaths: [['start'], ['a']], amount: 2, is_backwards: true };
    const r = result(t, { pendingAction: fork as unknown as CommandResult['pendingAction'], changes: { bot_1: { position: 'hub' } } });
    t.state.getPlayer('bot_1')!.position = 'hub';
    t.state.getPlayer('bot_1')!.visualPosition = 'hub';
    handleWasmCommandResult(t.state, r, 'bot_1', playCard());
    handleWasmCommandResult(t.state, r, 'bot_1', playCard());
    expect(t.state._pendingAction).toBeNull();
    expect(t.state.getPlayerPendingAction('bot_1')).toMatchObject({ playerId: 'bot_1', spaceId: 'hub', multiplier: 3, isBackwards: true, space: { id: 'hub' } });
    expect(types(t)).toEqual(['PROMPT']);
  });

  it.each([
    ['a result without a move ends the turn', playCard(), {}, ['END_TURN']],
    ['an unsettled landing is resolved', playCard(), { unsettledSpaceId: 'c' }, ['RESOLVE_SPACE']],
    ['an end of turn queues nothing more', 'EndTurn' as GameCommand, {}, []],
  ] as const)('%s', (_name, command, changes, expected) => {
    const t = table();
    t.state.setPlayerPendingAction('p1', { type: 'playEvent' }, true);
    handleWasmCommandResult(t.state, result(t, { changes: { p1: changes } }), 'p1', command);
    expect(types(t)).toEqual(expected);
    expect(t.state.pendingAction).toBeNull();
    if (expected[0] === 'RESOLVE_SPACE') expect(t.queue.queue[0]!.payload).toMatchObject({ spaceId: 'c' });
  });

  it('syncs the autosave and hands the walked path to the street traps', () => {
    vi.useFakeTimers();
    const t = table();
    const traps = vi.fn();
    t.state.delegates.handleMovePathPranks = traps;
    handleWasmCommandResult(t.state, result(t, { path: ['start', 'a'], changes: { p1: { position: 'a', previousPosition: 'start' } } }), 'p1', playCard());
    expect(traps).toHaveBeenCalledWith(t.state, 'p1', ['start', 'a']);
    vi.advanceTimersByTime(300);
    expect(t.writer.saves).toHaveLength(1);
    vi.useRealTimers();
  });
});
