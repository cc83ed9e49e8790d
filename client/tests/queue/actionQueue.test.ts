import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { QueuedAction } from '../../core/queue/types';
import type { PendingAction } from '../../core/state/types';
import { RecordingLogger } from '../../core/turn/logger';
import { installTurnFlow, type TurnFlow } from '../../core/turn/TurnFlow';
import { setTurnHooks } from '../../core/turn/hooks';
import { bot, human, makeTable } from '../state/fixtures';

let flow: TurnFlow;
let log: RecordingLogger;

function table() {
  const t = makeTable([human('p1'), bot('bot_1')]);
  t.state.isGameStarted = true;
  log = new RecordingLogger();
  flow = installTurnFlow(t.state, { logger: log, startWatchdog: false });
  return { ...t, queue: flow.queue };
}

function move(playerId: string, targetPos: string): QueuedAction {
  return { type: 'MOVE', playerId, payload: { prevPos: 'start', targetPos, path: ['start', targetPos] }, description: 'm' };
}

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  flow?.dispose();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('waits', () => {
  it('caps every delay at ANIMATION_MAX_DELAY (a delay of 900 waits 550)', async () => {
    const { queue } = table();
    let done = false;
    void queue.delay(900).then(() => { done = true; });
    await vi.advanceTimersByTimeAsync(549);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(true);
  });

  it('animates an own move until the hop report, then draws the token on the target', async () => {
    const { state, queue } = table();
    queue.push(move('p1', 'b'));
    await vi.advanceTimersByTimeAsync(0);
    expect(state.phase).toBe('ANIMATING');
    expect(queue.activeMoveByPlayer.p1?.type).toBe('MOVE');
    queue.notifyHopComplete('p1');
    await vi.advanceTimersByTimeAsync(0);
    expect(state.phase).not.toBe('ANIMATING');
    expect(state.getPlayer('p1')!.visualPosition).toBe('b');
    expect(queue.isProcessing).toBe(false);
  });

  it.each([
    ['another player at normal speed', 'bot_1', 1, 1200],
    ['another player at fast speed', 'bot_1', 2, 750],
    ['the local player', 'p1', 1, 550],
  ])('releases a hop that is never reported after its time limit: %s', async (_name, id, speed, limit) => {
    const { state, queue } = table();
    setTurnHooks(state, { turnSpeed: () => speed });
    queue.push(move(id, 'c'));
    await vi.advanceTimersByTimeAsync(limit - 1);
    expect(queue.activeMoveByPlayer[id]).toBeTruthy();
    await vi.advanceTimersByTimeAsync(1);
    expect(queue.activeMoveByPlayer[id]).toBeFalsy();
    expect(state.getPlayer(id)!.visualPosition).toBe('c');
  });

  it('keeps the own move open while hops are reported, resolving only after the last one', async () => {
    const { state, queue } = table();
    queue.push({ type: 'MOVE', playerId: 'p1', payload: { prevPos: 'a', targetPos: 'e', path: ['a', 'b', 'c', 'd', 'e'] }, description: 'walk' });
    // Four hops at 3.6 per second: about 280 ms apart, 1.1 s in all, well past one 550 ms limit.
    for (let hop = 0; hop < 3; hop++) {
      await vi.advanceTimersByTimeAsync(280);
      queue.notifyHopProgress('p1');
    }
    await vi.advanceTimersByTimeAsync(500);
    expect(queue.activeMoveByPlayer.p1?.type).toBe('MOVE');
    queue.notifyHopComplete('p1');
    await vi.advanceTimersByTimeAsync(0);
    expect(queue.activeMoveByPlayer.p1).toBeFalsy();
    expect(state.getPlayer('p1')!.visualPosition).toBe('e');
  });

  it('still releases a move whose hops stop being reported one limit after the last report', async () => {
    const { queue } = table();
    queue.notifyHopProgress('p1'); // no open wait: nothing to re-arm
    queue.push(move('p1', 'c'));
    await vi.advanceTimersByTimeAsync(400);
    queue.notifyHopProgress('p1');
    await vi.advanceTimersByTimeAsync(549);
    expect(queue.activeMoveByPlayer.p1).toBeTruthy();
    await vi.advanceTimersByTimeAsync(1);
    expect(queue.activeMoveByPlayer.p1).toBeFalsy();
    expect(flow.state.timers.getActiveTimerKeys().filter((k) => k.startsWith('hop_timeout_'))).toEqual([]);
  });

  it('lets the coin flight count the money display down to zero', async () => {
    const { queue } = table();
    queue.addMoneyDisplayOffset('p1', 200);
    queue.push({ type: 'FLYING_COINS', playerId: 'p1', payload: { amount: 200 }, description: 'coins' });
    await vi.advanceTimersByTimeAsync(200);
    const mid = queue.moneyDisplayOffsets.p1!;
    expect(mid).toBeGreaterThan(0);
    expect(mid).toBeLessThan(200);
    await vi.advanceTimersByTimeAsync(400);
    expect(queue.moneyDisplayOffsets.p1).toBe(0);
    expect(flow.state.timers.getActiveTimerKeys().filter((k) => k.startsWith('money_anim_'))).toEqual([]);
  });
});

