import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { ensureEngineInitialized, syncBoardToEngine, WasmBridge } from '../../core/engine';
import {
  getRivalPropertyOwnerId, InteractionSystem, installInteractionSystem, type InteractionHooks,
} from '../../core/interaction';
import type { RunEvents } from '../../core/hooks';
import type { PendingAction } from '../../core/state/types';
import { bot, human, makeTable, space } from '../state/fixtures';

afterEach(() => vi.restoreAllMocks());

function quiet() {
  return {
    warn: vi.spyOn(console, 'warn').mockImplementation(() => {}),
    info: vi.spyOn(console, 'info').mockImplementation(() => {}),
  };
}

const RUN_EVENTS = ['onPropertyInvested', 'onCashPayout', 'onRivalLandedOnProperty', 'onCrossroadsChosen',
  'onBotMoveCompleted', 'updatePeakAndCheckVictory'] as const;
type RunEventSpies = Partial<Record<(typeof RUN_EVENTS)[number], (...args: never[]) => unknown>>;

/** Run events given as spies become an active run that reports them; the other entries are plain hooks. */
function hooksWithRun(given: InteractionHooks & RunEventSpies): InteractionHooks {
  const hooks: Record<string, unknown> = {};
  const events: Record<string, unknown> = {};
  for (const [key, fn] of Object.entries(given)) {
    if ((RUN_EVENTS as readonly string[]).includes(key)) events[key] = fn;
    else hooks[key] = fn;
  }
  if (Object.keys(events).length === 0) return hooks as InteractionHooks;
  const run = Object.fromEntries(RUN_EVENTS.map((k) => [k, events[k] ?? (() => {})])) as unknown as RunEvents;
  return { ...hooks, activeRun: () => run } as InteractionHooks;
}

/** start → a → b → c → hub → start, seated p1 and b1, with a real engine and the interaction system. */
async function table(money = 1000, hooks: InteractionHooks & RunEventSpies = {}) {
  const t = makeTable([human('p1', money), bot('b1', 2000)]);
  const system = installInteractionSystem(t.state, new InteractionSystem(hooksWithRun(hooks)));
  await ensureEngineInitialized(t.state);
  const checks = vi.fn();
  t.state.delegates.checkAutoEndTurn = checks;
  return { ...t, system, checks };
}

function pending(state: ReturnType<typeof makeTable>['state'], action: PendingAction): PendingAction {
  state.setPlayerPendingAction(action.playerId!, action, true);
  return state.getPlayerPendingAction(action.playerId!)!;
}

const sent = (id = 'p1') => WasmBridge.lastCommandFor(id);

beforeAll(async () => {
  // One load of the module for the file.
  await WasmBridge.loadBoardEngine();
});

describe('finding the interaction', () => {
  it('only logs when nothing is open', async () => {
    const log = quiet();
    const { state } = await table();
    expect(await state.resolvePendingAction(true)).toBe(false);
    expect(log.warn).toHaveBeenCalledWith('[InteractionSystem] Attempted to resolve a pending action, but none exists.');
  });

  it('clears an action whose owner left the table', async () => {
    const log = quiet();
    const { state, queue } = await table();
    const ghost = { type: 'investmentDialog', playerId: 'gone', spaceId: 'a' } as PendingAction;
    queue.activeVisualPrompt = ghost;
    expect(await state.resolvePendingAction(true, false, { targetAction: ghost })).toBe(false);
    expect(log.warn).toHaveBeenCalledWith('[InteractionSystem] Stale pending action for unmounted player gone; clearing prompt.');
    expect(queue.activeVisualPrompt).toBeNull();
  });

  it('a specialised resolver ignores an action of another type', async () => {
    quiet();
    const { state } = await table();
    pending(state, { type: 'investmentDialog', playerId: 'p1', spaceId: 'a' });
    expect(await state.resolvePathSelection(0)).toBe(false);
    expect(state.getPlayerPendingAction('p1')?.type).toBe('investmentDialog');
  });
});

