import { afterEach, describe, expect, it, vi } from 'vitest';
import { AUTOSAVE_DELAY_MS } from '../../core/state/GameState';
import { formatLogEntry } from '../../core/state/logTexts';
import { bot, human, makeTable } from './fixtures';

afterEach(() => {
  vi.useRealTimers();
});

describe('derived phase', () => {
  it('is IDLE with no seats and the local id falls back to p1', () => {
    const { state } = makeTable();
    expect(state.phase).toBe('IDLE');
    expect(state.getLocalPlayerId()).toBe('p1');
    expect(state.getLocalPlayer()).toBeUndefined();
  });

  it.each([
    ['prompt wins over everything', (t: ReturnType<typeof makeTable>) => { t.queue.activeVisualPrompt = { type: 'buyPropertyDialog', playerId: 'p1' }; t.queue.activeMoveAction = { type: 'MOVE', description: '' }; }, 'WAITING_FOR_INPUT'],
    ['a global move animates', (t: ReturnType<typeof makeTable>) => { t.queue.activeMoveAction = { type: 'MOVE', description: '' }; }, 'ANIMATING'],
    ['a per-player move animates', (t: ReturnType<typeof makeTable>) => { t.queue.activeMoveByPlayer.bot_1 = { type: 'MOVE', description: '' }; }, 'ANIMATING'],
    ['not started', (t: ReturnType<typeof makeTable>) => { t.state.isGameStarted = false; }, 'IDLE'],
    ['human to act', () => {}, 'WAITING_FOR_INPUT'],
    ['human has acted', (t: ReturnType<typeof makeTable>) => { t.state.hasActedThisTurn = true; }, 'IDLE'],
    ['human owes an interaction', (t: ReturnType<typeof makeTable>) => { t.state.setPlayerPendingAction('p1', { type: 'playEvent' }, true); }, 'IDLE'],
    ['queue not empty', (t: ReturnType<typeof makeTable>) => { t.queue.push({ type: 'END_TURN', description: '' }); }, 'IDLE'],
    ['queue processing', (t: ReturnType<typeof makeTable>) => { t.queue.isProcessing = true; }, 'IDLE'],
    ['bot to move', (t: ReturnType<typeof makeTable>) => { t.state.currentTurnIndex = 1; }, 'IDLE'],
  ])('%s', (_name, arrange, expected) => {
    const t = makeTable([human(), bot('bot_1')]);
    t.state.isGameStarted = true;
    arrange(t);
    expect(t.state.phase).toBe(expected);
  });
});

describe('local player', () => {
  it.each([
    [['bot_1', 'p1'], 'p1'],
    [['bot_1', 'p7'], 'p7'],
    [['bot_1', 'bot_2'], 'bot_1'],
  ])('seats %j → %s', (ids, expected) => {
    const seats = ids.map((id) => (id.startsWith('bot_') ? bot(id) : human(id)));
    const { state } = makeTable(seats);
    expect(state.getLocalPlayerId()).toBe(expected);
  });
});

describe('pending actions', () => {
  it('stamps owner and sequence, keeps bot actions out of the main slot', () => {
    const checks = vi.fn();
    const { state, queue } = makeTable([human(), bot('bot_1')]);
    state.delegates.checkAutoEndTurn = checks;
    state.setPlayerPendingAction('bot_1', { type: 'buyPropertyDialog' });
    expect(state._pendingAction).toBeNull();
    expect(state.getPlayerPendingAction('bot_1')).toMatchObject({ playerId: 'bot_1', _seqId: 1 });
    expect(state.pendingAction).toBeNull();
    expect(checks).toHaveBeenCalledTimes(1);
    expect(queue.resumeCount).toBe(1);

    state.setPlayerPendingAction('p1', { type: 'playEvent', _seqId: 40 }, true);
    expect(state._pendingAction).toMatchObject({ playerId: 'p1', _seqId: 40 });
    expect(state.pendingAction).toBe(state._pendingAction);
    expect(checks).toHaveBeenCalledTimes(1);
  });

  it('clearing the local action empties the slot and its prompt; a bot keeps its own', () => {
    const { state, queue } = makeTable([human(), bot('bot_1')]);
    state.setPlayerPendingAction('bot_1', { type: 'buyPropertyDialog' }, true);
    state.pendingAction = { type: 'playEvent' };
    queue.activeVisualPrompt = state.pendingAction;
    state.setPlayerPendingAction('p1', null, true);
    expect(state._pendingAction).toBeNull();
    expect(queue.activeVisualPrompt).toBeNull();
    expect(state.getPlayerPendingAction('bot_1')?.type).toBe('buyPropertyDialog');
  });

  it('assigning null clears the slot owner and the local player, then resumes', () => {
    const { state, queue } = makeTable([human(), bot('bot_1')]);
    state.pendingAction = { type: 'playEvent' };
    state.setPlayerPendingAction('bot_1', { type: 'buyPropertyDialog' }, true);
    queue.activeVisualPrompt = { type: 'x', playerId: 'bot_1' };
    const before = queue.resumeCount;
    state.pendingAction = null;
    expect(state.getPlayerPendingAction('p1')).toBeNull();
    expect(queue.activeVisualPrompt).toBeNull();
    expect(state.getPlayerPendingAction('bot_1')).not.toBeNull();
    expect(queue.resumeCount).toBe(before + 1);
  });
});

