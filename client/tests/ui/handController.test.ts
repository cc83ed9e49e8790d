// The hand's actions on a real table (engine, turn flow, run): what they do and when they refuse.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { BoardStore } from '../../core/board/boardStore';
import { ensureEngineInitialized } from '../../core/engine';
import { createRoguelikeRunState, installRun, type RoguelikeRunStore } from '../../core/run';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { GameState } from '../../core/state/GameState';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import { HeadlessDriver } from '../../core/turn/HeadlessDriver';
import { RecordingLogger } from '../../core/turn/logger';
import { createHandController, type HandController } from '../../ui/game/handController';
import { lcg } from '../support/actHarness';
import { CardCatalog } from '../../core/state/CardCatalog';
import { defaultPlayCard, jailPlayOf } from '../../core/turn/handRules';

let state: GameState;
let run: RoguelikeRunStore;
let driver: HeadlessDriver;
let hand: HandController;

beforeAll(async () => {
  state = new GameState({ boardStore: new BoardStore(), timers: new NamedTimerRegistry(), rng: new DeterministicRngSource(7) });
  driver = new HeadlessDriver(state, { startWatchdog: false, logger: new RecordingLogger() });
  run = createRoguelikeRunState({ random: lcg(7) });
  installRun(state, run);
  await ensureEngineInitialized(state);
  await run.startNewRun(state, { tableMode: 'party_4' });
  hand = createHandController({ state, run, flow: driver.flow });
});

afterAll(() => {
  driver.dispose();
  state.engine?.free();
});

/** Lets the table run to the local player's next card, declining whatever is offered on the way. */
async function untilCard(): Promise<void> {
  for (let i = 0; i < 50; i++) {
    expect(await driver.waitForHuman(50000)).toBe(true);
    if (driver.awaitingHuman() === 'card') return;
    const action = state.actionQueue.activeVisualPrompt ?? state.pendingAction;
    if (action?.type === 'chooseDirection') await state.resolvePathSelection(0, false, action);
    else if (action) await state.resolvePendingAction(false, false, undefined, action);
  }
  throw new Error('the local player never got a card turn');
}

beforeEach(async () => {
  await untilCard();
  hand.select(null);
});

const me = () => state.getPlayer('p1')!;

describe('discard', () => {
  it('discards the selected card, refills the hand and counts down; refuses with none left', () => {
    const before = run.discardsRemaining;
    const size = me().hand.length;
    const target = me().hand[1].id;
    hand.select(target);
    expect(hand.discard()).toBe(true);
    expect(run.discardsRemaining).toBe(before - 1);
    expect(me().hand.some((c) => c.id === target)).toBe(false);
    expect(me().hand.length).toBe(size);
    expect(hand.local.selectedId).toBeNull();

    run.discardsRemaining = 0;
    expect(hand.discard()).toBe(false);
    run.discardsRemaining = 2;
  });

  it('refuses during a rival\'s turn', () => {
    const turn = state.currentTurnIndex;
    state.currentTurnIndex = state.players.findIndex((p) => p.isBot);
    expect(hand.discard()).toBe(false);
    expect(hand.confirm()).toBe(false);
    state.currentTurnIndex = turn;
  });
});

describe('fate nudge', () => {
  it('refuses without nudges; sets, toggles back and flips the step delta with them', () => {
    run.fateNudgesRemaining = 0;
    run.pendingStepDelta = 0;
    expect(hand.nudge(1)).toBe(false);
    expect(run.pendingStepDelta).toBe(0);
    run.fateNudgesRemaining = 1;
    expect(hand.nudge(1)).toBe(true);
    expect(run.pendingStepDelta).toBe(1);
    hand.nudge(1);
    expect(run.pendingStepDelta).toBe(0);
    hand.nudge(-1);
    expect(run.pendingStepDelta).toBe(-1);
    run.setPendingStepDelta(0);
  });
});

describe('reverse', () => {
  it('toggles the selected card\'s mark and counts the toggle', () => {
    const id = me().hand[0].id;
    const count = run.reversedToggledCount;
    hand.select(id);
    expect(hand.toggleReverse()).toBe(true);
    expect(hand.local.reversed[id]).toBe(true);
    hand.toggleReverse();
    expect(hand.local.reversed[id]).toBe(false);
    expect(run.reversedToggledCount).toBe(count + 2);
  });
});

describe('routes', () => {
  it('ignores a choice on a prompt that is already resolving', () => {
    state.setPlayerPendingAction('p1', { type: 'chooseDirection', playerId: 'p1', availablePaths: [['a'], ['b']], _resolving: true }, true);
    expect(hand.routeMode.value).toBe(true);
    expect(hand.chooseRoute(0)).toBe(false);
    expect(hand.confirm()).toBe(false);
    state.setPlayerPendingAction('p1', null, true);
  });
});

describe('number keys', () => {
  it('with four or more cards the first press selects and the second plays', async () => {
    expect(me().hand.length).toBeGreaterThanOrEqual(4);
    const second = me().hand[1].id;
    expect(hand.numberKey(2)).toBe(true);
    expect(hand.local.selectedId).toBe(second);
    expect(me().hand.some((c) => c.id === second)).toBe(true);
    expect(hand.numberKey(2)).toBe(true);
    await driver.runUntil(() => !me().hand.some((c) => c.id === second), 2000);
    expect(me().hand.some((c) => c.id === second)).toBe(false);
    expect(hand.canPlay.value).toBe(false);
    expect(hand.confirm()).toBe(false);
  });

  it('with three cards a press plays at once', async () => {
    me().hand = me().hand.slice(0, 3);
    const first = me().hand[0].id;
    expect(hand.numberKey(1)).toBe(true);
    expect(hand.local.selectedId).toBeNull();
    await driver.runUntil(() => !me().hand.some((c) => c.id === first), 2000);
    expect(me().hand.some((c) => c.id === first)).toBe(false);
  });
});

describe('jail', () => {
  // The engine decides: from jail any card but judgement only serves the term, so the play is a bail.
  it('names a bail from the engine\'s quote and confirms with the card that frees', async () => {
    me().inJail = true;
    me().jailTurns = 2;
    const walk = CardCatalog.getCardDefinition('swords_2')!;
    const judgement = CardCatalog.getCardDefinition('judgement')!;
    me().hand = [{ ...walk, id: 'inst_swords_2_9_1_1' }, { ...judgement, id: 'inst_judgement_9_1_2' }];
    expect(jailPlayOf(state, 'p1', me().hand[0]!)).toBe('bail');
    expect(jailPlayOf(state, 'p1', me().hand[1]!)).toBe('free');
    expect(defaultPlayCard(state, 'p1')?.cardId).toBe('judgement');
    me().inJail = false;
    me().jailTurns = 0;
    expect(jailPlayOf(state, 'p1', me().hand[0]!)).toBeNull();
  });
});