describe('the common frame', () => {
  it('removes the prompt and queued prompts, releases its lock and re-checks the turn, even when the engine fails', async () => {
    quiet();
    const { state, queue, checks } = await table();
    const action = pending(state, { type: 'investmentDialog', playerId: 'p1', spaceId: 'a', investAmount: 100 });
    queue.activeVisualPrompt = action;
    queue.push({ type: 'PROMPT', playerId: 'p1', payload: action, description: 'Prompt: investmentDialog' });
    queue.push({ type: 'PROMPT', playerId: 'b1', payload: { type: 'playEvent', playerId: 'b1' }, description: 'Prompt: playEvent' });
    const settled = vi.fn();
    const system = installInteractionSystem(state, new InteractionSystem({ onLocalActionSettled: settled }));
    void system;
    const lockSeen: number[] = [];
    const resume = vi.spyOn(queue, 'resume');
    checks.mockImplementation(() => lockSeen.push(state.asyncLocks));
    await state.resolvePendingAction(true);
    expect(state.getPlayerPendingAction('p1')).toBeNull();
    expect(queue.activeVisualPrompt).toBeNull();
    expect(queue.queue.filter((a) => a.type === 'PROMPT').map((a) => a.playerId)).toEqual(['b1']);
    expect(state.asyncLocks).toBe(0);
    expect(lockSeen.at(-1)).toBe(0);
    expect(resume).toHaveBeenCalled();
    expect(settled).toHaveBeenCalledTimes(1);
  });
});

describe('affordability', () => {
  it.each([
    ['a purchase of 220 with 219', { type: 'buyPropertyDialog', amount: 220 }, 219, true, undefined,
      { ResolveBuyProperty: { space_id: 'a', accept: false } }],
    ['a purchase of 220 with 220', { type: 'buyPropertyDialog', amount: 220 }, 220, true, undefined,
      { ResolveBuyProperty: { space_id: 'a', accept: true } }],
    ['an upgrade it cannot pay', { type: 'upgradePropertyDialog', amount: 400 }, 399, true, undefined,
      { ResolveUpgradeProperty: { space_id: 'a', accept: false } }],
    ['a dispute it can pay', { type: 'landmarkDispute', amount: 400 }, 400, true, undefined,
      { ResolveLandmarkDispute: { space_id: 'a', accept: true } }],
    ['an investment above its money', { type: 'investmentDialog', investAmount: 500 }, 499, true, undefined,
      { ResolveInvestment: { space_id: 'a', action: 'skip' } }],
    ['an affordable investment', { type: 'investmentDialog', investAmount: 500 }, 500, true, undefined,
      { ResolveInvestment: { space_id: 'a', action: 'invest' } }],
    ['a declined investment', { type: 'investmentDialog', investAmount: 100 }, 5000, false, undefined,
      { ResolveInvestment: { space_id: 'a', action: 'skip' } }],
    // pool 1000, no stake of its own: 1000 + max(50, 30) = 1050
    ['a hostile takeover above its money', { type: 'investmentDialog', investAmount: 100 }, 1049, true, 'hostileTakeover',
      { ResolveInvestment: { space_id: 'a', action: 'skip' } }],
    ['a hostile takeover it can pay', { type: 'investmentDialog', investAmount: 100 }, 1050, true, 'hostileTakeover',
      { ResolveInvestment: { space_id: 'a', action: 'hostileTakeover' } }],
  ])('%s is sent as the engine expects', async (_label, fields, money, accept, investmentAction, command) => {
    quiet();
    const { state } = await table(money);
    // A pool of 1000 that b1 holds: a takeover costs max(30 % of max(price, 100), 50) + the pool.
    Object.assign(state.getSpace('a')!, { investmentPool: 1000, investorShares: { b1: 1000 }, price: 100 });
    syncBoardToEngine(state);
    const action = pending(state, { ...fields, playerId: 'p1', spaceId: 'a' } as PendingAction);
    await state.resolvePendingAction(accept, false, investmentAction ? { investmentAction } as never : undefined, action);
    expect(sent()).toEqual(command);
  });
});