describe('logs and visual events', () => {
  it('keeps the newest 50 log entries (newest first) and the newest 20 events (oldest first)', () => {
    const { state } = makeTable([human()]);
    for (let i = 1; i <= 51; i++) state.addLog('log_generic', { msg: `m${i}` });
    expect(state.logs).toHaveLength(50);
    expect(state.logs[0]?.params.msg).toBe('m51');
    expect(state.logs[49]?.params.msg).toBe('m2');
    for (let i = 1; i <= 21; i++) state.emitVisualEvent('jackpot', { i });
    expect(state.visualEvents).toHaveLength(20);
    expect(state.visualEvents[0]?.payload).toEqual({ i: 2 });
    expect(state.visualEvents[19]?.id).toMatch(/^[0-9a-z]{9}$/);
  });

  it.each([
    ['log_system', { msg: 'Hello' }, 'Hello'],
    ['log_card_used', { player: 'Ann', card: 'The Chariot' }, 'Ann used the The Chariot card!'],
    ['log_bought_property', { player: 'Ann', space: 'SoHo Lot #4', price: 160 }, 'Ann bought SoHo Lot #4 for $160.'],
    ['log_upgraded_property', { player: 'Ann', space: 'Times Square', level: 3 }, 'Ann upgraded Times Square to Level 3.'],
    ['log_invested_project', { player: 'Ann', space: 'High Line', amount: 500 },
      'Ann invested $500 into High Line, boosting project valuation!'],
    ['log_redeemed_project', { player: 'Ann', space: 'High Line', amount: 12640 }, 'Ann redeemed their stake in High Line for $12,640!'],
    ['eco_msg_landmark_invested', { player: 'Ann', space: 'Big Ben', amount: 900 },
      'Ann acquired Big Ben in a landmark buyout for $900!'],
    ['log_unknown_key', { player: 'Ann' }, 'log_unknown_key'],
  ])('renders %s with its English default', (key, params, text) => {
    expect(formatLogEntry({ key, params })).toBe(text);
  });

  it('fills a translated template and leaves a missing placeholder visible', () => {
    const zh = (key: string, en: string) => (key === 'log_card_used' ? '{player} 使用了 {card}！' : en);
    expect(formatLogEntry({ key: 'log_card_used', params: { player: '安' } }, zh)).toBe('安 使用了 {card}！');
  });
});

describe('autosave', () => {
  it('writes one snapshot 300 ms after the last sync; flush writes at once', () => {
    vi.useFakeTimers();
    const { state, writer } = makeTable([human()]);
    state.sync();
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS - 1);
    state.addLog('log_generic', { msg: 'x' });
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS - 1);
    expect(writer.saves).toHaveLength(0);
    vi.advanceTimersByTime(1);
    expect(writer.saves).toHaveLength(1);
    expect(writer.saves[0]?.logs[0]).toEqual({ key: 'log_generic', params: { msg: 'x' } });

    state.sync();
    state.flushAutoSave();
    expect(writer.saves).toHaveLength(2);
    vi.advanceTimersByTime(1000);
    expect(writer.saves).toHaveLength(2);
  });

  it('flushes a pending save when the page is hidden or closed', async () => {
    vi.useFakeTimers();
    const { installAutoSaveFlush } = await import('../../core/state/autoSaveFlush');
    const { state, writer } = makeTable([human()]);
    const page = new EventTarget();
    const doc = Object.assign(new EventTarget(), { visibilityState: 'visible' });
    const remove = installAutoSaveFlush(state, page, doc);
    state.sync();
    doc.dispatchEvent(new Event('visibilitychange'));
    expect(writer.saves).toHaveLength(0);
    doc.visibilityState = 'hidden';
    doc.dispatchEvent(new Event('visibilitychange'));
    expect(writer.saves).toHaveLength(1);
    state.sync();
    page.dispatchEvent(new Event('pagehide'));
    expect(writer.saves).toHaveLength(2);
    remove();
    state.sync();
    page.dispatchEvent(new Event('pagehide'));
    expect(writer.saves).toHaveLength(2);
  });

  it('schedules nothing without seats, and a throwing storage does not escape', () => {
    vi.useFakeTimers();
    const { state, writer } = makeTable([]);
    state.sync();
    expect(state.autoSaveTimer).toBeNull();
    state.players = [human()];
    writer.write = () => { throw new Error('quota'); };
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    state.sync();
    expect(() => vi.advanceTimersByTime(AUTOSAVE_DELAY_MS)).not.toThrow();
    expect(warn).toHaveBeenCalled();
    warn.mockRestore();
  });
});

