// Where the run (relics, combos, surreal cascade, pranks, act settlement) plugs into the turn flow.
// Every hook is optional; an unregistered hook keeps the plain board-game behaviour noted on it.
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer } from '../state/types';

export interface BotWordplayCheck {
  /** The bot waits on the treadmill and loses its whole turn. */
  blockedByEnterWait: boolean;
}

export interface TurnHooks {
  /** Phase of the run; turns flow only while it is `playing`. Unregistered: always `playing`. */
  runPhase?(state: GameState): string;
  /** 1 normal, 2 fast. Unregistered: 1. */
  turnSpeed?(state: GameState): number;

  // ---- hands ----
  /** Draws the human up to the run's hand size. Unregistered: the bots' draw (up to 3). */
  drawHumanHand?(state: GameState, player: ClientPlayer): void;
  /** Draws a bot up to 3 after its play. Unregistered: `PlayerStore.drawCardToHand` up to 3. */
  drawBotHand?(state: GameState, bot: ClientPlayer): void;
  /** Refreshes a human card's seals from the run deck before it is played. */
  refreshCardSeals?(state: GameState, player: ClientPlayer, card: CardInstance): void;

  // ---- card play ----
  /** Step delta of the coming play: the human's pending fate nudge (±1) or −2 for a bot's shortened stride. Unregistered: 0. */
  stepDeltaFor?(state: GameState, player: ClientPlayer): number;
  /** The engine accepted a play with a non-zero delta: use up the nudge or the shortened turn. */
  onStepDeltaUsed?(state: GameState, player: ClientPlayer, delta: number): void;
  /** Path of the human's landing preview for the card about to be played (kept for `onCardPlayed`). */
  landingPreviewPath?(state: GameState, player: ClientPlayer, card: CardInstance, reversed: boolean, delta: number): string[] | null;
  clearHoverPreview?(state: GameState): void;
  /** After the engine merged a human card play: turns, relics, combos, the surreal shock. */
  onCardPlayed?(state: GameState, player: ClientPlayer, card: CardInstance, reversed: boolean, path: string[]): void;
  /** After the engine merged a bot's card play (departure = position before the play). */
  onBotMoveCompleted?(state: GameState, bot: ClientPlayer, departureSpaceId: string): void;
  /** Before a bot plays its chosen card (the treadmill wordplay). Unregistered: never blocked. */
  botPreMoveWordplay?(state: GameState, bot: ClientPlayer): BotWordplayCheck | null;
  /** The card's prank seal. Unregistered: `card.prankAffix`. */
  cardPrankAffix?(card: CardInstance): unknown;
  /** Removes a bot card's prank seal once played. Unregistered: deletes `card.prankAffix`. */
  consumeCardPrankAffix?(card: CardInstance): void;
  /** Fires the played card's prank after the merge. */
  executeCardPrank?(state: GameState, player: ClientPlayer, card: CardInstance, affix: unknown): void;
  /** Street trap on the landed space; true when a trap fired (the landing is then not resolved). */
  tileTrapBeforeResolve?(state: GameState, player: ClientPlayer, multiplier: number): boolean;

  // ---- settle points ----
  /** At the human's turn start; true when the act was settled (the turn does not start). */
  onHumanTurnStart?(state: GameState): boolean;
  /** At every end-of-turn check and round-limit pass; true when the act was settled. */
  onLocalActionSettled?(state: GameState): boolean;

  // ---- presentation ----
  /** Display name of a card in the current language. Unregistered: English name. */
  localizeCardName?(card: CardInstance): string;
  /** A burst of coins flying to a player's money display. */
  spawnCashBurst?(playerId: string, coins: number): void;
}

const hooksByState = new WeakMap<GameState, TurnHooks>();

/** Registers hooks for a table (merged with those already registered; `undefined` removes one). */
export function setTurnHooks(state: GameState, hooks: Partial<TurnHooks>): void {
  const merged: TurnHooks = { ...(hooksByState.get(state) ?? {}) };
  for (const [key, fn] of Object.entries(hooks) as Array<[keyof TurnHooks, TurnHooks[keyof TurnHooks]]>) {
    if (fn === undefined) delete merged[key];
    else (merged as Record<string, unknown>)[key] = fn;
  }
  hooksByState.set(state, merged);
}

export function clearTurnHooks(state: GameState): void {
  hooksByState.delete(state);
}

export function getTurnHooks(state: GameState): TurnHooks {
  return hooksByState.get(state) ?? {};
}

export function runPhaseOf(state: GameState): string {
  return getTurnHooks(state).runPhase?.(state) ?? 'playing';
}

export function isFastSpeed(state: GameState): boolean {
  return getTurnHooks(state).turnSpeed?.(state) === 2;
}
