// The run's port: its public types and what the rules, the journal, the simulator and the screens see of
// the run. Type-only, so none of them has to import the run store (or what the store imports) to name it.
import type { ActDefinition } from './data/acts';
import type { AscensionTier } from './data/ascension';
import type { SealKind, StarterDeckSpec } from './data/decks';
import type { HeatRules } from './data/heat';
import type { PlaystyleMode } from './data/rivals';
import type { JournalEntry } from '../journal/entries';
import type { TurfChainEdge } from '../economy/turfChains';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer } from '../state/types';
import type { LandingPreview } from './landingPreview';
import type { MetaBonuses, RunMetaPort } from './meta';
import type { RelicShopInfo, ShopCardOffer, ShopRelicOffer } from './shop';
import type { MidRunSnapshot, RunSaveStore } from './snapshot';
import type { RelicState } from '../relics/types';

export type SettleReason = 'quota_met' | 'boss_ko' | 'out_of_turns';
export type RunPhase = 'inactive' | 'playing' | 'shop' | 'act_victory' | 'run_victory' | 'run_defeat';
export type CampaignMode = 'world_tour_8' | 'demo_3';
export type TableMode = 'party_4' | 'duel_1v1';

export interface StartRunOptions {
  deckId?: string;
  playstyleMode?: PlaystyleMode;
  tableMode?: TableMode;
  campaignMode?: CampaignMode;
  ascensionLevel?: number;
  /** The run's seed text; a fresh one when absent. The same seed deals the same run. */
  seed?: string | number | null;
  /** Heat modifier ids (none: the plain game). */
  heat?: readonly string[];
  /** The calendar day ("YYYY-MM-DD") when this is that day's daily run. */
  dailyDate?: string | null;
}

export interface ActSettlement {
  actNumber: number;
  cityNameZh: string;
  cityNameEn: string;
  reason: SettleReason;
  netWorth: number;
  quotaTarget: number;
  bonusCash: number;
  speedBonusCash: number;
  turnsLeft: number;
  bossName: string;
  dustAwarded: number;
}

export interface ActiveHeadline {
  id: string;
  icon?: string;
  shortEn?: string;
}

export type { RelicShopInfo } from './shop';

/** How long the last resume took: rebuilding the act (or shop visit) and replaying its decisions (ms). */
export interface ResumeTimings {
  rebuildMs: number;
  replayMs: number;
  decisions: number;
}

/** The run's data: plain fields, reactive where the screens read them (see `createRunRecord`). */
export interface RunRecord {
  active: boolean;
  phase: RunPhase;
  campaignMode: CampaignMode;
  playstyleMode: PlaystyleMode;
  tableMode: TableMode;
  turnSpeed: 1 | 2;
  isEndlessMode: boolean;
  starterDeckId: string;
  ascensionLevel: number;
  actIndex: number;
  turnsRemaining: number;
  discardsRemaining: number;
  cardsPlayedThisAct: number;
  totalCardsPlayed: number;
  pranksTriggeredTotal: number;
  sealsImbuedTotal: number;
  cardsDestroyedThisRun: number;
  reversedCardsPlayedTotal: number;
  totalShopRerolls: number;
  bossesBankrupted: number;
  peakNetWorth: number;
  runDeck: CardInstance[];
  relics: string[];
  activeHeadline: ActiveHeadline | null;
  turfChainSizeBySpaceId: Record<string, number>;
  turfChainEdges: TurfChainEdge[];
  reversedToggledCount: number;
  fateNudgesRemaining: number;
  pendingStepDelta: number;
  freeShopRerollsRemaining: number;
  evolvedMonumentsBySpaceId: Record<string, string>;
  lastRunDustAwarded: number;
  shopRerollCount: number;
  lastSettlement: ActSettlement | null;
  settlementPending: boolean;
  /** The run's seed text (copyable; the same seed deals the same run). */
  seed: string;
  shopRelics: ShopRelicOffer[];
  shopCards: ShopCardOffer[];
  /** Every decision of the run so far, in order (not reactive: screens never draw it). */
  journal: JournalEntry[];
  /** Where the current act's (or shop visit's) decisions begin in `journal`. */
  journalFrom: number;
  /** The run as it stood when the current act (or shop visit) began: what a resume replays from. */
  journalBase: MidRunSnapshot | null;
  /** A message for the player after a resume (null when there is none). */
  resumeNotice: string | null;
  /** True while a resume replays the act's decisions (the board view skips its frames meanwhile). */
  replaying: boolean;
  lastResumeTimings: ResumeTimings | null;
  /** The run's heat modifiers (ids in table order); empty for the plain game. */
  heatModifiers: string[];
  /** The day of a daily run ("YYYY-MM-DD"), null for any other run. */
  dailyDate: string | null;
  /** Net worth the act's goal starts counting from (0 unless a heat modifier counts only earnings). */
  actGoalBaseline: number;

  /** The relic rules' state (multipliers, combo chains, banner, boss intent, pending monument): written by the
   *  relic module, which points this at its own record; screens read it here. */
  relicState: RelicState;
  // ---- slots the surreal rules write and the screens read ----
  surrealWorld: unknown;
  discoveredThoughts: string[];
  thoughtCabinetSlots: unknown[];
  internalizedThoughts: string[];
  lexicalCharges: number;
  signsTwistedThisRun: number;