describe('snapshot', () => {
  it('is plain data with share maps as objects and the constant record fields', () => {
    const { state } = makeTable([human()]);
    state.rng.setSeed(77);
    const hub = state.board.find((s) => s.id === 'hub')!;
    (hub as unknown as { investorShares: unknown }).investorShares = new Map([['p1', 3]]);
    state.setPlayerPendingAction('p1', { type: 'playEvent' }, true);
    const snap = state.getSnapshot();
    expect(snap.board.find((s) => s.id === 'hub')?.investorShares).toEqual({ p1: 3 });
    expect(snap).toMatchObject({
      prngSeed: 77, gameMode: 'casual', currentTopologyId: 'lower-manhattan', energyCountdown: 10,
      isGameOver: false, leaderboard: [], turnEndTime: 0, showSeasonSettlement: false, currentEra: 1,
      seasonCount: 1, lastSettledSeason: 1, activeCoopEvents: [],
      pendingAction: { type: 'playEvent', playerId: 'p1' },
    });
    expect(snap).not.toHaveProperty('activeMinigame');
    // Mutating the snapshot never reaches the live table.
    snap.players[0]!.money = 1;
    expect(state.players[0]!.money).toBe(1000);
    expect(structuredClone(snap)).toEqual(snap);
  });
});

describe('sessions and locks', () => {
  it('a callback scheduled before an act launch does nothing after it', () => {
    vi.useFakeTimers();
    const { state, timers } = makeTable([human()]);
    const early = vi.fn();
    state.scheduleInSession('bot_thinking_bot_1_1', 100, early);
    // The act launch cancels timers; a callback captured elsewhere must also see the new epoch.
    const epoch = state.sessionEpoch;
    state.resetForActLaunch(18);
    vi.advanceTimersByTime(200);
    expect(early).not.toHaveBeenCalled();
    expect(state.isCurrentSession(epoch)).toBe(false);
    expect(timers.getActiveTimerKeys()).toEqual([]);
    expect([state.currentTurnCount, state.currentTurnIndex, state.maxTurns, state.frenzyTurnsLeft]).toEqual([1, 0, 18, 0]);
    const late = vi.fn();
    state.scheduleInSession('k', 10, late);
    vi.advanceTimersByTime(10);
    expect(late).toHaveBeenCalledOnce();
  });

  it('asyncLocks never drops below 0 and a lock is released when the work fails', async () => {
    const { state, queue } = makeTable([human()]);
    const checks = vi.fn();
    state.delegates.checkAutoEndTurn = checks;
    state.asyncLocks -= 1;
    expect(state.asyncLocks).toBe(0);
    await expect(state.withAsyncLock(async () => {
      expect(state.asyncLocks).toBe(1);
      throw new Error('boom');
    })).rejects.toThrow('boom');
    expect(state.asyncLocks).toBe(0);
    expect(queue.resumeCount).toBe(1);
    expect(checks).toHaveBeenCalledOnce();
  });
});

describe('page game', () => {
  it('is created without side effects; only publishing sets the globals, and unpublishing clears them', async () => {
    const g = globalThis as Record<string, unknown>;
    const { createGame } = await import('../../core/createGame');
    const { publishGameOnPage } = await import('../../core/pageGame');
    const game = createGame({ mode: 'page', startWatchdog: false });
    expect([g.__gameState, g.__VELMORA_GAME_STATE__, g.__VELMORA_GAME__]).toEqual([undefined, undefined, undefined]);
    expect(game.state.actionQueue).toBe(game.queue);
    expect(game.state.phase).toBe('IDLE');

    const unpublish = publishGameOnPage(game);
    expect(g.__gameState).toBe(game.state);
    expect(g.__VELMORA_GAME_STATE__).toBe(game.state);
    expect(g.__VELMORA_GAME__).toBe(game);
    unpublish();
    expect([g.__gameState, g.__VELMORA_GAME_STATE__, g.__VELMORA_GAME__]).toEqual([undefined, undefined, undefined]);
    game.dispose();
  });
});