describe('targets and events', () => {
  it.each([
    ['a player id for a player card', 'playerCard', 'b1', 'b1'],
    ['a space id for a player card: the rival standing there', 'playerCard', 'c', 'b1'],
    ['an unknown id for a player card: the first other solvent player', 'playerCard', 'nowhere', 'b1'],
    ['a space id for a space card', 'spaceCard', 'b', 'b'],
    ['a player id for a space card: where it stands', 'spaceCard', 'b1', 'c'],
    ['an unknown id for a space card: the first space', 'spaceCard', 'nowhere', 'start'],
  ])('%s', async (_label, kind, given, expected) => {
    quiet();
    const { state, system } = await table();
    state.getPlayer('b1')!.position = 'c';
    const action: PendingAction = kind === 'spaceCard'
      ? { type: 'selectTarget', playerId: 'p1', cardId: 'tower', targetType: 'Property' }
      : { type: 'selectTarget', playerId: 'p1', cardId: 'moon', targetType: 'Player' };
    expect(system.resolveTargetId(state, action, 'p1', given)).toBe(expected);
  });

  it('a Teleport effect makes a space target', async () => {
    quiet();
    const { state } = await table();
    const action = pending(state, {
      type: 'selectTarget', playerId: 'p1', cardId: 'x', targetType: 'Any', multiplier: 2.4,
      effectOnTarget: { type: 'Teleport' },
    });
    await state.resolveTarget('b1', false, action);
    expect(sent()).toEqual({ ResolveTarget: { card_id: 'x', target_id: 'start', multiplier: 2 } });
  });

  it('sends direction, event and space-event answers with their defaults', async () => {
    quiet();
    const { state } = await table();
    pending(state, { type: 'chooseDirection', playerId: 'p1', amount: 3, availablePaths: [['a', 'b'], ['hub']] });
    await state.resolvePathSelection(7);
    expect(sent()).toEqual({ ResolvePath: { next_node_id: 'a', remaining_steps: 3, multiplier: 1, is_backwards: false } });

    pending(state, { type: 'playEvent', playerId: 'p1', cardId: 'wheel', eventType: 'fortune' });
    await state.resolvePendingAction(false);
    expect(sent()).toEqual({ ResolveEvent: { card_id: 'wheel', event_type: 'fortune', outcome: 0 } });

    // The tarot dialog answers either prompt type of a tarot event.
    pending(state, { type: 'tarotEventDialog', playerId: 'p1', cardId: 'emperor', eventType: '' });
    expect(await state.resolveEvent(1)).not.toBe(false);
    expect(sent()).toEqual({ ResolveEvent: { card_id: 'emperor', event_type: '', outcome: 1 } });
    expect(state.getPlayerPendingAction('p1')).toBeFalsy();

    state.getPlayer('p1')!.position = 'b';
    pending(state, { type: 'spaceEventDialog', playerId: 'p1' });
    state.getPlayerPendingAction('p1')!.spaceId = undefined;
    await state.resolveSpaceEvent();
    expect(sent()).toEqual({ ResolveSpaceEvent: { space_id: 'b' } });
  });
});

describe('the crossroads hook', () => {
  it.each([
    ['a fork the engine walks on', 'a', 1],
    ['a branch the engine refuses', 'ghost', 0],
  ])('%s', async (_label, next, calls) => {
    quiet();
    const crossroads = vi.fn();
    const { state } = await table(1000, { onCrossroadsChosen: crossroads });
    pending(state, { type: 'chooseDirection', playerId: 'p1', amount: 2, availablePaths: [[next]] });
    await state.resolvePathSelection(0);
    expect(sent()).toMatchObject({ ResolvePath: { next_node_id: next } });
    expect(crossroads).toHaveBeenCalledTimes(calls);
  });
});

describe('rival holder', () => {
  it.each([
    ['the owner above level 0', { ownerId: 'b1', level: 2 }, 'b1'],
    ['not the owner at level 0; the largest stake', { ownerId: 'b1', level: 0, investorShares: { x: 5, y: 9 } }, 'y'],
    ['the first of equal stakes, never the asker', { investorShares: { p1: 50, x: 9, y: 9 } }, 'x'],
    ['nobody', { investorShares: { p1: 50 } }, null],
  ])('%s', (_label, fields, expected) => {
    expect(getRivalPropertyOwnerId(space('s', fields), 'p1')).toBe(expected);
  });

  it('only for properties', () => {
    expect(getRivalPropertyOwnerId(space('s', { type: 'crossroads', ownerId: 'b1', level: 2 }), 'p1')).toBeNull();
  });
});