  // ---- what the run was built with ----
  readonly meta: RunMetaPort;
  readonly saves: RunSaveStore | null;
  /** Source of the run's shuffles and offers; started from the seed at every run start. */
  random: () => number;
  /** A fixed source of shuffles (tests); null: each run's seed starts its own generator. */
  readonly fixedRandom: (() => number) | null;
  /** Wall clock for snapshot stamps and resume timings. */
  readonly now: () => number;

  // ---- bookkeeping (kept raw: never drawn) ----
  /** Snapshots written so far (tells whether a decision already saved the run). */
  persistCount: number;
  /** Counts run starts and resumes: one that was overtaken by a later one stops at its next wait. */
  startToken: number;
  metaCache: MetaBonuses | null;
  heatCache: { ids: readonly string[]; rules: HeatRules } | null;
  relicCatalogSource: (() => readonly RelicShopInfo[]) | null;
}

/** The values the run derives from its record (getters of the run store). */
export interface RunDerived {
  readonly totalActs: number;
  readonly currentAct: ActDefinition;
  readonly nextAct: ActDefinition;
  readonly ascensionTier: AscensionTier;
  readonly starterDeckSpec: StarterDeckSpec;
  readonly metaBonuses: MetaBonuses;
  readonly maxRelicSlots: number;
  readonly quotaTarget: number;
  readonly heat: number;
  readonly heatRules: HeatRules;
  readonly rulesTier: AscensionTier;
  readonly targetHandSize: number;
  readonly maxDiscardsPerAct: number;
}

/** The run as the rule hooks, the journal replay, the simulator and the screens use it. */
export interface RunHandle extends RunRecord, RunDerived {
  hasRelic(id: string): boolean;
  rulesActive(): boolean;
  actGoalProgress(state: GameState): number;
  reseedStreams(state: GameState, label: string): void;
  journalInput<T>(state: GameState | null, entry: JournalEntry, perform: () => T, accepted?: (result: Awaited<T>) => boolean): T;

  getLocalPlayer(state: GameState): ClientPlayer | undefined;
  getBossPlayer(state: GameState): ClientPlayer | undefined;
  getRivalPlayers(state: GameState): ClientPlayer[];
  getSideRivals(state: GameState): ClientPlayer[];
  computePlayerNetWorth(state: GameState, playerId: string): number;
  computeTurfChains(state: GameState, playerId: string): { sizeBySpaceId: Record<string, number>; edges: TurfChainEdge[] };
  getTurfChainMultiplier(size: number): number;
  refreshTurfChains(state: GameState): void;

  startNewRun(state: GameState, options?: StartRunOptions): Promise<void>;
  launchAct(state: GameState, index: number, cash: number, persist?: boolean, headlineId?: string | null): Promise<void>;
  proceedToNextAct(state: GameState): Promise<boolean>;
  enterEndlessMode(state: GameState): boolean;

  refreshCardSeals(card: CardInstance): void;
  reconcileHumanHand(player: ClientPlayer): void;
  drawCardsToHand(player: ClientPlayer, size?: number, state?: GameState): void;
  discardCardsFromHand(state: GameState, cardIds: readonly string[]): boolean;
  setPendingStepDelta(delta: number): boolean;
  consumePendingStepDelta(state?: GameState): number;
  computeLandingPreview(state: GameState, card: CardInstance, reversed: boolean, delta: number): LandingPreview | null;
  noteReversedToggle(): void;
  toggleTurnSpeed(): 1 | 2;

  onCardPlayed(state: GameState, player: ClientPlayer, card: CardInstance, reversed: boolean, path: string[]): void;
  onCrossroadsChosen(state: GameState, player: ClientPlayer): void;
  onPropertyInvested(state: GameState, player: ClientPlayer, spaceId: string, amount: number): void;
  onCashPayout(state: GameState, player: ClientPlayer, amount: number): void;
  onTollOrTaxPaid(state: GameState, player: ClientPlayer): void;
  onRivalLandedOnProperty(state: GameState, bot: ClientPlayer, spaceId: string): void;
  onBotMoveCompleted(state: GameState, bot: ClientPlayer, departureSpaceId: string): void;
  notePrankExecuted(state: GameState, player: ClientPlayer, kind: string): void;
  onPassStart(state: GameState, player: ClientPlayer): void;

  updatePeakAndCheckVictory(state: GameState): void;
  onHumanTurnStart(state: GameState): boolean;
  onLocalActionSettled(state: GameState): boolean;
  cashOutActEarly(state: GameState): boolean;
  settleAct(state: GameState, reason: SettleReason): ActSettlement | null;

  getShopPrice(base: number): number;
  getRerollCost(): number;
  getSealCost(): number;
  getDestroyCost(): number;
  getAwakenCost(): number;
  getLexicalChargeCost(): number;
  openBlackMarket(state: GameState): boolean;
  rollShopOffers(): void;
  rerollShop(state: GameState): boolean;
  buyRelic(state: GameState, relicId: string): boolean;
  sellRelic(state: GameState, relicId: string): number;
  buyCard(state: GameState, offerId: string): boolean;
  enchantCardInDeck(state: GameState, cardInstanceId: string, seal: SealKind): boolean;
  destroyCardInDeck(state: GameState, cardInstanceId: string): boolean;
  awakenMinorCardInDeck(state: GameState, cardInstanceId: string): CardInstance | null;

  buildMidRunSnapshot(state: GameState, inShop: boolean): MidRunSnapshot;
  persistMidRunSnapshot(state: GameState, inShop: boolean): void;
  loadSavedRun(): MidRunSnapshot | null;
}
