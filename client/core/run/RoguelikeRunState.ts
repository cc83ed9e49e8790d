// The run store: acts, seats, hands, turn accounting by cards played, the win and loss checks and the
// act settlement. Relics, headlines, boss traits, the surreal layer and pranks plug in through
// `RunExtensions` and do nothing while none is registered.
import { markRaw, reactive, toRaw } from 'vue';
import { getSpacePosition } from '../board/topologies';
import { computeNetWorth } from '../economy/netWorth';
import { computeTurfChains, getTurfChainMultiplier, type TurfChainEdge } from '../economy/turfChains';
import { syncBoardToEngine } from '../engine';
import type { ActiveHeadline, GameHooks } from '../hooks/GameHooks';
import { type JournalEntry, JournalError, JOURNAL_VERSION, OUTCOME_KINDS, PROMPT_KINDS, readJournal, SHOP_KINDS } from '../journal/entries';
import { replayEntries, type ReplayOptions } from '../journal/replay';
import { buildRunFile, type RunFile } from '../journal/runFile';
import { seedCardInstanceIds } from '../state/CardCatalog';
import { GameLifecycle } from '../state/GameLifecycle';
import type { GameState } from '../state/GameState';
import { gameRulesStore } from '../state/gameRulesStore';
import { seedModifierIds } from '../state/ModifierSystem';
import type { CardInstance, ClientPlayer } from '../state/types';
import { cancelBotWork, getTurnFlow } from '../turn/TurnFlow';
import { type ActDefinition, ACTS, BOSS_ID, getActDefinition } from './data/acts';
import { type AscensionTier, clampAscension, getAscensionTier } from './data/ascension';
import { heatOf, heatRulesOf, type HeatRules, normalizeHeatIds } from './data/heat';
import { applyHeatToTier, heatTurns } from './heatRules';
import { DEFAULT_DECK_ID, getStarterDeck, type SealKind, type StarterDeckSpec } from './data/decks';
import { PLAYSTYLES, type PlaystyleMode } from './data/rivals';
import { getHeadline } from '../relics/headlines';
import { relicBonus } from '../relics/passives';
import { createRelicState } from '../relics/state';
import type { RelicState } from '../relics/types';
import { buildPlayCommand } from '../turn/TurnSystem';
import { quoteFor } from '../interaction/decisionQuotes';
import { computeLandingPreview, type LandingPreview } from './landingPreview';
import { computeMetaBonuses, type MetaBonuses, type RunMetaPort } from './meta';
import { createRunCardInstance } from './runCards';
import { drawToHand } from './runDeck';
import { buildSeats, placeBossLandmarks } from './seating';
import { hashSeed, newRunSeed, normalizeSeed, seededRandom } from './seed';
import { actDust, runDust, settlementFigures, type SettleReason } from './settlement';
import {
  awakenCost, DESTROY_BASE, LEXICAL_CHARGE_BASE, rerollCost, rollCardOffers, rollRelicOffers, SEAL_BASE, shopPrice,
  type PriceContext, type ShopCardOffer, type ShopRelicOffer,
} from './shop';
import * as shopActions from './shopActions';
import type { Till } from './shopActions';
import { type MidRunSnapshot, readSnapshot, RUN_SNAPSHOT_VERSION, type RunSaveStore, snapshotCard } from './snapshot';
import { formatRunMoney, runTexts } from './texts';

export type { ActiveHeadline } from '../hooks/GameHooks';
export type { SettleReason } from './settlement';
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

/** Older name: the run's plug-in points are entries of the one hook surface now. */
export type RunExtensions = Partial<GameHooks>;

export interface RunOptions {
  meta?: RunMetaPort;
  /** Where the mid-run snapshot is kept; without one the meta port's save entries are used. */
  saves?: RunSaveStore;
  /** Fixed source of the run's shuffles (tests); by default each run's seed starts its own generator. */
  random?: () => number;
  /** Wall clock for snapshot stamps and offer ids. */
  now?: () => number;
  /** Rule hooks registered on the table together with the run (relics, surreal layer, pranks). */
  extensions?: Partial<GameHooks>;
}

const BOT_HAND = 3;
const MIN_START_CASH = 600;

export class RoguelikeRunStore {
  active = false;
  phase: RunPhase = 'inactive';
  campaignMode: CampaignMode = 'world_tour_8';
  playstyleMode: PlaystyleMode = 'tactician';
  tableMode: TableMode = 'party_4';
  turnSpeed: 1 | 2 = 1;
  isEndlessMode = false;
  starterDeckId = DEFAULT_DECK_ID;
  ascensionLevel = 0;
  actIndex = 0;
  turnsRemaining = 12;
  discardsRemaining = 3;
  cardsPlayedThisAct = 0;
  totalCardsPlayed = 0;
  pranksTriggeredTotal = 0;
  sealsImbuedTotal = 0;
  cardsDestroyedThisRun = 0;
  reversedCardsPlayedTotal = 0;
  totalShopRerolls = 0;
  bossesBankrupted = 0;
  peakNetWorth = 1500;
  runDeck: CardInstance[] = [];
  relics: string[] = [];
  hoveredLandingPreview: LandingPreview | null = null;
  activeHeadline: ActiveHeadline | null = null;
  turfChainSizeBySpaceId: Record<string, number> = {};
  turfChainEdges: TurfChainEdge[] = [];
  reversedToggledCount = 0;
  fateNudgesRemaining = 0;
  pendingStepDelta = 0;
  freeShopRerollsRemaining = 0;
  evolvedMonumentsBySpaceId: Record<string, string> = {};
  lastRunDustAwarded = 0;
  shopRerollCount = 0;
  lastSettlement: ActSettlement | null = null;
  settlementPending = false;
  /** The run's seed text (copyable; the same seed deals the same run). */
  seed = '';
  shopRelics: ShopRelicOffer[] = [];
  shopCards: ShopCardOffer[] = [];
  /** Every decision of the run so far, in order (not reactive: screens never draw it). */
  journal: JournalEntry[] = markRaw([]);
  /** Where the current act's (or shop visit's) decisions begin in `journal`. */
  journalFrom = 0;
  /** The run as it stood when the current act (or shop visit) began: what a resume replays from. */
  journalBase: MidRunSnapshot | null = null;
  /** A message for the player after a resume (null when there is none). */
  resumeNotice: string | null = null;
  /** Snapshots written so far (tells whether a decision already saved the run). */
  private persistCount = 0;
  /** True while a resume replays the act's decisions (the board view skips its frames meanwhile). */
  replaying = false;
  /** How long the last resume took: rebuilding the act (or shop visit) and replaying its decisions (ms). */
  lastResumeTimings: { rebuildMs: number; replayMs: number; decisions: number } | null = null;
  /** Counts run starts and resumes: one that was overtaken by a later one stops at its next wait. */
  private startToken = 0;
  /** The run's heat modifiers (ids in table order); empty for the plain game. */
  heatModifiers: string[] = [];
  /** The day of a daily run ("YYYY-MM-DD"), null for any other run. */
  dailyDate: string | null = null;
  /** Net worth the act's goal starts counting from (0 unless a heat modifier counts only earnings). */
  actGoalBaseline = 0;

  /** The relic rules' state (multipliers, combo chains, banner, boss intent, pending monument): written by the
   *  relic module, which points this at its own record; screens read it here. */
  relicState: RelicState = createRelicState();
  // ---- slots the surreal rules write and the screens read ----
  surrealWorld: unknown = null;
  discoveredThoughts: string[] = [];
  thoughtCabinetSlots: unknown[] = [];
  internalizedThoughts: string[] = [];
  lexicalCharges = 0;
  signsTwistedThisRun = 0;
  showDeckViewer = false;
  showRunSetup = false;
  showAchievements = false;
  showThoughtCabinet = false;

