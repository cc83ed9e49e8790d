import { describe, expect, it, vi } from 'vitest';
import { BoardStore } from '../../core/board/boardStore';
import { ensureEngineInitialized } from '../../core/engine';
import { createRoguelikeRunState } from '../../core/run';
import { createRunCardInstance } from '../../core/run/runCards';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { GameState } from '../../core/state/GameState';
import { createInertActionQueue } from '../../core/state/inertActionQueue';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import { lcg } from '../support/actHarness';

async function table() {
  const state = new GameState({
    boardStore: new BoardStore(), actionQueue: createInertActionQueue(), timers: new NamedTimerRegistry(), rng: new DeterministicRngSource(3),
  });
  const run = createRoguelikeRunState({ random: lcg(5) });
  state.hooks.register(run.hookEntries());
  await ensureEngineInitialized(state);
  await run.startNewRun(state, { tableMode: 'duel_1v1' });
  const rules = {
    onCardPlayed: vi.fn(), onCrossroadsChosen: vi.fn(), onPropertyInvested: vi.fn(), onCashPayout: vi.fn(), onTollOrTaxPaid: vi.fn(),
    onRivalLandedOnProperty: vi.fn(), onBotMoveCompleted: vi.fn(), onPrankExecuted: vi.fn(), onPassStart: vi.fn(),
  };
  state.hooks.register(rules);
  return { state, run, rules, human: state.getPlayer('p1')!, bot: run.getBossPlayer(state)! };
}

type Table = Awaited<ReturnType<typeof table>>;
const card = createRunCardInstance('chariot');

// Who may trigger each event reaches the rules: the human's (h), a bot's (b) or both.
const EVENTS: [string, keyof Table['rules'], 'h' | 'b' | 'hb', (t: Table, seat: Table['human']) => void][] = [
  ['a card play', 'onCardPlayed', 'h', (t, p) => t.run.onCardPlayed(t.state, p, card, false, [])],
  ['a crossroads choice', 'onCrossroadsChosen', 'h', (t, p) => t.run.onCrossroadsChosen(t.state, p)],
  ['an investment', 'onPropertyInvested', 'h', (t, p) => t.run.onPropertyInvested(t.state, p, 's1', 100)],
  ['a payout', 'onCashPayout', 'h', (t, p) => t.run.onCashPayout(t.state, p, 50)],
  ['a toll or tax', 'onTollOrTaxPaid', 'h', (t, p) => t.run.onTollOrTaxPaid(t.state, p)],
  ['a rival landing', 'onRivalLandedOnProperty', 'b', (t, p) => t.run.onRivalLandedOnProperty(t.state, p, 's1')],
  ['a bot move', 'onBotMoveCompleted', 'hb', (t, p) => t.run.onBotMoveCompleted(t.state, p, 'start')],
  ['a prank', 'onPrankExecuted', 'hb', (t, p) => t.run.notePrankExecuted(t.state, p, 'banana')],
  ['a pass of the start', 'onPassStart', 'h', (t, p) => t.run.onPassStart(t.state, p)],
];

describe('the run forwards its events to the rules only from the right seat and only while an act is played', () => {
  it.each(EVENTS)('%s', async (_label, hook, seats, fire) => {
    const t = await table();
    fire(t, t.human);
    fire(t, t.bot);
    const callers = t.rules[hook].mock.calls.map((c) => (c[2] === t.human ? 'h' : 'b')).join('');
    expect(callers).toBe(seats);
    expect(t.rules[hook].mock.calls[0]![1]).toBe(t.run);

    t.rules[hook].mockClear();
    t.run.settlementPending = true;
    fire(t, t.human);
    fire(t, t.bot);
    expect(t.rules[hook]).not.toHaveBeenCalled();
  });

  it('counts a human card play and a human prank before the rules see them', async () => {
    const t = await table();
    const turns = t.run.turnsRemaining;
    t.run.onCardPlayed(t.state, t.human, card, true, []);
    t.run.notePrankExecuted(t.state, t.human, 'banana');
    t.run.notePrankExecuted(t.state, t.bot, 'banana');
    expect([t.run.turnsRemaining, t.run.cardsPlayedThisAct, t.run.reversedCardsPlayedTotal, t.run.pranksTriggeredTotal])
      .toEqual([turns - 1, 1, 1, 1]);
  });
});
