// The one place where the run, the relic, surreal and prank rules and the presentation plug into the core.
// Every entry is optional; an unregistered entry keeps the plain board-game behaviour noted on it.
import type { ActDefinition } from '../run/data/acts';
import type { GameState } from '../state/GameState';
import type { FloatTextOptions } from '../state/hookPort';
import type { CardInstance, ClientPlayer } from '../state/types';

export type { FloatTextOptions };

import type { ActiveHeadline, ActSettlement, RelicShopInfo, RunHandle } from '../run/types';

export type { ActiveHeadline, RelicShopInfo, RunHandle } from '../run/types';

/** What the interaction system reports to the active run (the run store's methods of these names). */
export interface RunEvents {
  onPropertyInvested(state: GameState, player: ClientPlayer, spaceId: string, amount: number): void;
  onCashPayout(state: GameState, player: ClientPlayer, amount: number): void;
  onRivalLandedOnProperty(state: GameState, bot: ClientPlayer, spaceId: string): void;
  onCrossroadsChosen(state: GameState, player: ClientPlayer): void;
  onBotMoveCompleted(state: GameState, bot: ClientPlayer, departureSpaceId: string): void;
  updatePeakAndCheckVictory(state: GameState): void;
}

export interface BotWordplayCheck {
  /** The bot waits on the treadmill and loses its whole turn. */
  blockedByEnterWait: boolean;
}

/** What the act settlement reports to `onActSettled` (the full record lives in the run). */
export type SettledActInfo = ActSettlement;


export interface GameHooks {
  // ---- run control (answered by the run store that `createGame` plugs in) ----
  /** The run whose events the turn flow and the interactions report (the run guards them itself). */
  activeRun?(): RunEvents | null;
  /** Phase of the run; turns flow only while it is `playing`. Unregistered: always `playing`. */
  runPhase?(state: GameState): string;
  /** False while the run's rules must stay still (settlement pending, no run). Unregistered: true. */
  rulesActive?(state: GameState): boolean;
  /** 1 normal, 2 fast. Unregistered: 1. */
  turnSpeed?(state: GameState): number;
  /** Draws the human up to the run's hand size. Unregistered: the bots' draw (up to 3). */
  drawHumanHand?(state: GameState, player: ClientPlayer): void;
  /** Draws a bot up to 3 after its play. Unregistered: `PlayerStore.drawCardToHand` up to 3. */
  drawBotHand?(state: GameState, bot: ClientPlayer): void;
  /** Refreshes a human card's seals from the run deck before it is played. */
  refreshCardSeals?(state: GameState, player: ClientPlayer, card: CardInstance): void;
  /** Step delta of the coming play: the human's fate nudge (±1) or a bot's shortened stride. Unregistered: 0. */
  stepDeltaFor?(state: GameState, player: ClientPlayer): number;
  /** The engine accepted a play with a non-zero delta: use up the nudge or the shortened turn. */
  onStepDeltaUsed?(state: GameState, player: ClientPlayer, delta: number): void;
  /** Path of the human's landing preview for the card about to be played. */
  landingPreviewPath?(state: GameState, player: ClientPlayer, card: CardInstance, reversed: boolean, delta: number): string[] | null;
  clearHoverPreview?(state: GameState): void;
  /** Turn accounting of a merged human card play; the run then calls the rule hook `onCardPlayed` and its victory check. */
  onHumanCardPlayed?(state: GameState, player: ClientPlayer, card: CardInstance, reversed: boolean, path: string[]): void;
  /** At the human's turn start; true when the act was settled (the turn does not start). */
  onHumanTurnStart?(state: GameState): boolean;
  /** At every end-of-turn check, after interactions and at round-limit passes; true when the act was settled. */
  onLocalActionSettled?(state: GameState): boolean;
  /** Refreshes chains and the peak, and settles on a boss knock-out. */
  updatePeakAndCheckVictory?(state: GameState): void;
  /** Runs one decision of the local player through the run's input journal. Unregistered: just runs it. */
  journalInput?<T>(state: GameState, entry: import('../journal/entries').JournalEntry, perform: () => T): T;
  /** Replays a decision the run's rules own (wordplay, thoughts, monuments); false when refused or unknown. */
  ruleInput?(state: GameState, run: RunHandle, entry: import('../journal/entries').JournalEntry): boolean;

