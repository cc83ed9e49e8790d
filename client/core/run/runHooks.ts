// The run on the table's hook surface, in one place: the events it forwards to the rule hooks (who may
// trigger each, what the run counts first, whether the act's end is checked after) and the entries it answers.
import type { GameHooks } from '../hooks/GameHooks';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer } from '../state/types';
import { hooksOf, isPlaying } from './derived';
import { BOT_HAND } from './hand';
import { updatePeakAndCheckVictory } from './settlement';
import type { RunHandle } from './types';

/** The rule hooks a run event reaches (each receives the table, the run, the seat, then the event's own values). */
type RuleHook = 'onCardPlayed' | 'onCrossroadsChosen' | 'onPropertyInvested' | 'onCashPayout' | 'onTollOrTaxPaid'
  | 'onRivalLandedOnProperty' | 'onBotMoveCompleted' | 'onPrankExecuted' | 'onPassStart';
type RuleArgs<H extends RuleHook> = NonNullable<GameHooks[H]> extends (s: GameState, r: RunHandle, p: ClientPlayer, ...rest: infer A) => void
  ? A : never;

interface RunEvent<H extends RuleHook> {
  hook: H;
  /** Whose event reaches the rules: the human's, a bot's or anyone's. */
  seat: 'human' | 'bot' | 'any';
  /** What the run itself counts before the rules see the event. */
  count?(run: RunHandle, player: ClientPlayer, ...args: RuleArgs<H>): void;
  /** Checks the peak and a boss knock-out after the rules ran. */
  checkEnd?: true;
}

function countCardPlay(run: RunHandle, player: ClientPlayer, card: CardInstance, reversed: boolean): void {
  player.energy = 999;
  player.maxEnergy = 999;
  run.cardsPlayedThisAct += 1;
  run.totalCardsPlayed += 1;
  if (reversed) run.reversedCardsPlayedTotal += 1;
  run.turnsRemaining = Math.max(0, run.turnsRemaining - 1);
  run.meta.recordDiscovered?.('card', card.cardId);
}

/** The run store's event methods (by name) and what each does; all are still while no act is being played. */
export const RUN_EVENTS = {
  onCardPlayed: { hook: 'onCardPlayed', seat: 'human', count: countCardPlay, checkEnd: true },
  onCrossroadsChosen: { hook: 'onCrossroadsChosen', seat: 'human' },
  onPropertyInvested: { hook: 'onPropertyInvested', seat: 'human' },
  onCashPayout: { hook: 'onCashPayout', seat: 'human' },
  onTollOrTaxPaid: { hook: 'onTollOrTaxPaid', seat: 'human' },
  onRivalLandedOnProperty: { hook: 'onRivalLandedOnProperty', seat: 'bot', checkEnd: true },
  onBotMoveCompleted: { hook: 'onBotMoveCompleted', seat: 'any' },
  /** A prank went off (seal, trap or bot prank): the human's count for the run's dust. */
  notePrankExecuted: {
    hook: 'onPrankExecuted', seat: 'any', checkEnd: true,
    count: (run, player) => { if (!player.isBot) run.pranksTriggeredTotal += 1; },
  },
  onPassStart: { hook: 'onPassStart', seat: 'human' },
} as const satisfies { [name: string]: RunEvent<RuleHook> };

export type RunEventName = keyof typeof RUN_EVENTS;
type EventHook<N extends RunEventName> = (typeof RUN_EVENTS)[N]['hook'];

/** Forwards one run event to the rule hooks under the rules of its row in `RUN_EVENTS`. */
export function forwardRunEvent<N extends RunEventName>(run: RunHandle, name: N, state: GameState, player: ClientPlayer,
  ...args: RuleArgs<EventHook<N>>): void {
  const event: RunEvent<RuleHook> = RUN_EVENTS[name];
  if (!isPlaying(run)) return;
  if ((event.seat === 'human' && player.isBot) || (event.seat === 'bot' && !player.isBot)) return;
  (event.count as ((r: RunHandle, p: ClientPlayer, ...a: unknown[]) => void) | undefined)?.(run, player, ...args);
  const hook = hooksOf(state)[event.hook] as ((s: GameState, r: RunHandle, p: ClientPlayer, ...a: unknown[]) => void) | undefined;
  hook?.call(hooksOf(state), state, run, player, ...args);
  if (event.checkEnd) updatePeakAndCheckVictory(run, state);
}

/** The hook-surface entries the run answers (`createGame` registers them); each goes through the run's own method. */
export function runHookEntries(run: RunHandle): Partial<GameHooks> {
  return {
    activeRun: () => (run.active ? run : null),
    runPhase: () => run.phase,
    rulesActive: () => run.rulesActive(),
    turnSpeed: () => run.turnSpeed,
    drawHumanHand: (s, p) => run.drawCardsToHand(p, run.targetHandSize, s),
    drawBotHand: (s, bot) => run.drawCardsToHand(bot, BOT_HAND, s),
    refreshCardSeals: (_s, _p, card) => run.refreshCardSeals(card),
    reconcileHandPrankAffixes: (_s, p) => run.reconcileHumanHand(p),
    stepDeltaFor: (s, p) => (p.isBot
      ? (run.rulesActive() ? s.hooks.view.botStepDelta?.(s, run, p) ?? 0 : 0)
      : run.fateNudgesRemaining > 0 ? run.pendingStepDelta : 0),
    onStepDeltaUsed: (s, p) => {
      if (p.isBot) s.hooks.view.onBotStepDeltaUsed?.(s, run, p);
      else run.consumePendingStepDelta(s);
    },
    landingPreviewPath: (s, _p, card, reversed, delta) => run.computeLandingPreview(s, card, reversed, delta)?.path ?? null,
    onHumanCardPlayed: (s, p, card, reversed, path) => run.onCardPlayed(s, p, card, reversed, path),
    onHumanTurnStart: (s) => run.onHumanTurnStart(s),
    onLocalActionSettled: (s) => run.onLocalActionSettled(s),
    updatePeakAndCheckVictory: (s) => run.updatePeakAndCheckVictory(s),
    journalInput: (s, entry, perform) => run.journalInput(s, entry, perform),
  };
}