  readonly meta: RunMetaPort;
  readonly saves: RunSaveStore | null;
  /** Rule hooks given at construction; registered on the table's hook surface with the run. */
  readonly extensions: Partial<GameHooks>;
  /** Source of the run's shuffles and offers; started from the seed at every run start. */
  random: () => number;
  private readonly fixedRandom: (() => number) | null;
  private readonly now: () => number;

  constructor(options: RunOptions = {}) {
    this.meta = markRaw(options.meta ?? {});
    this.saves = options.saves ? markRaw(options.saves) : null;
    this.extensions = markRaw(options.extensions ?? {});
    this.fixedRandom = options.random ?? null;
    this.random = options.random ?? Math.random;
    this.now = options.now ?? Date.now;
  }

  // ---- derived values ---------------------------------------------------------------------------

  get totalActs(): number { return this.campaignMode === 'demo_3' ? 3 : ACTS.length; }
  get currentAct(): ActDefinition { return getActDefinition(this.actIndex); }
  get nextAct(): ActDefinition { return getActDefinition(this.actIndex + 1); }
  get ascensionTier(): AscensionTier { return getAscensionTier(this.ascensionLevel); }
  get starterDeckSpec(): StarterDeckSpec { return getStarterDeck(this.starterDeckId); }
  /** Read once per run, act and shop visit (the meta only changes outside a run's play). */
  get metaBonuses(): MetaBonuses {
    const raw = toRaw(this);
    raw.metaCache ??= markRaw(this.meta.metaBonuses?.() ?? computeMetaBonuses());
    return raw.metaCache;
  }

  private metaCache: MetaBonuses | null = null;
  get maxRelicSlots(): number { return Math.max(1, this.metaBonuses.maxRelicSlots + this.heatRules.relicSlotDelta); }
  get quotaTarget(): number { return Math.round(this.currentAct.quota * this.rulesTier.quotaMult); }

  /** The run's total heat. */
  get heat(): number { return heatOf(this.heatModifiers); }

  /** The combined heat rules (neutral at heat 0), recomputed only when the modifiers change. */
  get heatRules(): HeatRules {
    const raw = toRaw(this);
    const ids = toRaw(this.heatModifiers);
    if (raw.heatCache?.ids !== ids) raw.heatCache = markRaw({ ids, rules: heatRulesOf(ids) });
    return raw.heatCache.rules;
  }

  private heatCache: { ids: readonly string[]; rules: HeatRules } | null = null;

  /** The ascension tier as the rules apply it: with the heat modifiers folded in. */
  get rulesTier(): AscensionTier { return applyHeatToTier(this.ascensionTier, this.heatRules); }

  /** What counts towards the act's goal: the run net worth, less the act's baseline under heat. */
  actGoalProgress(state: GameState): number {
    return this.humanNetWorth(state) - this.actGoalBaseline;
  }

  private actGoalReached(state: GameState): boolean {
    return this.actGoalProgress(state) >= this.quotaTarget;
  }

  get targetHandSize(): number {
    const style = PLAYSTYLES[this.playstyleMode] ?? PLAYSTYLES.tactician;
    const extra = this.metaBonuses.extraHandSize;
    const wanted = style.baseHand + this.starterDeckSpec.extraHand + extra
      + relicBonus((id) => this.hasRelic(id), 'handSize');
    return Math.min(style.maxHand + extra, Math.max(3, wanted));
  }

  get maxDiscardsPerAct(): number {
    const style = PLAYSTYLES[this.playstyleMode] ?? PLAYSTYLES.tactician;
    return Math.max(0, style.discards + relicBonus((id) => this.hasRelic(id), 'discards')
      + (getHeadline(this.activeHeadline?.id)?.extraDiscards ?? 0) + this.metaBonuses.extraDiscardsPerAct
      + this.heatRules.discardDelta);
  }

  /** Only while a run is active: the relics of a finished run no longer count. */
  hasRelic(id: string): boolean {
    return this.active && this.relics.includes(id);
  }

  private priceContext(): PriceContext {
    return { tier: this.rulesTier, meta: this.metaBonuses, hasRelic: (id) => this.hasRelic(id) };
  }

  private isPlaying(): boolean {
    return this.active && this.phase === 'playing' && !this.settlementPending;
  }

  private texts(state: GameState) {
    return runTexts(state.hooks.view.text, state.hooks.view.pickText);
  }

  /** The hooks of the table (plug-in rules and presentation). */
  private hooks(state: GameState): GameHooks {
    return state.hooks.view;
  }

  /** Starts the run's generators from its seed (the table's rng too, for the catalogue and bot draws). */
  private seedRun(state: GameState, seed: string): void {
    this.seed = seed;
    this.random = this.fixedRandom ?? seededRandom(hashSeed(seed, 'run'));
    state.rng.setSeed(hashSeed(seed, 'table'));
    // Card instance ids too: bots' natural pranks are hashed from them.
    seedCardInstanceIds(seededRandom(hashSeed(seed, 'cards')));
    seedModifierIds(seededRandom(hashSeed(seed, 'modifiers')));
  }

  /**
   * Restarts every stream of the run (shuffles, the table's rng, card and modifier ids, the engine's rules
   * generator and its bots' noise) from the seed and a label: each act, shop visit and decision starts its
   * streams afresh, so a replay of the journal meets the same draws whatever ran in between.
   */
  reseedStreams(state: GameState, label: string): void {
    if (!this.seed) return;
    if (!this.fixedRandom) this.random = seededRandom(hashSeed(this.seed, `run/${label}`));
    state.rng.setSeed(hashSeed(this.seed, `table/${label}`));
    seedCardInstanceIds(seededRandom(hashSeed(this.seed, `cards/${label}`)));
    seedModifierIds(seededRandom(hashSeed(this.seed, `modifiers/${label}`)));
    this.seedEngine(state, label);
  }

  private seedEngine(state: GameState, label: string): void {
    const engine = state.engine;
    if (!engine || !this.seed) return;
    try {
      engine.set_seed?.(BigInt(hashSeed(this.seed, `engine/${label}`)));
      engine.set_bot_noise_seed?.(BigInt(hashSeed(this.seed, `bots/${label}`)));
    } catch (error) {
      console.warn('[RoguelikeRun] seeding the engine failed:', error);
    }
  }

  // ---- the input journal --------------------------------------------------------------------------

  /** The player is expected to play a card now (nothing else moves on the table). */
  private atTurnPoint(state: GameState): boolean {
    const local = state.getLocalPlayerId();
    return state.phase === 'WAITING_FOR_INPUT' && state.currentPlayer?.id === local && !state.hasActedThisTurn
      && !state.actionQueue.activeVisualPrompt;
  }

  /** Whether a decision of this kind is being made where the table stands still (its streams may restart). */
  private atDecisionPoint(state: GameState, entry: JournalEntry): boolean {
    if (PROMPT_KINDS.has(entry.k)) return true;
    if (SHOP_KINDS.has(entry.k) || OUTCOME_KINDS.has(entry.k)) return this.phase !== 'playing';
    return this.phase === 'playing' && this.atTurnPoint(state);
  }