describe('economic results through the engine', () => {
  it('an investment of 500 under the emperor buff refunds 100 after the engine took 500', async () => {
    quiet();
    const invested = vi.fn();
    const { state } = await table(2000, { onPropertyInvested: invested });
    const a = state.getSpace('a')!;
    a.price = 500;
    state.getPlayer('p1')!.position = 'a';
    state.getPlayer('p1')!.activeDailyBuff = { type: 'emperor_discount', expiryTime: Date.now() + 60000 };
    const action = pending(state, { type: 'investmentDialog', playerId: 'p1', spaceId: 'a', investAmount: 500, amount: 500 });
    WasmBridge.syncBoardToEngine(state);
    await state.resolvePendingAction(true, false, undefined, action);
    expect(state.getPlayer('p1')!.money).toBe(2000 - 500 + 100);
    expect(state.logs.some((l) => l.key === 'log_invested_project')).toBe(true);
    expect(invested).toHaveBeenCalledWith(state, state.getPlayer('p1'), 'a', 500);
  });

  it('answers a decision once: a double click, or a second answer with the same sequence id, is refused', async () => {
    quiet();
    const { state } = await table(2000);
    const a = state.getSpace('a')!;
    a.price = 500;
    state.getPlayer('p1')!.position = 'a';
    const action = pending(state, { type: 'investmentDialog', playerId: 'p1', spaceId: 'a', investAmount: 500, amount: 500 });
    WasmBridge.syncBoardToEngine(state);
    const sent: string[] = [];
    const send = WasmBridge.dispatchWasmCommand.bind(WasmBridge);
    vi.spyOn(WasmBridge, 'dispatchWasmCommand').mockImplementation((s, id, command) => {
      sent.push(Object.keys(command)[0]!);
      return send(s, id, command);
    });
    // Both clicks arrive before the first answer finished.
    const answers = await Promise.all([
      state.resolvePendingAction(true, false, undefined, action),
      state.resolvePendingAction(true, false, undefined, action),
    ]);
    expect(answers).toEqual([true, false]);
    // A copy carrying the same sequence id (a stale dialog) is refused too.
    expect(await state.resolvePendingAction(true, false, undefined, { ...action })).toBe(false);
    expect(sent).toEqual(['ResolveInvestment']);
    expect(state.getPlayer('p1')!.money).toBe(1500);
    expect(a.investorShares?.p1 ?? 0).toBeGreaterThan(0);
  });

  it('a refused investment logs nothing and pays no rebate', async () => {
    quiet();
    const { state } = await table(2000);
    state.getPlayer('p1')!.activeDailyBuff = { type: 'emperor_discount', expiryTime: Date.now() + 60000 };
    // The engine asks for max(price, 100) = 100 but the space is not a property: no change.
    const action = pending(state, { type: 'investmentDialog', playerId: 'p1', spaceId: 'hub', investAmount: 100 });
    await state.resolvePendingAction(true, false, undefined, action);
    expect(state.getPlayer('p1')!.money).toBe(2000);
    expect(state.logs.some((l) => l.key === 'log_invested_project')).toBe(false);
  });
});