describe('floating money', () => {
  it.each([
    [1200, '+$1,200', '#10B981'],
    [-35000, '-$35,000', '#EF4444'],
    [75, '+$75', '#10B981'],
  ])('floats %i as %s in %s, then waits at most ANIMATION_MAX_DELAY', async (amount, text, color) => {
    const { state, queue } = table();
    const floats: Array<[string, unknown]> = [];
    state.delegates.floatText = (t, options) => { floats.push([t, options?.color]); };
    queue.push({ type: 'FLOAT_TEXT', playerId: 'p1', payload: { amount }, description: 'money' });
    await vi.advanceTimersByTimeAsync(0);
    expect(floats).toEqual([[text, color]]);
    expect(queue.isProcessing).toBe(true);
    await vi.advanceTimersByTimeAsync(550);
    expect(queue.isProcessing).toBe(false);
  });
});

describe('per-action watchdog', () => {
  it('abandons an action whose handler hangs after 12000 ms and runs the next one', async () => {
    const { state, queue } = table();
    state.delegates.resolveSpace = () => new Promise(() => {});
    queue.push({ type: 'RESOLVE_SPACE', playerId: 'p1', payload: { spaceId: 'a' }, description: 'hang' });
    queue.push({ type: 'FLOAT_TEXT', playerId: 'p1', payload: { amount: 5 }, description: 'next' });
    await vi.advanceTimersByTimeAsync(11999);
    expect(queue.queue.map((a) => a.type)).toEqual(['FLOAT_TEXT']);
    await vi.advanceTimersByTimeAsync(1);
    expect(log.messages('error')).toContain('[ActionQueue] Watchdog or Consumer failed: RESOLVE_SPACE');
    const failure = log.lines.find((l) => l.level === 'error')!;
    expect(String(failure.args[2])).toContain('Watchdog Timeout: Action RESOLVE_SPACE took too long');
    expect(queue.queue).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(550);
    expect(queue.isProcessing).toBe(false);
  });

  it('logs a failing handler and continues with the queue', async () => {
    const { state, queue } = table();
    state.delegates.resolveSpace = () => { throw new Error('[Engine] ResolveSpace failed: boom'); };
    const ended: string[] = [];
    state.delegates.endCurrentTurn = (_s, id) => { ended.push(id); return true; };
    queue.push({ type: 'RESOLVE_SPACE', playerId: 'p1', payload: { spaceId: 'a' }, description: 'fail' });
    queue.push({ type: 'END_TURN', playerId: 'p1', description: 'end' });
    await vi.advanceTimersByTimeAsync(0);
    expect(log.messages('error')).toContain('[ActionQueue] Watchdog or Consumer failed: RESOLVE_SPACE');
    expect(ended).toEqual(['p1']);
  });
});