  /**
   * One decision of the player: its streams restarted (at a still point), appended to the journal and
   * saved before it runs, taken out again when it was refused. `accepted` reads the operation's result.
   */
  journalInput<T>(state: GameState | null, entry: JournalEntry, perform: () => T,
    accepted: (result: Awaited<T>) => boolean = (r) => !!r): T {
    if (!this.active) return perform();
    const raw = toRaw(this);
    if (state && this.atDecisionPoint(state, entry)) this.reseedStreams(state, `in/${raw.journal.length}`);
    raw.journal.push(entry);
    const saves = raw.persistCount;
    // A finished run has no slot any more; a decision that already saved the run is not saved twice.
    const save = () => {
      if (state && raw.journalBase && this.active && this.phase !== 'run_defeat' && this.phase !== 'run_victory') {
        this.persistMidRunSnapshot(state, this.phase !== 'playing');
      }
    };
    const drop = (persist: boolean) => {
      const i = raw.journal.lastIndexOf(entry);
      if (i >= 0 && i >= raw.journalFrom) raw.journal.splice(i, 1);
      if (persist) save();
    };
    let result: T;
    try {
      result = perform();
    } catch (error) {
      drop(true);
      throw error;
    }
    if (result instanceof Promise) {
      // Saved while it runs: a page closed in the middle of a play resumes with the play made.
      if (raw.persistCount === saves) save();
      return result.then((r: Awaited<T>) => {
        if (!accepted(r)) drop(true);
        return r;
      }, (error: unknown) => {
        drop(true);
        throw error;
      }) as T;
    }
    if (!accepted(result as Awaited<T>)) drop(raw.persistCount !== saves);
    else if (raw.persistCount === saves) save();
    return result;
  }

  /** The run as a small file: its setup, bonuses and every decision (export, history, replays). */
  runFile(): RunFile {
    return buildRunFile(this);
  }

  /** The current act (or shop visit) begins here: what a resume rebuilds from. */
  private markJournalBase(state: GameState, inShop: boolean): void {
    const raw = toRaw(this);
    raw.journalFrom = raw.journal.length;
    raw.journalBase = markRaw(this.buildMidRunSnapshot(state, inShop));
  }

  // ---- seats --------------------------------------------------------------------------------------

  getLocalPlayer(state: GameState): ClientPlayer | undefined {
    return state.players.find((p) => !p.isBot) ?? state.players[0];
  }

  getBossPlayer(state: GameState): ClientPlayer | undefined {
    return state.players.find((p) => p.id === BOSS_ID) ?? state.players.find((p) => p.isBot && !p.isGhost);
  }

  getRivalPlayers(state: GameState): ClientPlayer[] {
    return state.players.filter((p) => p.isBot);
  }

  getSideRivals(state: GameState): ClientPlayer[] {
    const boss = this.getBossPlayer(state);
    return state.players.filter((p) => p.isBot && p !== boss);
  }

  // ---- economy ------------------------------------------------------------------------------------

  computePlayerNetWorth(state: GameState, playerId: string): number {
    const player = state.getPlayer(playerId);
    if (!player) return 0;
    const human = this.getLocalPlayer(state);
    // Read-only walks over the raw records: going through the reactive proxies costs several times more.
    return computeNetWorth(toRaw(state.board), toRaw(player), {
      humanId: human && !human.isBot ? human.id : undefined,
      headlineId: this.activeHeadline?.id ?? null,
      turfChainBonusAdd: this.metaBonuses.turfChainBonusAdd,
      evolvedMonumentsBySpaceId: this.evolvedMonumentsBySpaceId,
    });
  }

  computeTurfChains(state: GameState, playerId: string) {
    return computeTurfChains(toRaw(state.board), playerId);
  }

  getTurfChainMultiplier(size: number): number {
    return getTurfChainMultiplier(size, {
      headlineId: this.activeHeadline?.id ?? null, turfChainBonusAdd: this.metaBonuses.turfChainBonusAdd,
    });
  }

  refreshTurfChains(state: GameState): void {
    const human = this.getLocalPlayer(state);
    const chains = human ? computeTurfChains(toRaw(state.board), human.id) : { sizeBySpaceId: {}, edges: [] };
    // Replaced only when they changed: the board view redraws its chain lines on every replacement.
    if (sameChains(toRaw(this.turfChainSizeBySpaceId), chains.sizeBySpaceId)) return;
    this.turfChainSizeBySpaceId = chains.sizeBySpaceId;
    this.turfChainEdges = chains.edges;
  }

  private humanNetWorth(state: GameState): number {
    const human = this.getLocalPlayer(state);
    return human ? this.computePlayerNetWorth(state, human.id) : 0;
  }

  private raisePeak(value: number): void {
    if (value > this.peakNetWorth) {
      this.peakNetWorth = value;
      this.meta.recordPeakNetWorth?.(value);
    }
  }

  // ---- starting a run and launching acts ----------------------------------------------------------

  async startNewRun(state: GameState, options: StartRunOptions = {}): Promise<void> {
    state.timers.clearAll();
    cancelBotWork(state);
    toRaw(this).metaCache = null;
    this.seedRun(state, normalizeSeed(options.seed) ?? newRunSeed());
    const deck = getStarterDeck(options.deckId ?? DEFAULT_DECK_ID);
    this.starterDeckId = deck.id;
    this.playstyleMode = options.playstyleMode ?? this.playstyleMode ?? 'tactician';
    if (!PLAYSTYLES[this.playstyleMode]) this.playstyleMode = 'tactician';
    this.tableMode = options.tableMode ?? 'party_4';
    this.turnSpeed = this.playstyleMode === 'blitz' ? 2 : 1;
    this.campaignMode = options.campaignMode ?? 'world_tour_8';
    this.ascensionLevel = clampAscension(options.ascensionLevel ?? 0);
    this.heatModifiers = normalizeHeatIds(options.heat ?? []);
    this.dailyDate = options.dailyDate ?? null;
    this.isEndlessMode = false;
    const meta = this.metaBonuses;
    const startCash = Math.max(MIN_START_CASH, deck.cash + this.rulesTier.startCashDelta + meta.startingCashBonus);

    this.resetRunFields();
    toRaw(this).journal = markRaw([]);
    toRaw(this).journalFrom = 0;
    toRaw(this).journalBase = null;
    this.resumeNotice = null;
    this.active = true;
    this.phase = 'playing';
    this.actIndex = 0;
    this.totalCardsPlayed = 0;
    this.pranksTriggeredTotal = 0;
    this.sealsImbuedTotal = 0;
    this.cardsDestroyedThisRun = 0;
    this.reversedCardsPlayedTotal = 0;
    this.totalShopRerolls = 0;
    this.bossesBankrupted = 0;
    this.peakNetWorth = startCash;
    this.relics = [...deck.relics];
    if (meta.startingFreeRelicTier !== 'none' && this.relics.length < meta.maxRelicSlots) {
      const free = this.hooks(state).drawFreeRelic?.(this, meta.startingFreeRelicTier);
      if (free && !this.relics.includes(free)) this.relics.push(free);
    }
    this.discardsRemaining = this.maxDiscardsPerAct;
    this.fateNudgesRemaining = meta.fateNudgesPerAct;
    this.freeShopRerollsRemaining = meta.freeShopRerollsPerAct;
    this.clearActFields();
    this.lastSettlement = null;
    this.lastRunDustAwarded = 0;
    this.shopRerollCount = 0;
    this.meta.recordRunStart?.();
    for (const relic of this.relics) this.meta.recordDiscovered?.('relic', relic);

    const token = ++toRaw(this).startToken;
    await gameRulesStore.initialize();
    if (toRaw(this).startToken !== token) return;
    this.runDeck = deck.cards.map((id) => createRunCardInstance(id, deck.seals[id] as SealKind | undefined));
    await this.launchAct(state, 0, startCash);
  }