describe('after-effects of investment answers through the engine', () => {
  /** p1 stands on `a` (price 100, rent 15) whose pool of 1000 belongs to the given stakes. */
  async function staked(shares: Record<string, number>, hooks: InteractionHooks & RunEventSpies = {}, money = 2000) {
    const t = await table(money, hooks);
    const a = t.state.getSpace('a')!;
    a.investmentPool = 1000;
    a.investorShares = shares;
    t.state.getPlayer('p1')!.position = 'a';
    t.state.getPlayer('b1')!.position = 'a';
    WasmBridge.syncBoardToEngine(t.state);
    return t;
  }

  const dialog = (fields: Partial<PendingAction> = {}): PendingAction => ({
    type: 'investmentDialog', playerId: 'p1', spaceId: 'a', investAmount: 100, amount: 100,
    redeemAmount: 0, playerShares: 0, totalShares: 1000, ...fields,
  });

  const msgs = (state: ReturnType<typeof makeTable>['state']) => state.logs.map((l) => String(l.params.msg ?? l.key));

  it('a hostile takeover logs the blimp buyout, strikes the tower and counts as an investment', async () => {
    quiet();
    const invested = vi.fn();
    const { state } = await staked({ b1: 1000 }, { onPropertyInvested: invested });
    const action = pending(state, dialog());
    await state.resolvePendingAction(true, false, { investmentAction: 'hostileTakeover' }, action);
    expect(state.getPlayer('p1')!.money).toBe(2000 - 1050);
    expect(msgs(state)).toContain(
      '🚁💸 [Blimp Buyout & Evict!] P1 dropped $1,050 from a blimp to evict every shareholder from [space_a] at 75¢ on the dollar!');
    expect(state.visualEvents.some((e) => e.type === 'tower_strike')).toBe(true);
    expect(invested).toHaveBeenCalledWith(state, state.getPlayer('p1'), 'a', 1050);
  });

  it('a short attack loots the pool, logs the raid and plants a banana peel on the next space', async () => {
    quiet();
    const plant = vi.fn();
    const { state } = await staked({ b1: 1000 }, { plantStreetTrap: plant });
    const action = pending(state, dialog());
    await state.resolvePendingAction(true, false, { investmentAction: 'shortAttack' }, action);
    const gain = state.getPlayer('p1')!.money - 2000;
    expect(gain).toBeGreaterThan(0);
    expect(msgs(state)).toContain(`🦝🍌 [Raccoon Lobby Raid!] P1 unleashed raccoons & fake health-code stickers on [space_a], looting $${gain}, dropping -1 Lv & leaving a banana peel!`);
    expect(plant).toHaveBeenCalledWith(state, 'b', 'banana_trap', 'p1');
    const strike = state.visualEvents.find((e) => e.type === 'tower_strike');
    expect(strike?.payload).toEqual({ spaceId: 'a', playerId: 'p1', targetId: 'b1' });
  });

  it('a short attack the engine refuses strikes nothing and plants no peel', async () => {
    const { warn } = quiet();
    const plant = vi.fn();
    const { state } = await staked({ b1: 1000 }, { plantStreetTrap: plant });
    // A space the engine does not know (the record still leads on to `b`).
    const action = pending(state, dialog({ spaceId: 'ghost', space: { ...state.getSpace('a')!, id: 'ghost' } }));
    await state.resolvePendingAction(true, false, { investmentAction: 'shortAttack' }, action);
    expect(warn.mock.calls.some((c) => String(c[0]).includes('ResolveInvestment failed'))).toBe(true);
    expect(plant).not.toHaveBeenCalled();
    expect(state.visualEvents.some((e) => e.type === 'tower_strike')).toBe(false);
    expect(state.getPlayer('p1')!.money).toBe(2000);
  });

  it('skipping past a co-invested space is charged by the bouncers, or costs a shield', async () => {
    quiet();
    const paid = await staked({ b1: 1000 });
    await paid.state.resolvePendingAction(false, false, undefined, pending(paid.state, dialog()));
    const loss = 2000 - paid.state.getPlayer('p1')!.money;
    expect(loss).toBeGreaterThan(0);
    expect(msgs(paid.state)).toContain(
      `🕴️💸 [Bouncer VIP Cover!] P1 tried to window-shop past [space_a] and got charged $${loss} VIP cover by the bouncers!`);

    const shielded = await staked({ b1: 1000 });
    shielded.state.getPlayer('p1')!.shields = 1;
    await shielded.state.resolvePendingAction(false, false, undefined, pending(shielded.state, dialog()));
    expect(shielded.state.getPlayer('p1')!.money).toBe(2000);
    expect(msgs(shielded.state)).toContain('🛡️😎 P1 flashed a fake VIP press badge (-1🛡️) and slipped past [space_a] for free!');
  });

  it('a redeem among co-investors pulls the rug, pays the sun rebate and reports the payout to the run', async () => {
    quiet();
    const payout = vi.fn();
    const { state } = await staked({ b1: 500, p1: 500 }, { onCashPayout: payout });
    state.getPlayer('p1')!.activeDailyBuff = { type: 'sun_rent_bonus', expiryTime: Date.now() + 60000 };
    const action = pending(state, dialog({ redeemAmount: 500, playerShares: 500 }));
    await state.resolvePendingAction(true, false, { investmentAction: 'redeem' }, action);
    expect(state.getPlayer('p1')!.money).toBe(2000 + 500 + 150);
    expect(msgs(state)).toContain(
      '💣 [Rug-Pull & Bolt!] P1 unplugged the servers & bolted with $500 from [space_a], dumping co-investors -15%!');
    expect(payout).toHaveBeenCalledWith(state, state.getPlayer('p1'), 500);
  });

  it('a bot investment reports the rival landing to the run, not an investment', async () => {
    quiet();
    const invested = vi.fn();
    const rival = vi.fn();
    const peak = vi.fn();
    const { state } = await staked({ p1: 1000 }, { onPropertyInvested: invested, onRivalLandedOnProperty: rival,
      updatePeakAndCheckVictory: peak });
    const action = pending(state, { ...dialog(), playerId: 'b1' });
    await state.resolvePendingAction(true, false, undefined, action);
    expect(sent('b1')).toEqual({ ResolveInvestment: { space_id: 'a', action: 'invest' } });
    expect(rival).toHaveBeenCalledWith(state, state.getPlayer('b1'), 'a');
    expect(invested).not.toHaveBeenCalled();
    expect(peak).not.toHaveBeenCalled();
  });
});
