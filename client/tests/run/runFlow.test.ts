// The run plugged into the real turn flow and engine: nudges, turn accounting and the act's end.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BoardStore } from '../../core/board/boardStore';
import { ensureEngineInitialized } from '../../core/engine';
import { createRoguelikeRunState, installRun } from '../../core/run';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { GameState } from '../../core/state/GameState';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import { HeadlessDriver } from '../../core/turn/HeadlessDriver';
import { RecordingLogger } from '../../core/turn/logger';
import { lcg } from '../support/actHarness';

afterEach(() => vi.restoreAllMocks());

async function table(seed = 3) {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  const state = new GameState({ boardStore: new BoardStore(), timers: new NamedTimerRegistry(), rng: new DeterministicRngSource(seed) });
  const driver = new HeadlessDriver(state, { startWatchdog: false, logger: new RecordingLogger() });
  const run = createRoguelikeRunState({ random: lcg(seed) });
  installRun(state, run);
  const engine = (await ensureEngineInitialized(state))!;
  engine.set_seed?.(BigInt(seed));
  const sent: Array<{ id: string; command: Record<string, unknown> }> = [];
  const send = engine.send_command.bind(engine);
  engine.send_command = (players, id, command) => {
    sent.push({ id, command: command as Record<string, unknown> });
    return send(players, id, command);
  };
  await run.startNewRun(state, { tableMode: 'duel_1v1' });
  return { state, run, driver, sent };
}

describe('the run in the turn flow', () => {
  it('sends the human\'s fate nudge as a nudged play, uses the nudge and counts the turn', async () => {
    const { state, run, driver, sent } = await table();
    const played = vi.spyOn(run, 'onCardPlayed');
    expect(await driver.waitForHuman()).toBe(true);
    expect(driver.awaitingHuman()).toBe('card');
    run.fateNudgesRemaining = 1;
    expect(run.setPendingStepDelta(1)).toBe(true);
    const card = state.getPlayer('p1')!.hand[0]!;
    const preview = run.computeLandingPreview(state, card, false, 1)!;
    expect(await state.playMovementCard('p1', card.id, 1, false, false, false)).toBe(true);
    expect(sent[0]).toEqual({ id: 'p1', command: { PlayNudgedCard: { card_id: card.id, multiplier: 1, is_reversed: false, step_delta: 1 } } });
    expect(run.fateNudgesRemaining).toBe(0);
    expect(run.pendingStepDelta).toBe(0);
    expect(run.turnsRemaining).toBe(11);
    expect(played).toHaveBeenCalledTimes(1);
    expect(played.mock.calls[0]![4]).toEqual(preview.path);
    // The hand is drawn back up to the run's size by the run's own draw.
    expect(state.getPlayer('p1')!.hand).toHaveLength(run.targetHandSize);
    driver.dispose();
  });

  it('refuses card plays and keeps the flow still once the act is settled', async () => {
    const { state, run, driver, sent } = await table(4);
    await driver.waitForHuman();
    run.turnsRemaining = 0;
    expect(run.onLocalActionSettled(state)).toBe(true);
    expect(run.phase).toBe('run_defeat');
    const before = sent.length;
    const card = state.getPlayer('p1')!.hand[0]!;
    expect(await state.playMovementCard('p1', card.id, 1, false, false, false)).toBe(false);
    await driver.runUntil(() => false, 50);
    expect(sent.length).toBe(before);
    expect(state.actionQueue.queue).toHaveLength(0);
    driver.dispose();
  });
});
