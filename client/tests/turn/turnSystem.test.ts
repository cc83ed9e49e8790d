import { afterEach, describe, expect, it, vi } from 'vitest';
import type { EngineLike } from '../../core/engine/types';
import { setTurnHooks } from '../../core/turn/hooks';
import { botSeat, card, headlessTable, humanSeat, newState, type Harness } from './fixtures';
import { HeadlessDriver } from '../../core/turn/HeadlessDriver';
import { RecordingLogger } from '../../core/turn/logger';

let harness: Harness | null = null;

afterEach(() => {
  harness?.driver.dispose();
  harness = null;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

async function table(seats = [humanSeat('p1'), botSeat('bot_1'), botSeat('bot_2', 1500, 2)]) {
  harness = await headlessTable(seats, { delayScale: 1 });
  vi.useFakeTimers();
  return harness;
}

/** The engine of the table with one method replaced. */
function withEngineMethod(h: Harness, name: keyof EngineLike, fn: (...args: never[]) => unknown): void {
  const real = h.state.engine!;
  const proxy = Object.create(null) as Record<string, unknown>;
  for (const key of ['set_board', 'set_game_data', 'get_game_data', 'set_game_mode', 'send_command',
    'compute_bot_turn', 'compute_bot_pending_action', 'free'] as const) {
    proxy[key] = (...args: unknown[]) => (real[key] as (...a: unknown[]) => unknown).apply(real, args);
  }
  proxy[name] = fn;
  h.state.engine = proxy as unknown as EngineLike;
}

describe('advancing the turn', () => {
  it('ticks the outgoing seat, counts a new round at the wrap and starts the next seat', async () => {
    const { state, driver } = await table();
    const bot2 = state.getPlayer('bot_2')!;
    state.currentTurnIndex = 2;
    state.frenzyTurnsLeft = 2;
    bot2.modifiers = [{ type: 'double_rent', durationTurns: 2 }, { type: 'frozen', durationTurns: 1 }];
    bot2.inJail = true;
    bot2.jailTurns = 1;
    state.board[3]!.modifiers = [{ type: 'banana_trap', durationTurns: 1 }];
    state.hasActedThisTurn = false;
    state.advanceTurn();
    expect(bot2.modifiers).toHaveLength(1);
    expect(bot2.modifiers[0]).toMatchObject({ type: 'double_rent', durationTurns: 1 });
    expect(bot2.inJail).toBe(false);
    expect(state.currentTurnIndex).toBe(0);
    expect(state.currentTurnCount).toBe(2);
    expect(state.frenzyTurnsLeft).toBe(1);
    expect(state.board[3]!.modifiers).toEqual([]);
    expect(driver.queue.history.at(-1)?.type).toBe('TURN_START');
    expect(state.hasActedThisTurn).toBe(false);
  });

  // The engine's turn-end rules: one turn-blocking modifier ends per turn end, and a jailed seat's term
  // counts down at its turn end even after a play (a play from jail serves a turn of its own).
  it.each([
    ['stacked skips end one per turn', [{ type: 'skip_turn', durationTurns: 1 }, { type: 'frozen', durationTurns: 1 }],
      false, 0, true, ['frozen'], false, 0],
    ['a jailed seat that played still serves at the turn end', [], true, 2, true, [], true, 1],
    ['a jailed seat that did not play serves a turn', [], true, 1, false, [], false, 0],
  ] as const)('%s', async (_name, modifiers, inJail, jailTurns, acted, typesAfter, jailedAfter, turnsAfter) => {
    const { state } = await table();
    const bot1 = state.getPlayer('bot_1')!;
    state.currentTurnIndex = 1;
    bot1.modifiers = modifiers.map((m) => ({ ...m }));
    bot1.inJail = inJail;
    bot1.jailTurns = jailTurns;
    state.hasActedThisTurn = acted;
    state.advanceTurn();
    expect(bot1.modifiers.map((m) => m.type)).toEqual(typesAfter);
    expect(bot1.inJail).toBe(jailedAfter);
    expect(bot1.jailTurns).toBe(turnsAfter);
  });

  it('raises maxTurns by 10 when the round passes it while the act goes on, and the next seat plays', async () => {
    const { state, driver } = await table();
    let settleCalls = 0;
    setTurnHooks(state, { onLocalActionSettled: () => { settleCalls += 1; return false; } });
    state.maxTurns = 3;
    state.currentTurnCount = 3;
    state.currentTurnIndex = 2;
    state.advanceTurn();
    expect(settleCalls).toBe(1);
    expect(state.currentTurnCount).toBe(4);
    expect(state.maxTurns).toBe(13);
    expect(driver.queue.history.at(-1)).toMatchObject({ type: 'TURN_START', playerId: 'p1' });
  });

  it('stops when the settle hook ends the act at the round limit', async () => {
    const { state, driver } = await table();
    setTurnHooks(state, { onLocalActionSettled: () => true });
    state.maxTurns = 3;
    state.currentTurnCount = 3;
    state.currentTurnIndex = 2;
    state.advanceTurn();
    expect(state.maxTurns).toBe(3);
    expect(driver.queue.queue.some((a) => a.type === 'TURN_START')).toBe(false);
  });
});

describe('starting a turn', () => {
  it('logs and stops without seats', () => {
    const state = newState([]);
    const log = new RecordingLogger();
    const driver = new HeadlessDriver(state, { logger: log, startWatchdog: false });
    driver.startTurn();
    expect(log.messages('warn')).toContain('[TurnSystem] startPlayerTurn aborted: No players initialized yet');
    driver.dispose();
  });

  it('gives a bot a starter deck and a hand of 3, full energy, and starts its thinking', async () => {
    const { state, driver } = await table([botSeat('bot_1'), humanSeat('p1')]);
    const bot = state.getPlayer('bot_1')!;
    (bot as { deck?: unknown }).deck = undefined;
    bot.hand = [];
    bot.energy = 3;
    bot.inJail = true;
    bot.jailTurns = 0;
    state.hasActedThisTurn = true;
    driver.startTurn();
    expect(bot.hand).toHaveLength(3);
    expect(bot.deck.length).toBe(3);
    expect(bot.energy).toBe(999);
    expect(bot.inJail).toBe(false);
    expect(state.hasActedThisTurn).toBe(false);
    expect(driver.queue.history.map((a) => a.description)).toEqual(['Turn start for bot_1', 'Bot Thinking']);
    expect(driver.flow.bots._isProcessingAI).toBe(true);
    expect(state.timers.getActiveTimerKeys()).toContain('bot_thinking_bot_1_1');
  });

  it('lets the run stop the human\'s turn start when it settles the act', async () => {
    const { state, driver } = await table();
    const drawn: string[] = [];
    setTurnHooks(state, {
      drawHumanHand: (_s, p) => { drawn.push(p.id); },
      onHumanTurnStart: () => true,
    });
    driver.startTurn();
    expect(drawn).toEqual(['p1']);
    expect(driver.queue.history).toHaveLength(0);
  });
});

describe('ending a turn', () => {
  it('ends only the current player\'s turn, never over an open interaction or a settled act', async () => {
    const { state } = await table();
    state.hasActedThisTurn = true;
    expect(state.endCurrentTurn('bot_1')).toBe(false);
    state.setPlayerPendingAction('p1', { type: 'buyPropertyDialog', spaceId: 'x' }, true);
    expect(state.endCurrentTurn('p1')).toBe(false);
    state.setPlayerPendingAction('p1', null, true);
    setTurnHooks(state, { onLocalActionSettled: () => true });
    expect(state.endCurrentTurn('p1')).toBe(false);
    expect(state.currentTurnIndex).toBe(0);
    setTurnHooks(state, { onLocalActionSettled: () => false });
    expect(state.endCurrentTurn('p1')).toBe(true);
    expect(state.currentTurnIndex).toBe(1);
    expect(harness!.driver.queue.history[0]).toMatchObject({ type: 'SYSTEM_MSG', description: 'Turn Transition' });
  });

  it.each([
    ['an async lock is held', (h: Harness) => { h.state.asyncLocks = 1; }],
    ['the run is not playing', (h: Harness) => setTurnHooks(h.state, { runPhase: () => 'act_victory' })],
    ['the player owes an interaction', (h: Harness) => h.state.setPlayerPendingAction('p1', { type: 'playEvent' }, true)],
    ['the turn has not acted', (h: Harness) => { h.state.hasActedThisTurn = false; }],
    ['the settle hook ends the act', (h: Harness) => setTurnHooks(h.state, { onLocalActionSettled: () => true })],
  ])('the end-of-turn check keeps the turn while %s', async (_name, arrange) => {
    const h = await table();
    h.state.hasActedThisTurn = true;
    arrange(h);
    h.state.checkAutoEndTurn();
    expect(h.state.currentTurnIndex).toBe(0);
  });

  it('the end-of-turn check ends a settled human turn', async () => {
    const { state, log } = await table();
    state.hasActedThisTurn = true;
    state.checkAutoEndTurn();
    expect(state.currentTurnIndex).toBe(1);
    expect(log.messages('info')).toContain('[GameState] checkAutoEndTurn → endCurrentTurn for P1 (T1/20 S1)');
  });

  it('schedules a bot\'s open interaction after BOT_THINKING_DELAY and retries while the queue is busy', async () => {
    const { state, driver } = await table([botSeat('bot_1'), humanSeat('p1')]);
    const handled = vi.spyOn(driver.flow.bots, 'handlePendingAction').mockResolvedValue(undefined);
    state.setPlayerPendingAction('bot_1', { type: 'playEvent', cardId: 'moon' }, true);
    state.checkAutoEndTurn();
    expect(state.getPlayerPendingAction('bot_1')!._botHandling).toBe(true);
    state.checkAutoEndTurn();
    state.asyncLocks = 1;
    await vi.advanceTimersByTimeAsync(260);
    expect(handled).not.toHaveBeenCalled();
    expect(state.getPlayerPendingAction('bot_1')!._botHandling).toBe(false);
    state.asyncLocks = 0;
    await vi.advanceTimersByTimeAsync(120 + 260);
    expect(handled).toHaveBeenCalledTimes(1);
  });
});

describe('refused card plays', () => {
  it.each([
    ['a seat that is not current', 'bot_1', () => {}],
    ['an unknown player', 'ghost', () => {}],
    ['a human who already acted', 'p1', (h: Harness) => { h.state.hasActedThisTurn = true; }],
    ['an open interaction', 'p1', (h: Harness) => h.state.setPlayerPendingAction('p1', { type: 'playEvent' }, true)],
    ['a moving token', 'p1', (h: Harness) => {
      h.driver.queue.push({ type: 'MOVE', playerId: 'p1', payload: { prevPos: 'start', targetPos: 'start', path: [] }, description: 'm' });
    }],
    ['a run that is not playing', 'p1', (h: Harness) => setTurnHooks(h.state, { runPhase: () => 'shop' })],
  ])('refuses %s and sends nothing', async (_name, playerId, arrange) => {
    const h = await table();
    h.state.getPlayer('p1')!.hand = [card('wands_3')];
    arrange(h);
    const send = vi.spyOn(h.driver.flow.bridge, 'dispatchWasmCommand');
    expect(await h.state.playMovementCard(playerId, h.state.getPlayer('p1')!.hand[0]!.id)).toBe(false);
    expect(send).not.toHaveBeenCalled();
  });

  it('refuses a card that is not in the hand', async () => {
    const h = await table();
    h.state.getPlayer('p1')!.hand = [card('wands_3')];
    expect(await h.state.playMovementCard('p1', 'inst_nothing')).toBe(false);
  });
});

describe('bot turns', () => {
  it('ends the bot\'s turn with "Turn Transition" when compute_bot_turn throws', async () => {
    const h = await table([botSeat('bot_1'), humanSeat('p1')]);
    withEngineMethod(h, 'compute_bot_turn', () => { throw '[BotAI] compute_bot_turn: boom'; });
    h.driver.startTurn();
    await vi.advanceTimersByTimeAsync(105);
    expect(h.log.messages('warn')).toContain('[BotAI] compute_bot_turn failed for bot_1, ending bot turn safely:');
    expect(h.driver.queue.history.map((a) => a.description)).toContain('Turn Transition');
    expect(h.state.currentPlayer?.id).toBe('p1');
    expect(h.driver.flow.bots._isProcessingAI).toBe(false);
  });

  it('ends the turn of a bot with an empty hand without asking the engine', async () => {
    const h = await table([botSeat('bot_1'), humanSeat('p1')]);
    const ask = vi.fn(() => 'EndTurn');
    withEngineMethod(h, 'compute_bot_turn', ask);
    h.state.getPlayer('bot_1')!.deck = [];
    h.state.getPlayer('bot_1')!.hand = [];
    h.driver.flow.bots.processAI(h.state);
    await vi.advanceTimersByTimeAsync(105);
    expect(ask).not.toHaveBeenCalled();
    expect(h.state.currentPlayer?.id).toBe('p1');
  });

  it('discards a decision that arrives after the turn moved on', async () => {
    const h = await table([botSeat('bot_1'), humanSeat('p1')]);
    withEngineMethod(h, 'compute_bot_turn', () => {
      h.state.currentTurnIndex = 1;
      return { PlayCard: { card_id: 'x', multiplier: 1 } };
    });
    h.state.getPlayer('bot_1')!.hand = [card('wands_2')];
    h.driver.flow.bots.processAI(h.state);
    await vi.advanceTimersByTimeAsync(105);
    expect(h.log.messages('warn')).toContain('[BotAI] Discarding stale AI thought for bot_1. Turn has already advanced.');
    expect(h.state.hasActedThisTurn).toBe(false);
  });

  it('loses the turn on the treadmill', async () => {
    const h = await table([botSeat('bot_1'), humanSeat('p1')]);
    withEngineMethod(h, 'compute_bot_turn', () => ({ PlayCard: { card_id: h.state.getPlayer('bot_1')!.hand[0]!.id, multiplier: 1 } }));
    setTurnHooks(h.state, { botPreMoveWordplay: () => ({ blockedByEnterWait: true }) });
    h.state.getPlayer('bot_1')!.hand = [card('wands_2')];
    const send = vi.spyOn(h.driver.flow.bridge, 'dispatchWasmCommand');
    h.driver.flow.bots.processAI(h.state);
    await vi.advanceTimersByTimeAsync(105);
    // No card reaches the engine: the only command is the end-of-turn countdown.
    expect(send.mock.calls.map((c) => c[2])).toEqual(['EndTurnCountdown']);
    expect(h.state.logs[0]).toEqual({ key: 'log_system', params: { msg: '🏃 [ENTER WAIT] Bot bot_1 sprinted 0m in place on the treadmill!' } });
    expect(h.state.currentPlayer?.id).toBe('p1');
  });
});

describe('back-to-back bot turns', () => {
  it('starts the next bot\'s turn when the previous one ended inside its own work, without the watchdog', async () => {
    const h = await table([botSeat('bot_1'), botSeat('bot_2'), humanSeat('p1')]);
    const asked: string[] = [];
    withEngineMethod(h, 'compute_bot_turn', (_players: unknown, id: unknown) => { asked.push(String(id)); return 'EndTurn'; });
    for (const id of ['bot_1', 'bot_2']) h.state.getPlayer(id)!.hand = [card('wands_2')];
    h.driver.flow.bots.processAI(h.state);
    await vi.advanceTimersByTimeAsync(1000);
    expect(asked).toEqual(['bot_1', 'bot_2']);
    expect(h.state.currentPlayer?.id).toBe('p1');
  });
});

describe('act launches', () => {
  it('a bot turn in flight at an act launch neither plays into the new act nor blocks its bots', async () => {
    const h = await table([botSeat('bot_1'), humanSeat('p1')]);
    const asked: number[] = [];
    withEngineMethod(h, 'compute_bot_turn', () => { asked.push(h.state.sessionEpoch); return 'EndTurn'; });
    h.state.getPlayer('bot_1')!.hand = [card('wands_2')];
    h.driver.flow.bots.processAI(h.state);
    expect(h.driver.flow.bots._isProcessingAI).toBe(true);
    h.state.resetForActLaunch(22);
    const epoch = h.state.sessionEpoch;
    await vi.advanceTimersByTimeAsync(1000);
    expect(asked).toEqual([]);
    h.driver.flow.bots.processAI(h.state);
    await vi.advanceTimersByTimeAsync(105);
    expect(asked).toEqual([epoch]);
  });
});
