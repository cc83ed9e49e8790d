// The shapes of the run's rule rows: a relic, a headline and a boss trait are each one row of data whose
// effects are small functions over a shared context. Type-only: the rows and the engine both read it.
import type { Space } from '../board/types';
import type { CardInstance, ClientPlayer } from '../state/types';
import type { CardFacts, CardSuit } from './cardFacts';
import type { RelicTexts } from './texts';

export type RelicRarity = 'common' | 'rare' | 'legendary';
export type RelicArchetype = 'tycoon' | 'bandit' | 'trickster';

/** Text in the four display languages. */
export interface Texts4 { zh: string; en: string; ru: string; es: string }

export interface PendingMonument {
  spaceId: string;
  spaceName: string;
  triggerReason: 'monopoly' | 'lv4';
}

export interface BossIntent {
  trait: string;
  period: number;
  turnsUntil: number;
  imminent: boolean;
  label: Texts4;
  detail: Texts4;
  tip: Texts4;
}

/** The relic rules' own state: written by the relic engine only, read by the screens through `run.relicState`. */
export interface RelicState {
  activeTurnGoldenMult: number;
  activeTurnPrismMult: number;
  activeTurnGoldenRatioMult: number;
  activeTurnEstateMult: number;
  activeTurnBanditMult: number;
  activeTurnReversedMult: number;
  activeTurnComboMult: number;
  lastPlayedSuit: CardSuit | null;
  suitChainCount: number;
  lastPlayedStep: number;
  straightChainCount: number;
  /** The banner shown now (null: none). */
  lastRelicBanner: string | null;
  lastRelicBannerColour: string;
  lastRelicBannerUntil: number;
  lastTriggeredRelicId: string | null;
  /** Counts relic triggers (the relic bar pulses on each). */
  relicPulseSeq: number;
  /** The boss trait's next move, for the status bar. */
  bossNextIntent: BossIntent | null;
  /** A landmark waiting for the player's monument choice. */
  pendingMonumentEvolution: PendingMonument | null;
}

/** What the rows read of the run. */
export interface RelicRunView {
  readonly runDeck: readonly CardInstance[];
  readonly relics: readonly string[];
  readonly cardsDestroyedThisRun: number;
  readonly totalCardsPlayed: number;
  readonly cardsPlayedThisAct: number;
  readonly turnsRemaining: number;
  readonly pranksTriggeredTotal: number;
  readonly totalShopRerolls: number;
  readonly currentAct: { readonly actNumber: number };
  random(): number;
}

/** What the relic multiplier is computed from. */
export interface RelicMultContext {
  readonly run: RelicRunView;
  readonly relic: RelicState;
}

/** The context every effect runs in: one hook moment of the human player. */
export interface RelicContext extends RelicMultContext {
  readonly player: ClientPlayer;
  readonly boss: ClientPlayer | undefined;
  /** The act number (at least 1). */
  readonly A: number;
  /** The relic multiplier of this moment. */
  readonly m: number;
  /** The turn's golden multiplier. */
  readonly golden: number;
  /** The card played (a blank card at the other moments). */
  readonly facts: CardFacts;
  /** The amount invested or paid out (0 at the other moments). */
  readonly amount: number;
  /** The space invested in. */
  readonly space: Space | undefined;
  /** The prank kind (`affair`, `irs`, `raccoon`, `banana`, `detour`). */
  readonly kind: string;
  /** The banner words. */
  readonly t: RelicTexts;
  /** Set by a payout effect that changed something other than cash (the run then checks its goal). */
  paid: boolean;
  /** The estates the player holds (owner or positive stake). */
  estates(): Space[];
  /** How many estates the player holds. */
  readonly E: number;
  /** Pays the relic whose effect runs (heat scales it), with its banner ending in the amount. */
  cash(amount: number): void;
  /** Pays without a banner; returns what was paid. */
  gain(amount: number): number;
  /** The banner of the relic whose effect runs. */
  trigger(detail: string): void;
  /** A banner of the rules themselves (headlines, combos). */
  banner(text: string, colour?: string, big?: boolean): void;
  /** The boss loses up to `amount`; returns what it lost. */
  drain(amount: number): number;
  /** A shield for the player below the cap; false when full. */
  addShield(): boolean;
  breakShield(player: ClientPlayer | undefined): void;
  /** Every estate +pct (min, base), with the relic's banner. */
  boostEstates(pct: number, min: number, base: number): void;
  /** Pool + max(min, round(max(base, pool) × pct)). */
  boost(space: Space, pct: number, min: number, base: number): void;
  setPool(space: Space, pool: number): void;
  multiplyPool(space: Space, factor: number): void;
  /** One level up (max 5; giant at 5). */
  raiseLevel(space: Space): void;
  /** A uniform pick from the run's generator (no draw for an empty list). */
  pickEstate(list: Space[]): Space | undefined;
  /** The estate with the largest pool. */
  topEstate(): Space | undefined;
  /** Pool, else price, else 200. */
  pool(space: Space): number;
  /** Level ≥ 4 or giant. */
  isTall(space: Space): boolean;
  /** The board changed outside the helpers above (pushed to the engine after the hook). */
  markBoard(): void;
}

/** The moments a relic reacts to, and what its effect there returns. */
export interface RelicHookFns {
  /** Card play, before anything pays: set this turn's multipliers. */
  turnMultipliers(c: RelicContext): void;
  /** A factor of the relic multiplier m. */
  relicMult(c: RelicMultContext): number;
  cardPlayed(c: RelicContext): void;
  crossroads(c: RelicContext): void;
  invested(c: RelicContext): void;
  cashPayout(c: RelicContext): void;
  tollOrTax(c: RelicContext): void;
  prank(c: RelicContext): void;
  passStart(c: RelicContext): void;
}

export type RelicTrigger = keyof RelicHookFns;

/** One effect at one moment; `at` orders the relics reacting to the same moment. */
export interface RelicHook<K extends RelicTrigger> {
  at: number;
  run: RelicHookFns[K];
}

export type RelicOn = { [K in RelicTrigger]?: RelicHook<K> };

/** Values the run reads where it computes them (hand size, turns, shop prices, act rewards). */
export interface RelicPassive {
  /** Added to the hand size. */
  handSize?: number;
  /** Added to the discards per act. */
  discards?: number;
  /** Added to the turns of every act. */
  actTurns?: number;
  /** Added to the human's shields at every act start. */
  actShields?: number;
  /** The human's shield cap while held. */
  shieldCap?: number;
  /** Factor on the shop's prices. */
  shopPriceMult?: number;
  /** Factor on the shop's reroll price. */
  rerollPriceMult?: number;
  /** Factor on the act-clear and speed bonuses. */
  clearBonusMult?: number;
  /** Factor on the speed bonus. */
  speedBonusMult?: number;
  /** Added to a boss knock-out's bonus, per act number. */
  koBountyPerAct?: number;
}

export type RelicPassiveKey = keyof RelicPassive;

/** One relic: its catalogue entry, its texts and what it does. */
export interface RelicRow {
  id: string;
  /** Its place in the catalogue (the shop and the free draw walk the catalogue in this order). */
  shelf: number;
  icon: string;
  rarity: RelicRarity;
  archetype: RelicArchetype;
  /** Shop base price. */
  price: number;
  name: Texts4;
  desc: Texts4;
  on?: RelicOn;
  passive?: RelicPassive;
}
