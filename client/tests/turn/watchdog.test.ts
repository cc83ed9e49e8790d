import { afterEach, describe, expect, it, vi } from 'vitest';
import type { EngineLike } from '../../core/engine/types';
import { HeadlessDriver } from '../../core/turn/HeadlessDriver';
import { RecordingLogger } from '../../core/turn/logger';
import { botSeat, headlessTable, humanSeat, newState, type Harness } from './fixtures';

let harness: Harness | null = null;

afterEach(() => {
  harness?.driver.dispose();
  harness = null;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

/** A table whose heartbeat runs on the fake clock. */
async function watchedTable(seats = [humanSeat('p1'), botSeat('bot_1')]): Promise<Harness> {
  const loaded = await headlessTable(seats);
  const engine = loaded.state.engine as EngineLike;
  loaded.driver.dispose();
  vi.useFakeTimers();
  const state = newState(seats);
  state.engine = engine;
  const log = new RecordingLogger();
  const driver = new HeadlessDriver(state, { logger: log, delayScale: 1 });
  harness = { state, driver, log };
  return harness;
}

describe('the global watchdog', () => {
  it('recovers a stalled human turn after DEADLOCK_TIMEOUT and moves the turn on', async () => {
    const { state, driver, log } = await watchedTable();
    expect(log.messages('info')).toContain('[Watchdog] Starting background heartbeat monitor...');
    // The card was played, but a lock was never released: the turn cannot end on its own.
    state.hasActedThisTurn = true;
    state.asyncLocks = 1;
    await vi.advanceTimersByTimeAsync(30000);
    expect(state.currentTurnIndex).toBe(0);
    await vi.advanceTimersByTimeAsync(1000);
    expect(log.messages('warn').some((m) => /^\[Watchdog\] WARNING: Game hasn't progressed for \d+ms \(Phase: IDLE\)\. Attempt: 1$/.test(m))).toBe(true);
    expect(log.messages('error')).toEqual(['[Watchdog] PANIC: DEADLOCK DETECTED!', '[Watchdog] Forcing state recovery...']);
    expect(state.asyncLocks).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(driver.queue.history.find((a) => a.type === 'TURN_START')?.playerId).toBe('bot_1');
  });

  it('drops a bot\'s interaction stuck on screen, keeps nothing of it and advances', async () => {
    const { state, driver } = await watchedTable([botSeat('bot_1'), humanSeat('p1')]);
    state.setPlayerPendingAction('bot_1', { type: 'playEvent', cardId: 'moon' }, true);
    driver.queue.activeVisualPrompt = state.getPlayerPendingAction('bot_1');
    driver.flow.bots._isProcessingAI = true;
    await vi.advanceTimersByTimeAsync(31001);
    expect(state.getPlayerPendingAction('bot_1')).toBeNull();
    expect(driver.queue.activeVisualPrompt).toBeNull();
    expect(driver.flow.bots._isProcessingAI).toBe(false);
    expect(state.currentPlayer?.id).toBe('p1');
  });

  it('keeps the local player\'s open interaction on recovery and does not advance', async () => {
    const { state, driver } = await watchedTable();
    state.setPlayerPendingAction('p1', { type: 'buyPropertyDialog', spaceId: 'x' }, true);
    state.setPlayerPendingAction('bot_1', { type: 'playEvent', cardId: 'moon' }, true);
    driver.flow.watchdog.recover(state);
    await vi.advanceTimersByTimeAsync(10);
    expect(state.pendingActionsByPlayer).toEqual({ p1: expect.objectContaining({ type: 'buyPropertyDialog' }) });
    expect(driver.queue.activeVisualPrompt?.type).toBe('buyPropertyDialog');
    expect(state.currentPlayer?.id).toBe('p1');
  });

  it('never hurries a human who is deciding', async () => {
    const { state, log } = await watchedTable();
    await vi.advanceTimersByTimeAsync(0);
    expect(state.phase).toBe('WAITING_FOR_INPUT');
    await vi.advanceTimersByTimeAsync(120000);
    expect(log.has('[Watchdog] PANIC')).toBe(false);
    expect(state.currentPlayer?.id).toBe('p1');
  });

  it('re-triggers a bot that sits idle without acting for more than 5000 ms', async () => {
    const { state, driver, log } = await watchedTable([botSeat('bot_1'), humanSeat('p1')]);
    const started = vi.spyOn(driver.flow.bots, 'processAI');
    driver.flow.watchdog.checkNow(state, 5001);
    expect(log.messages('warn')).toContain('[Watchdog] Bot Bot bot_1 stuck in IDLE for 5001ms. Re-triggering processAI.');
    expect(started).toHaveBeenCalledTimes(1);
  });

  it('ends the turn of a bot that acted but sits idle', async () => {
    const { state, driver, log } = await watchedTable([botSeat('bot_1'), humanSeat('p1')]);
    state.hasActedThisTurn = true;
    state.asyncLocks = 1;
    driver.flow.watchdog.checkNow(state, 6000);
    expect(log.messages('warn')).toContain('[Watchdog] Bot Bot bot_1 stuck in IDLE after acting (6000ms). Resuming queue / auto-ending turn.');
    expect(state.currentPlayer?.id).toBe('p1');
  });

  it('stands still between acts', async () => {
    const { state, driver, log } = await watchedTable();
    const { setTurnHooks } = await import('../../core/turn/hooks');
    setTurnHooks(state, { runPhase: () => 'shop' });
    state.hasActedThisTurn = true;
    state.asyncLocks = 1;
    driver.flow.watchdog.checkNow(state, 60000);
    expect(log.has('[Watchdog] PANIC')).toBe(false);
  });
});