  /** Every per-run field back to its start value (nothing of a previous run carries over). */
  private resetRunFields(): void {
    this.activeHeadline = null;
    this.reversedToggledCount = 0;
    this.pendingStepDelta = 0;
    this.shopRelics = [];
    this.shopCards = [];
    this.shopRerollCount = 0;
    this.surrealWorld = null;
    this.discoveredThoughts = [];
    this.thoughtCabinetSlots = [];
    this.internalizedThoughts = [];
    this.lexicalCharges = 0;
    this.signsTwistedThisRun = 0;
    this.lastSettlement = null;
  }

  private clearActFields(): void {
    this.pendingStepDelta = 0;
    this.cardsPlayedThisAct = 0;
    this.hoveredLandingPreview = null;
    this.evolvedMonumentsBySpaceId = {};
    this.turfChainSizeBySpaceId = {};
    this.turfChainEdges = [];
    this.settlementPending = false;
  }

  async launchAct(state: GameState, index: number, cash: number, persist = true, headlineId: string | null = null): Promise<void> {
    const actIndex = this.isEndlessMode ? Math.max(0, Math.floor(index)) : Math.min(this.totalActs - 1, Math.max(0, Math.floor(index)));
    this.actIndex = actIndex;
    const act = getActDefinition(actIndex);
    const tier = this.rulesTier;
    const hooks = this.hooks(state);
    this.meta.recordActReached?.(act.actNumber);

    toRaw(this).metaCache = null;
    this.reseedStreams(state, `act/${actIndex}`);
    const previous = this.activeHeadline?.id ?? null;
    this.activeHeadline = hooks.pickHeadline?.(this, previous, headlineId) ?? null;

    this.turnsRemaining = heatTurns(Math.max(8, act.turns - tier.turnPenalty + relicBonus((id) => this.hasRelic(id), 'actTurns')),
      this.heatRules);
    this.discardsRemaining = this.maxDiscardsPerAct;
    this.fateNudgesRemaining = this.metaBonuses.fateNudgesPerAct;
    this.clearActFields();
    hooks.resetActModifiers?.(this);
    this.phase = 'playing';
    this.lastSettlement = null;

    cancelBotWork(state);
    state.resetForActLaunch(this.turnsRemaining + 10);
    state.gameMode = 'casual';
    state.cameraFollowPlayer = true;
    state.isGameStarted = false;
    const epoch = state.sessionEpoch;

    // Builds the board, lets the board view draw once, loads the engine and hands it board and mode.
    const flow = getTurnFlow(state);
    const ready = await GameLifecycle.initBoard(state, act.topologyId, flow?.bridge, flow?.awaitFirstFrame);
    if (!state.isCurrentSession(epoch)) return;
    if (!ready) {
      // No engine: the act still gets its board, so the screens show it (plays are refused later).
      state.currentTopologyId = act.topologyId;
      if (state.board.length === 0) state.boardStore.initBoard(act.topologyId);
      state.cameraSmoothPos = getSpacePosition('start', act.topologyId);
    }
    // The engine may have been created just now: its generators start from this act's label too.
    this.seedEngine(state, `act/${actIndex}`);

    state.players = buildSeats(state, {
      act, tier, cash, actIndex, tableMode: this.tableMode,
      humanName: this.meta.profileName?.() || this.texts(state).defaultHumanName(),
      firstActShields: this.starterDeckSpec.shields + this.metaBonuses.startingShieldBonus,
      hasRelic: (id) => this.hasRelic(id), runDeck: this.runDeck, random: this.random,
      pickText: hooks.pickText ?? ((_zh: string, en: string) => en),
    });
    placeBossLandmarks(state, act, tier);
    const bossCash = this.heatRules.bossCashMult;
    const boss = this.getBossPlayer(state);
    if (bossCash !== 1 && boss) boss.money = Math.round(boss.money * bossCash);

    const human = this.getLocalPlayer(state)!;
    this.drawCardsToHand(human, this.targetHandSize, state);
    for (const bot of this.getRivalPlayers(state)) this.drawCardsToHand(bot, BOT_HAND, state);

    state.isGameStarted = true;
    syncBoardToEngine(state);
    this.refreshTurfChains(state);
    this.actGoalBaseline = this.heatRules.earnedGoalShare > 0 ? Math.round(this.humanNetWorth(state) * this.heatRules.earnedGoalShare) : 0;
    hooks.initSurrealWorldForAct?.(state, this, act);
    this.raisePeak(this.humanNetWorth(state));
    this.meta.recordPeakNetWorth?.(this.peakNetWorth);
    this.markJournalBase(state, false);
    if (persist) this.persistMidRunSnapshot(state, false);

    flow?.turns.startPlayerTurn();
    this.logActStart(state, act);
    state.sync();
  }

  private logActStart(state: GameState, act: ActDefinition): void {
    const t = this.texts(state);
    const quota = formatRunMoney(this.quotaTarget);
    let msg = act.isEndless
      ? t.endlessActBegins(act.actNumber, act.cityNameZh, act.cityNameEn, quota, act.boss.nameZh, act.boss.nameEn)
      : t.actBegins(act.actNumber, this.totalActs, act.cityNameZh, act.cityNameEn, quota, act.boss.nameZh, act.boss.nameEn);
    const h = this.activeHeadline;
    if (h) msg += ` · 📰${h.icon ?? ''}${h.shortEn ?? h.id}`;
    state.addLog('log_system', { msg });
  }

  /** From the shop (or straight from an act victory): the next act on its own board. False otherwise. */
  proceedToNextAct(state: GameState): Promise<boolean> {
    if (!this.active || (this.phase !== 'shop' && this.phase !== 'act_victory')) return Promise.resolve(false);
    return this.journalInput(state, { k: 'next' }, async () => {
      const human = this.getLocalPlayer(state);
      await this.launchAct(state, this.actIndex + 1, Math.max(1500, Math.round((human?.money ?? 0) * this.heatRules.carryCashMult)));
      return true;
    });
  }

  /** After a run victory: endless mode, and the shop before endless act 9. */
  enterEndlessMode(state: GameState): boolean {
    if (!this.active || this.phase !== 'run_victory') return false;
    return this.journalInput(state, { k: 'endless' }, () => {
      this.isEndlessMode = true;
      this.actIndex = Math.max(this.actIndex, ACTS.length - 1);
      this.openShop(state);
      return true;
    });
  }

  // ---- hands --------------------------------------------------------------------------------------

  /** The seals a run-deck card carries now (the shop may have changed them). */
  refreshCardSeals(card: CardInstance): void {
    // Compared on the raw records (this runs for every hand card after every command); written through
    // `card` only when a seal differs.
    const current = toRaw(card);
    const source = toRaw(this.runDeck).find((c) => c.id === current.id);
    if (!source) return;
    const affix = source.prankAffix ?? null;
    const golden = source.goldenSeal ?? false;
    if (current.prankAffix !== affix) card.prankAffix = affix;
    if (current.goldenSeal !== golden) card.goldenSeal = golden;
  }

  /** A human hand rebuilt from an engine result: its cards get their run-deck seals back. */
  reconcileHumanHand(player: ClientPlayer): void {
    if (player.isBot || !this.active) return;
    const hand = player.hand;
    const count = toRaw(hand).length;
    for (let i = 0; i < count; i++) this.refreshCardSeals(hand[i]!);
  }