describe('shared deadline (headless tables)', () => {
  function headless() {
    const t = makeTable([human('p1'), bot('bot_1')]);
    t.state.isGameStarted = true;
    log = new RecordingLogger();
    flow = installTurnFlow(t.state, { logger: log, startWatchdog: false, delayScale: 0, actionWatchdog: 'shared' });
    return { ...t, queue: flow.queue };
  }

  it('arms no timer per action and abandons a hung one only once the deadline is checked past 12000 ms', async () => {
    const { state, queue } = headless();
    let release: () => void = () => {};
    state.delegates.resolveSpace = () => new Promise<void>((resolve) => { release = resolve; });
    const floats: string[] = [];
    state.delegates.floatText = (text) => { floats.push(text); };
    queue.push({ type: 'RESOLVE_SPACE', playerId: 'p1', payload: { spaceId: 'a' }, description: 'hang' });
    queue.push({ type: 'FLOAT_TEXT', playerId: 'p1', payload: { amount: 5 }, description: 'next' });
    await vi.advanceTimersByTimeAsync(0);
    expect(state.timers.getActiveTimerKeys()).toEqual([]);
    await vi.advanceTimersByTimeAsync(11999);
    expect(queue.checkDeadline()).toBe(false);
    expect(queue.queue.map((a) => a.type)).toEqual(['FLOAT_TEXT']);
    await vi.advanceTimersByTimeAsync(1);
    expect(queue.checkDeadline()).toBe(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(floats).toEqual(['+$5']);
    expect(String(log.lines.find((l) => l.level === 'error')!.args[2])).toContain('Watchdog Timeout: Action RESOLVE_SPACE');
    expect(queue.isProcessing).toBe(false);

    // The abandoned action finishing late changes nothing: the next push plays normally, once.
    release();
    queue.push({ type: 'FLOAT_TEXT', playerId: 'p1', payload: { amount: -7 }, description: 'later' });
    await vi.advanceTimersByTimeAsync(0);
    expect(floats).toEqual(['+$5', '-$7']);
    expect(queue.isProcessing).toBe(false);
    expect(queue.checkDeadline()).toBe(false);
  });

  it('plays moves and coin flights without timers: the hop is answered by a listener, the display settles at once', async () => {
    const { state, queue } = headless();
    queue.onHopWait((playerId) => queue.notifyHopComplete(playerId));
    queue.addMoneyDisplayOffset('p1', 200);
    queue.push(move('p1', 'b'));
    queue.push({ type: 'FLYING_COINS', playerId: 'p1', payload: { amount: 200 }, description: 'coins' });
    expect(state.timers.getActiveTimerKeys()).toEqual([]);
    await vi.advanceTimersByTimeAsync(0);
    expect(state.getPlayer('p1')!.visualPosition).toBe('b');
    expect(queue.moneyDisplayOffsets.p1).toBe(0);
    expect(queue.isProcessing).toBe(false);
  });
});

describe('clear()', () => {
  it('abandons the running loop: a released hop waiter changes nothing and stale timers are gone', async () => {
    const { state, queue } = table();
    const p1 = state.getPlayer('p1')!;
    p1.visualPosition = 'start';
    queue.push(move('p1', 'c'));
    queue.push({ type: 'FLOAT_TEXT', playerId: 'p1', payload: { amount: 1 }, description: 'x' });
    await vi.advanceTimersByTimeAsync(0);
    const epoch = queue.clearEpoch;
    queue.clear();
    expect(queue.clearEpoch).toBe(epoch + 1);
    await vi.advanceTimersByTimeAsync(2000);
    expect(p1.visualPosition).toBe('start');
    expect(queue.queue).toHaveLength(0);
    expect(queue.history).toHaveLength(0);
    expect(queue.isProcessing).toBe(false);
    expect(state.phase).not.toBe('ANIMATING');
    expect(state.timers.getActiveTimerKeys().filter((k) => /^(action_|hop_timeout_|money_anim_)/.test(k))).toEqual([]);

    // A new loop runs normally after the clear.
    queue.push(move('p1', 'a'));
    await vi.advanceTimersByTimeAsync(0);
    queue.notifyHopComplete('p1');
    await vi.advanceTimersByTimeAsync(0);
    expect(p1.visualPosition).toBe('a');
  });

  it('stops a loop waiting on its per-action watchdog without logging a failure', async () => {
    const { state, queue } = table();
    state.delegates.resolveSpace = () => new Promise(() => {});
    queue.push({ type: 'RESOLVE_SPACE', playerId: 'p1', payload: { spaceId: 'a' }, description: 'hang' });
    await vi.advanceTimersByTimeAsync(10);
    queue.clear();
    await vi.advanceTimersByTimeAsync(20000);
    expect(log.messages('error')).toEqual([]);
    expect(queue.isProcessing).toBe(false);
  });
});

describe('prompts', () => {
  function pending(fields: Partial<PendingAction> = {}): PendingAction {
    return { type: 'buyPropertyDialog', spaceId: 'a', amount: 100, ...fields };
  }

  it('shows the local player\'s prompt, blocks the queue until it is answered, then goes on', async () => {
    const { state, queue } = table();
    const action = pending();
    state.setPlayerPendingAction('p1', action, true);
    const stored = state.getPlayerPendingAction('p1')!;
    queue.push({ type: 'PROMPT', playerId: 'p1', payload: stored, description: 'Prompt' });
    queue.push({ type: 'FLOAT_TEXT', playerId: 'p1', payload: { amount: 3 }, description: 'after' });
    await vi.advanceTimersByTimeAsync(0);
    expect(queue.activeVisualPrompt?._seqId).toBe(stored._seqId);
    expect(state.phase).toBe('WAITING_FOR_INPUT');
    await vi.advanceTimersByTimeAsync(5000);
    expect(queue.queue.map((a) => a.type)).toEqual(['FLOAT_TEXT']);
    state.setPlayerPendingAction('p1', null);
    expect(queue.activeVisualPrompt).toBeNull();
    await vi.advanceTimersByTimeAsync(600);
    expect(queue.queue).toHaveLength(0);
  });

  it('skips a prompt for an interaction that was already answered', async () => {
    const { state, queue } = table();
    state.setPlayerPendingAction('p1', pending(), true);
    const stale = { ...state.getPlayerPendingAction('p1')! };
    state.setPlayerPendingAction('p1', null, true);
    queue.push({ type: 'PROMPT', playerId: 'p1', payload: stale, description: 'Prompt' });
    await vi.advanceTimersByTimeAsync(0);
    expect(queue.activeVisualPrompt).toBeNull();
    expect(state.pendingAction).toBeNull();

    // A newer interaction of the same player does not revive the old prompt either.
    state.setPlayerPendingAction('p1', pending({ type: 'upgradePropertyDialog' }), true);
    queue.push({ type: 'PROMPT', playerId: 'p1', payload: stale, description: 'Prompt' });
    await vi.advanceTimersByTimeAsync(0);
    expect(queue.activeVisualPrompt).toBeNull();
  });

  it('never shows a bot\'s prompt and hands it to the bot controller after 105 ms (40 ms fast)', async () => {
    for (const [speed, wait] of [[1, 105], [2, 40]] as const) {
      const { state, queue } = table();
      setTurnHooks(state, { turnSpeed: () => speed });
      const handled: PendingAction[] = [];
      vi.spyOn(flow.bots, 'handlePendingAction').mockImplementation(async (_s, a) => { handled.push(a); });
      state.setPlayerPendingAction('bot_1', pending(), true);
      queue.push({ type: 'PROMPT', playerId: 'bot_1', payload: state.getPlayerPendingAction('bot_1')!, description: 'P' });
      await vi.advanceTimersByTimeAsync(wait - 1);
      expect(handled).toHaveLength(0);
      await vi.advanceTimersByTimeAsync(1);
      expect(handled).toHaveLength(1);
      expect(queue.activeVisualPrompt).toBeNull();
      flow.dispose();
    }
  });
});

describe('bookkeeping', () => {
  it('stamps 7-character ids and keeps the last 100 pushed actions', () => {
    const { queue } = table();
    for (let i = 0; i < 120; i++) queue.push({ type: 'SYSTEM_MSG', description: `[x] ${i}` });
    expect(queue.history).toHaveLength(100);
    expect(queue.history[0]!.description).toBe('[x] 20');
    expect(queue.history.every((a) => /^[0-9a-z]{7}$/.test(a.id!))).toBe(true);
  });
});