  // ---- rules (relics, headlines, boss traits, surreal layer, pranks) ----
  // The run calls these only while its rules are active (a run playing, no settlement pending), for the
  // human (bots: `onRivalLandedOnProperty`, `onBotMoveCompleted`), and passes itself as `run`.
  onCardPlayed?(state: GameState, run: RunHandle, player: ClientPlayer, card: CardInstance, isReversed: boolean,
    pathSpaceIds: string[]): void;
  onCrossroadsChosen?(state: GameState, run: RunHandle, player: ClientPlayer): void;
  onPropertyInvested?(state: GameState, run: RunHandle, player: ClientPlayer, spaceId: string, amount: number): void;
  onCashPayout?(state: GameState, run: RunHandle, player: ClientPlayer, amount: number): void;
  onTollOrTaxPaid?(state: GameState, run: RunHandle, player: ClientPlayer): void;
  onRivalLandedOnProperty?(state: GameState, run: RunHandle, bot: ClientPlayer, spaceId: string): void;
  onBotMoveCompleted?(state: GameState, run: RunHandle, bot: ClientPlayer, departureSpaceId: string): void;
  /** A prank of `kind` went off for `player` (seal, street trap or casual bot prank); see `RoguelikeRunStore.notePrankExecuted`. */
  onPrankExecuted?(state: GameState, run: RunHandle, player: ClientPlayer, kind: string): void;
  /** The human's token passed (or landed on) the start space during a move. */
  onPassStart?(state: GameState, run: RunHandle, player: ClientPlayer): void;
  /** A fate nudge was used (`consumePendingStepDelta`): thought bonuses and the like. */
  onFateNudgeUsed?(state: GameState, run: RunHandle, player: ClientPlayer | undefined, delta: number): void;
  /** A bot's shortened stride (−2) or 0. */
  botStepDelta?(state: GameState, run: RunHandle, bot: ClientPlayer): number;
  onBotStepDeltaUsed?(state: GameState, run: RunHandle, bot: ClientPlayer): void;
  /** A seat's hand was rebuilt from an engine result: put the seals back on its cards (the run does the human's). */
  reconcileHandPrankAffixes?(state: GameState, player: ClientPlayer): void;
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
  /** Street traps along a walked path. */
  handleMovePathPranks?(state: GameState, playerId: string, path: string[]): void;
  /** Plants a street trap (banana peel after a short attack). */
  plantStreetTrap?(state: GameState, spaceId: string, kind: string, sourcePlayerId: string): void;
  /** A bot may play a prank after its space event. */
  tryBotPrank?(state: GameState, bot: ClientPlayer): void;
  /** The act's headline (a requested one when valid); null for none. */
  pickHeadline?(run: RunHandle, previousId: string | null, requestedId: string | null): ActiveHeadline | null;
  /** Clears per-act multipliers and combo state at an act launch. */
  resetActModifiers?(run: RunHandle): void;
  /** A starting relic drawn for the meta tier, or null. */
  drawFreeRelic?(run: RunHandle, tier: 'any' | 'rare_plus'): string | null;
  initSurrealWorldForAct?(state: GameState, run: RunHandle, act: ActDefinition): void;
  /** Every relic the shop may offer, with price, rarity and archetype. Unregistered: none. */
  relicCatalog?(): readonly RelicShopInfo[];
  /** After a settlement (coin showers, sounds). */
  onActSettled?(state: GameState, run: RunHandle, settlement: SettledActInfo): void;

  // ---- presentation ----
  /** A floating text over the board (effects layer). */
  floatText?(text: string, options?: FloatTextOptions): void;
  /** A dictionary key's text in the page language, its params filled. Unregistered: the fallback dictionary. */
  text?(key: string, params?: Record<string, string | number>): string;
  /** Picks the page language's side of a record that carries its own Chinese and English fields. */
  pickText?(zh: string, en: string, ru?: string, es?: string): string;
  /** Display name of a space (names may be localisation keys). */
  localizeSpaceName?(name: string): string;
  /** Display name of a card in the current language. Unregistered: English name. */
  localizeCardName?(card: CardInstance): string;
  /** A burst of coins flying to a player's money display. */
  spawnCashBurst?(playerId: string, coins: number): void;
  /** Adds to the money a player's display still has to count up (the coin flight settles it). */
  addMoneyDisplayOffset?(playerId: string, amount: number): void;
  /** A coin sound for the human's landmark upgrade. */
  playCoinSound?(): void;

  // ---- clock ----
  /** Wall clock (ms) for buffs and dates. Unregistered: `Date.now()`. */
  now?(): number;
}

export type HookName = keyof GameHooks;

// The state holds the registry and calls a few entries; it sees their signatures through its own port.
declare module '../state/hookPort' {
  interface HookEntries extends GameHooks {}
}