  /**
   * Draws up to `size` cards (at most 16 per call): an empty deck takes the shuffled discard pile, or for
   * the human a shuffled copy of the run-deck cards not in the hand.
   */
  drawCardsToHand(player: ClientPlayer, size: number = this.targetHandSize, state?: GameState): void {
    drawToHand(player, size, {
      runDeck: toRaw(this.runDeck), random: this.random, rng: state?.rng,
      onHumanDraw: (card) => {
        this.refreshCardSeals(card);
        this.meta.recordDiscovered?.('card', card.cardId);
      },
      onHumanReshuffle: () => {
        if (state) state.hooks.view.floatText?.(this.texts(state).deckReshuffled(), { playerId: player.id });
      },
    });
  }

  discardCardsFromHand(state: GameState, cardIds: readonly string[]): boolean {
    if (!this.isPlaying() || this.discardsRemaining <= 0) return false;
    const ids = [...cardIds].map(String).slice(0, 16);
    if (ids.length === 0) return false;
    return this.journalInput(state, { k: 'discard', cards: ids }, () => this.discardNow(state, ids));
  }

  private discardNow(state: GameState, cardIds: readonly string[]): boolean {
    const human = this.getLocalPlayer(state);
    if (!human) return false;
    const wanted = new Set(cardIds);
    const chosen = human.hand.filter((c) => wanted.has(c.id));
    if (chosen.length === 0) return false;
    human.hand = human.hand.filter((c) => !wanted.has(c.id));
    human.discardPile.push(...chosen);
    this.discardsRemaining -= 1;
    this.drawCardsToHand(human, this.targetHandSize, state);
    this.clearHoveredCardPreview();
    this.persistMidRunSnapshot(state, false);
    state.hooks.view.floatText?.(this.texts(state).discarded(chosen.length), { playerId: human.id });
    state.sync();
    return true;
  }

  // ---- fate nudges and the landing preview --------------------------------------------------------

  setPendingStepDelta(delta: number): boolean {
    const d = Math.sign(Math.trunc(Number(delta) || 0));
    if (d !== 0 && this.fateNudgesRemaining <= 0) return false;
    this.pendingStepDelta = d;
    return true;
  }

  consumePendingStepDelta(state?: GameState): number {
    const d = this.pendingStepDelta;
    this.pendingStepDelta = 0;
    if (d !== 0 && this.fateNudgesRemaining > 0) {
      this.fateNudgesRemaining -= 1;
      // Thoughts that pay for a nudge (the surreal layer) answer here.
      if (state) this.hooks(state).onFateNudgeUsed?.(state, this, this.getLocalPlayer(state), d);
    }
    return d;
  }

  computeLandingPreview(state: GameState, card: CardInstance, reversed: boolean, delta: number): LandingPreview | null {
    if (!this.isPlaying()) return null;
    const human = this.getLocalPlayer(state);
    if (!human) return null;
    // The engine quotes the very command the play would send; the raw records spare the proxies.
    const quote = quoteFor(state, human.id, buildPlayCommand(card.id, delta, reversed));
    return computeLandingPreview({ board: toRaw(state.board), player: toRaw(human), localizeSpaceName: state.hooks.view.localizeSpaceName,
      text: state.hooks.view.text, quote },
      card, reversed, delta);
  }

  setHoveredCardPreview(state: GameState, card: CardInstance, reversed = false, stepDelta: number = this.pendingStepDelta): void {
    const d = Math.sign(Math.trunc(Number(stepDelta) || 0));
    this.hoveredLandingPreview = this.computeLandingPreview(state, card, reversed, d);
  }

  clearHoveredCardPreview(): void {
    this.hoveredLandingPreview = null;
  }

  noteReversedToggle(): void {
    this.reversedToggledCount += 1;
  }

  toggleTurnSpeed(): 1 | 2 {
    this.turnSpeed = this.turnSpeed === 2 ? 1 : 2;
    return this.turnSpeed;
  }

  // ---- hooks of the turn flow and the interactions ------------------------------------------------

  /** False while a settlement is pending or no act is being played: the rules stay still then. */
  rulesActive(): boolean {
    return this.isPlaying();
  }

  /** Turn accounting of a human card play, then the scoring rules, then the victory check. */
  onCardPlayed(state: GameState, player: ClientPlayer, card: CardInstance, reversed: boolean, path: string[]): void {
    if (!this.isPlaying() || player.isBot) return;
    player.energy = 999;
    player.maxEnergy = 999;
    this.cardsPlayedThisAct += 1;
    this.totalCardsPlayed += 1;
    if (reversed) this.reversedCardsPlayedTotal += 1;
    this.turnsRemaining = Math.max(0, this.turnsRemaining - 1);
    this.meta.recordDiscovered?.('card', card.cardId);
    this.hooks(state).onCardPlayed?.(state, this, player, card, reversed, path);
    this.updatePeakAndCheckVictory(state);
  }

  onCrossroadsChosen(state: GameState, player: ClientPlayer): void {
    if (!this.isPlaying() || player.isBot) return;
    this.hooks(state).onCrossroadsChosen?.(state, this, player);
  }

  onPropertyInvested(state: GameState, player: ClientPlayer, spaceId: string, amount: number): void {
    if (!this.isPlaying() || player.isBot) return;
    this.hooks(state).onPropertyInvested?.(state, this, player, spaceId, amount);
  }

  onCashPayout(state: GameState, player: ClientPlayer, amount: number): void {
    if (!this.isPlaying() || player.isBot) return;
    this.hooks(state).onCashPayout?.(state, this, player, amount);
  }

  onTollOrTaxPaid(state: GameState, player: ClientPlayer): void {
    if (!this.isPlaying() || player.isBot) return;
    this.hooks(state).onTollOrTaxPaid?.(state, this, player);
  }

  onRivalLandedOnProperty(state: GameState, bot: ClientPlayer, spaceId: string): void {
    if (!this.isPlaying() || !bot.isBot) return;
    this.hooks(state).onRivalLandedOnProperty?.(state, this, bot, spaceId);
    this.updatePeakAndCheckVictory(state);
  }

  onBotMoveCompleted(state: GameState, bot: ClientPlayer, departureSpaceId: string): void {
    if (!this.isPlaying()) return;
    this.hooks(state).onBotMoveCompleted?.(state, this, bot, departureSpaceId);
  }

  /** A prank went off (seal, trap or bot prank): counted for the run's dust, then the rules react. */
  notePrankExecuted(state: GameState, player: ClientPlayer, kind: string): void {
    if (!this.isPlaying()) return;
    if (!player.isBot) this.pranksTriggeredTotal += 1;
    this.hooks(state).onPrankExecuted?.(state, this, player, kind);
    this.updatePeakAndCheckVictory(state);
  }

  /** The human's token passed the start space. */
  onPassStart(state: GameState, player: ClientPlayer): void {
    if (!this.isPlaying() || player.isBot) return;
    this.hooks(state).onPassStart?.(state, this, player);
  }

  /** The hook-surface entries the run answers (`createGame` registers them). */
  hookEntries(): Partial<GameHooks> {
    return {
      activeRun: () => (this.active ? this : null),
      runPhase: () => this.phase,
      rulesActive: () => this.rulesActive(),
      turnSpeed: () => this.turnSpeed,
      drawHumanHand: (s, p) => this.drawCardsToHand(p, this.targetHandSize, s),
      drawBotHand: (s, bot) => this.drawCardsToHand(bot, BOT_HAND, s),
      refreshCardSeals: (_s, _p, card) => this.refreshCardSeals(card),
      reconcileHandPrankAffixes: (_s, p) => this.reconcileHumanHand(p),
      stepDeltaFor: (s, p) => (p.isBot
        ? (this.rulesActive() ? s.hooks.view.botStepDelta?.(s, this, p) ?? 0 : 0)
        : this.fateNudgesRemaining > 0 ? this.pendingStepDelta : 0),
      onStepDeltaUsed: (s, p) => {
        if (p.isBot) s.hooks.view.onBotStepDeltaUsed?.(s, this, p);
        else this.consumePendingStepDelta(s);
      },
      landingPreviewPath: (s, _p, card, reversed, delta) => this.computeLandingPreview(s, card, reversed, delta)?.path ?? null,
      clearHoverPreview: () => this.clearHoveredCardPreview(),
      onHumanCardPlayed: (s, p, card, reversed, path) => this.onCardPlayed(s, p, card, reversed, path),
      onHumanTurnStart: (s) => this.onHumanTurnStart(s),
      onLocalActionSettled: (s) => this.onLocalActionSettled(s),
      updatePeakAndCheckVictory: (s) => this.updatePeakAndCheckVictory(s),
      journalInput: (s, entry, perform) => this.journalInput(s, entry, perform),
    };
  }

  // ---- win and loss checks ------------------------------------------------------------------------

  updatePeakAndCheckVictory(state: GameState): void {
    if (!this.isPlaying()) return;
    this.refreshTurfChains(state);
    this.raisePeak(this.humanNetWorth(state));
    const boss = this.getBossPlayer(state);
    if (boss && boss.money <= 0 && this.cardsPlayedThisAct >= 1) this.settleAct(state, 'boss_ko');
  }

  /** True when the act was settled (the human's turn does not start then). */
  onHumanTurnStart(state: GameState): boolean {
    if (!this.isPlaying()) return this.active && this.phase !== 'playing';
    this.updatePeakAndCheckVictory(state);
    if (!this.isPlaying()) return true;
    if (this.turnsRemaining > 0) return false;
    this.settleAct(state, this.actGoalReached(state) ? 'quota_met' : 'out_of_turns');
    return true;
  }

  /** Called at every settle point; true when the act is (or has just been) settled. */
  onLocalActionSettled(state: GameState): boolean {
    if (!this.isPlaying()) return this.active && this.phase !== 'playing';
    const human = this.getLocalPlayer(state);
    if (!human) return false;
    const q = state.actionQueue;
    if (state.getPlayerPendingAction(human.id) || q.activeVisualPrompt) return false;
    if (q.activeMoveByPlayer[human.id]) return false;
    if (q.queue.some((a) => a.playerId === human.id && (a.type === 'MOVE' || a.type === 'PROMPT' || a.type === 'RESOLVE_SPACE'))) {
      return false;
    }
    this.updatePeakAndCheckVictory(state);
    if (!this.isPlaying()) return true;
    if (this.turnsRemaining > 0) return false;
    if (this.actGoalReached(state)) {
      this.settleAct(state, 'quota_met');
      return true;
    }
    const humanActedNow = state.currentPlayer?.id === human.id && state.hasActedThisTurn;
    if (!humanActedNow || state.players.length === 1) {
      this.settleAct(state, 'out_of_turns');
      return true;
    }
    return false;
  }

  cashOutActEarly(state: GameState): boolean {
    if (!this.isPlaying() || !this.actGoalReached(state)) return false;
    return this.journalInput(state, { k: 'cashOut' }, () => {
      this.settleAct(state, 'quota_met');
      return true;
    });
  }

  // ---- settlement ---------------------------------------------------------------------------------

  settleAct(state: GameState, reason: SettleReason): ActSettlement | null {
    if (this.settlementPending || !this.active) return null;
    this.settlementPending = true;
    cancelBotWork(state);
    state.timers.clearPrefix('bot_');

    const act = this.currentAct;
    const meta = this.metaBonuses;
    const netWorth = this.humanNetWorth(state);
    this.raisePeak(netWorth);

    const turnsLeft = this.turnsRemaining;
    const figures = settlementFigures({
      act, reason, turnsLeft, hasRelic: (id) => this.hasRelic(id),
      clearBonusMult: meta.clearBonusMult * this.heatRules.clearBonusMult,
    });
    const { won, ko, bonusCash, speedBonusCash: speedBonus } = figures;

    if (ko) {
      this.bossesBankrupted += 1;
      this.meta.recordBossBankrupted?.();
    }
    const human = this.getLocalPlayer(state);
    if (won) {
      this.meta.recordActCleared?.(act.actNumber, act.cityNameEn);
      this.meta.unlockAchievement?.('first_act_clear');
      if (act.actNumber >= 3) this.meta.unlockAchievement?.('demo_clear');
      if (turnsLeft >= 5) this.meta.unlockAchievement?.('speed_runner');
      if (human) human.money = (this.heatRules.keepCashAtClear ? human.money : Math.max(human.money, netWorth)) + bonusCash + speedBonus;
      this.raisePeak(this.humanNetWorth(state));
    }

    const lastAct = !this.isEndlessMode && this.actIndex >= this.totalActs - 1;
    const runEnds = !won || lastAct;
    const dust = runEnds
      ? runDust({
        actNumber: act.actNumber, bossesBankrupted: this.bossesBankrupted, pranksTriggeredTotal: this.pranksTriggeredTotal,
        peakNetWorth: this.peakNetWorth, victory: won, campaignMode: this.campaignMode, ascensionLevel: this.ascensionLevel,
        arcanaDustYieldMult: meta.arcanaDustYieldMult,
      })
      : actDust(act.actNumber, meta.arcanaDustYieldMult);
    this.meta.grantDust?.(dust);
    if (runEnds) this.lastRunDustAwarded = dust;

    const boss = this.getBossPlayer(state);
    const settlement: ActSettlement = {
      actNumber: act.actNumber, cityNameZh: act.cityNameZh, cityNameEn: act.cityNameEn, reason, netWorth,
      quotaTarget: this.quotaTarget, bonusCash, speedBonusCash: speedBonus, turnsLeft,
      bossName: boss?.name ?? act.boss.nameEn, dustAwarded: dust,
    };
    this.lastSettlement = settlement;
    state.clearAllPendingActions();
    state.actionQueue.clear();

    if (won && lastAct) {
      this.phase = 'run_victory';
      this.meta.recordRunVictory?.(this.starterDeckId, this.ascensionLevel, this.campaignMode);
      if (this.heat > 0) this.meta.recordHeatVictory?.(this.starterDeckId, this.heat);
      this.deleteSavedRun();
    } else if (won) {
      this.phase = 'act_victory';
      this.markJournalBase(state, true);
      this.persistMidRunSnapshot(state, true);
    } else {
      this.phase = 'run_defeat';
      this.deleteSavedRun();
    }
    this.hooks(state).onActSettled?.(state, this, settlement);
    state.sync();
    return settlement;
  }

  // ---- the shop -----------------------------------------------------------------------------------

  getShopPrice(base: number): number { return shopPrice(base, this.priceContext()); }
  getRerollCost(): number { return rerollCost(this.priceContext(), this.freeShopRerollsRemaining); }
  getSealCost(): number { return this.getShopPrice(SEAL_BASE); }
  getDestroyCost(): number { return this.getShopPrice(DESTROY_BASE); }
  getAwakenCost(): number { return awakenCost(this.priceContext()); }
  getLexicalChargeCost(): number { return this.getShopPrice(LEXICAL_CHARGE_BASE); }

  /** After an act victory: rerolls reset, the meta's free rerolls granted, fresh offers, phase `shop`. */
  openBlackMarket(state: GameState): boolean {
    if (!this.active || (this.phase !== 'act_victory' && this.phase !== 'run_victory' && this.phase !== 'shop')) return false;
    return this.journalInput(state, { k: 'market' }, () => this.openShop(state));
  }

  private openShop(state: GameState): boolean {
    if (!this.active || (this.phase !== 'act_victory' && this.phase !== 'run_victory' && this.phase !== 'shop')) return false;
    toRaw(this).metaCache = null;
    this.reseedStreams(state, `shop/${this.actIndex}`);
    this.shopRerollCount = 0;
    this.freeShopRerollsRemaining = this.metaBonuses.freeShopRerollsPerAct;
    this.relicCatalogSource = state.hooks.view.relicCatalog ?? null;
    this.rollShopOffers();
    this.phase = 'shop';
    this.markJournalBase(state, true);
    this.afterShopAction(state);
    return true;
  }

  private relicCatalogSource: (() => readonly import('../hooks/GameHooks').RelicShopInfo[]) | null = null;

  private relicInfo(id: string) {
    return this.relicCatalogSource?.().find((r) => r.id === id) ?? null;
  }

  rollShopOffers(): void {
    const context = {
      ...this.priceContext(), random: this.random, actIndex: this.actIndex, owned: this.relics,
      catalog: this.relicCatalogSource?.() ?? [], stamp: this.actIndex * 10000 + this.shopRerollCount,
    };
    this.shopRelics = rollRelicOffers(context);
    this.shopCards = rollCardOffers(context);
  }

  private inShop(): boolean {
    return this.active && this.phase === 'shop';
  }

  /** The human's purse and the relic catalogue, for the shop's actions. */
  private till(state: GameState): Till {
    return {
      pay: (cost) => {
        const human = this.getLocalPlayer(state);
        if (!human || !(human.money >= cost)) return false;
        human.money -= cost;
        return true;
      },
      credit: (cash) => {
        const human = this.getLocalPlayer(state);
        if (human) human.money += cash;
      },
      relicInfo: (id) => this.relicInfo(id),
    };
  }

  /** Runs one shop action while the shop is open; a change is saved and synced. */
  private shopAction<T>(state: GameState, refused: T, act: (till: Till) => T, entry?: JournalEntry): T {
    if (!this.inShop()) return refused;
    const perform = () => {
      const result = act(this.till(state));
      if (result !== refused) {
        this.persistMidRunSnapshot(state, true);
        state.sync();
      }
      return result;
    };
    return entry ? this.journalInput(state, entry, perform, (r) => r !== refused) : perform();
  }

  private afterShopAction(state: GameState): void {
    this.persistMidRunSnapshot(state, true);
    state.sync();
  }

  rerollShop(state: GameState): boolean {
    return this.shopAction(state, false, (till) => shopActions.rerollShop(this, till), { k: 'reroll' });
  }

  buyRelic(state: GameState, relicId: string): boolean {
    return this.shopAction(state, false, (till) => shopActions.buyRelic(this, till, relicId), { k: 'buyRelic', id: String(relicId) });
  }

  /** Sells an owned relic for half its base price (300 when unknown); 0 when it is not owned. */
  sellRelic(state: GameState, relicId: string): number {
    return this.shopAction(state, 0, (till) => shopActions.sellRelic(this, till, relicId), { k: 'sellRelic', id: String(relicId) });
  }

  buyCard(state: GameState, offerId: string): boolean {
    return this.shopAction(state, false, (till) => shopActions.buyCard(this, till, offerId), { k: 'buyCard', offer: String(offerId) });
  }

  enchantCardInDeck(state: GameState, cardInstanceId: string, seal: SealKind): boolean {
    return this.shopAction(state, false, (till) => shopActions.enchantCardInDeck(this, till, cardInstanceId, seal),
      { k: 'seal', card: String(cardInstanceId), seal: String(seal) });
  }

  destroyCardInDeck(state: GameState, cardInstanceId: string): boolean {
    return this.shopAction(state, false, (till) => shopActions.destroyCardInDeck(this, till, cardInstanceId), { k: 'destroy', card: String(cardInstanceId) });
  }

  /** Turns a suit card into a major (same instance id and prank seal); null when refused. */
  awakenMinorCardInDeck(state: GameState, cardInstanceId: string): CardInstance | null {
    return this.shopAction<CardInstance | null>(state, null,
      (till) => shopActions.awakenMinorCardInDeck(this, till, cardInstanceId), { k: 'awaken', card: String(cardInstanceId) });
  }

  // ---- saves --------------------------------------------------------------------------------------

  buildMidRunSnapshot(state: GameState, inShop: boolean): MidRunSnapshot {
    const human = this.getLocalPlayer(state);
    return {
      version: RUN_SNAPSHOT_VERSION, savedAt: this.now(), seed: this.seed || null, campaignMode: this.campaignMode,
      playstyleMode: this.playstyleMode, tableMode: this.tableMode, endlessMode: this.isEndlessMode,
      activeHeadlineId: this.activeHeadline?.id ?? null, deckId: this.starterDeckId, ascensionLevel: this.ascensionLevel,
      actIndex: this.actIndex, inBlackMarket: inShop, cash: human ? Math.round(human.money) : 1500,
      relics: [...this.relics], runDeck: this.runDeck.map(snapshotCard),
      totalCardsPlayed: this.totalCardsPlayed, pranksTriggeredTotal: this.pranksTriggeredTotal,
      bossesBankrupted: this.bossesBankrupted, sealsImbuedTotal: this.sealsImbuedTotal,
      cardsDestroyedThisRun: this.cardsDestroyedThisRun, totalShopRerolls: this.totalShopRerolls,
      peakNetWorth: this.peakNetWorth, discoveredThoughts: [...this.discoveredThoughts],
      thoughtCabinetSlots: JSON.parse(JSON.stringify(this.thoughtCabinetSlots)) as unknown[],
      internalizedThoughts: [...this.internalizedThoughts], lexicalCharges: this.lexicalCharges,
      signsTwistedThisRun: this.signsTwistedThisRun,
      ...(this.heatModifiers.length > 0 ? { heatModifiers: [...this.heatModifiers] } : {}),
      ...(this.dailyDate ? { dailyDate: this.dailyDate } : {}),
    };
  }

  persistMidRunSnapshot(state: GameState, inShop: boolean): void {
    toRaw(this).persistCount += 1;
    try {
      const snapshot = this.buildMidRunSnapshot(state, inShop);
      const raw = toRaw(this);
      if (raw.journalBase) {
        // The summary above is what the menu shows; the base and the decisions since are what a resume replays.
        snapshot.journal = { v: JOURNAL_VERSION, from: raw.journalFrom, entries: raw.journal, base: raw.journalBase };
      }
      if (this.saves) this.saves.save(snapshot);
      else this.meta.saveRunSnapshot?.(snapshot);
    } catch (error) {
      console.warn('[RoguelikeRun] snapshot failed:', error);
    }
  }

  private deleteSavedRun(): void {
    try {
      if (this.saves) this.saves.clear();
      this.meta.deleteSavedRun?.();
    } catch (error) {
      console.warn('[RoguelikeRun] deleting the saved run failed:', error);
    }
  }

  /** The stored snapshot when there is a usable one. */
  loadSavedRun(): MidRunSnapshot | null {
    try {
      return readSnapshot(this.saves ? this.saves.load() : this.meta.loadSavedRun?.() ?? null);
    } catch (error) {
      console.warn('[RoguelikeRun] reading the saved run failed:', error);
      return null;
    }
  }

  /**
   * Restores the saved run exactly where it was left: the act (or shop visit) is rebuilt from its start and
   * the decisions made since are replayed at full speed. A damaged journal restarts the act (or shop visit)
   * from its start with a notice; false without a usable snapshot.
   */
  async resumeSavedRun(state: GameState, options: ReplayOptions = {}): Promise<boolean> {
    const saved = this.loadSavedRun();
    if (!saved) return false;
    const plan = resumePlan(saved);
    const t0 = this.now();
    await this.restoreFrom(state, plan.base, plan.before);
    const t1 = this.now();
    toRaw(this).lastResumeTimings = markRaw({ rebuildMs: t1 - t0, replayMs: 0, decisions: plan.replay.length });
    this.resumeNotice = null;
    if (plan.problem) {
      console.warn('[RoguelikeRun] saved journal refused:', plan.problem);
      this.announceRestart(state);
    }
    if (plan.replay.length === 0) return true;
    this.replaying = true;
    let result;
    try {
      result = await replayEntries(state, this, plan.replay, options);
    } finally {
      this.replaying = false;
    }
    toRaw(this).lastResumeTimings = markRaw({ rebuildMs: t1 - t0, replayMs: this.now() - t1, decisions: plan.replay.length });
    if (result.error === null) return true;
    // The decisions do not fit this table: back to the start of the act (or shop visit), nothing else lost.
    console.warn('[RoguelikeRun] journal replay stopped:', result.error);
    await this.restoreFrom(state, plan.base, plan.before);
    this.announceRestart(state);
    this.persistMidRunSnapshot(state, this.phase !== 'playing');
    return true;
  }

  private announceRestart(state: GameState): void {
    const text = this.texts(state).resumeRestarted();
    this.resumeNotice = text;
    state.addLog('log_system', { msg: text });
    this.hooks(state).floatText?.(text);
  }

  /** Sets the run's fields from a base record and launches its act (or reopens its shop). */
  private async restoreFrom(state: GameState, saved: MidRunSnapshot, before: JournalEntry[]): Promise<void> {
    state.timers.clearAll();
    cancelBotWork(state);
    toRaw(this).metaCache = null;
    this.resetRunFields();
    this.seedRun(state, normalizeSeed(saved.seed) ?? newRunSeed());
    this.campaignMode = saved.campaignMode === 'demo_3' ? 'demo_3' : 'world_tour_8';
    this.playstyleMode = PLAYSTYLES[saved.playstyleMode as PlaystyleMode] ? saved.playstyleMode as PlaystyleMode : 'tactician';
    this.tableMode = saved.tableMode === 'duel_1v1' ? 'duel_1v1' : 'party_4';
    this.turnSpeed = this.playstyleMode === 'blitz' ? 2 : 1;
    this.isEndlessMode = saved.endlessMode;
    this.starterDeckId = getStarterDeck(saved.deckId).id;
    this.ascensionLevel = clampAscension(saved.ascensionLevel);
    this.heatModifiers = normalizeHeatIds(saved.heatModifiers as unknown[] | undefined);
    this.dailyDate = typeof saved.dailyDate === 'string' ? saved.dailyDate : null;
    this.relics = [...saved.relics];
    this.totalCardsPlayed = saved.totalCardsPlayed;
    this.pranksTriggeredTotal = saved.pranksTriggeredTotal;
    this.bossesBankrupted = saved.bossesBankrupted;
    this.sealsImbuedTotal = saved.sealsImbuedTotal;
    this.cardsDestroyedThisRun = saved.cardsDestroyedThisRun;
    this.totalShopRerolls = saved.totalShopRerolls;
    this.reversedCardsPlayedTotal = 0;
    this.peakNetWorth = saved.peakNetWorth;
    this.discoveredThoughts = [...saved.discoveredThoughts];
    this.thoughtCabinetSlots = JSON.parse(JSON.stringify(saved.thoughtCabinetSlots)) as unknown[];
    this.internalizedThoughts = [...saved.internalizedThoughts];
    this.lexicalCharges = saved.lexicalCharges;
    this.signsTwistedThisRun = saved.signsTwistedThisRun;
    this.lastRunDustAwarded = 0;
    const raw = toRaw(this);
    raw.journal = markRaw([...before]);
    raw.journalFrom = before.length;
    raw.journalBase = null;
    this.active = true;
    this.phase = 'playing';
    const token = ++raw.startToken;
    await gameRulesStore.initialize();
    if (raw.startToken !== token) return;
    this.runDeck = saved.runDeck.map((c) => {
      const card = createRunCardInstance(c.cardId, null, c.id || undefined);
      card.prankAffix = c.prankAffix ?? null;
      card.goldenSeal = c.goldenSeal === true;
      return card;
    });
    this.activeHeadline = null;
    await this.launchAct(state, saved.actIndex, saved.cash, false, saved.activeHeadlineId);
    if (saved.inBlackMarket) {
      // The act was won already: back to its shop with the saved cash, not into its board.
      this.settlementPending = true;
      cancelBotWork(state);
      state.clearAllPendingActions();
      state.actionQueue.clear();
      this.phase = 'act_victory';
      const last = raw.journal[raw.journal.length - 1];
      // Saved at the act's outcome: the way into the shop is part of the run's decisions.
      if (last?.k !== 'market' && last?.k !== 'endless') raw.journal.push({ k: 'market' });
      this.openShop(state);
    }
  }
}

/** What a resume does with a saved record: the base to rebuild, the decisions kept before it and those to replay. */
export interface ResumePlan {
  base: MidRunSnapshot;
  before: JournalEntry[];
  replay: JournalEntry[];
  /** Why the journal was refused (the act then restarts from its base); null when it was usable or absent. */
  problem: string | null;
}

export function resumePlan(saved: MidRunSnapshot): ResumePlan {
  const journal = saved.journal as (Record<string, unknown> & { base?: unknown }) | undefined;
  // A record from before journals: its act restarts, as it always did.
  if (journal === undefined) return { base: saved, before: [], replay: [], problem: null };
  const base = readSnapshot(journal && typeof journal === 'object' ? journal.base : null);
  try {
    if (!base) throw new JournalError('journal: its starting point is unreadable');
    // A summary that names another run or act than its journal was changed by hand: the summary counts.
    if (base.seed !== saved.seed || base.actIndex !== saved.actIndex || base.campaignMode !== saved.campaignMode) {
      return { base: saved, before: [], replay: [], problem: 'journal: it belongs to another act' };
    }
    const record = readJournal(journal);
    return { base, before: record.entries.slice(0, record.from), replay: record.entries.slice(record.from), problem: null };
  } catch (error) {
    const problem = error instanceof JournalError ? error.message : String(error);
    return { base: base ?? saved, before: [], replay: [], problem };
  }
}

function sameChains(a: Record<string, number>, b: Record<string, number>): boolean {
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((k) => a[k] === b[k]);
}

/** A reactive run store (the screens read its fields). */
export function createRoguelikeRunState(options: RunOptions = {}): RoguelikeRunStore {
  return reactive(new RoguelikeRunStore(options)) as RoguelikeRunStore;
}
