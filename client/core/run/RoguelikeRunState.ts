// The run store: acts, seats, hands, turn accounting by cards played, the win and loss checks and the
// act settlement. Relics, headlines, boss traits, the surreal layer and pranks plug in through
// `RunExtensions` and do nothing while none is registered.
import { markRaw, reactive, toRaw } from 'vue';
import { getSpacePosition } from '../board/topologies';
import type { Space } from '../board/types';
import { computeNetWorth } from '../economy/netWorth';
import { computeTurfChains, getTurfChainMultiplier, type TurfChainEdge } from '../economy/turfChains';
import { syncBoardToEngine } from '../engine';
import { recomputeProperties } from '../engine/merge';
import { CardCatalog, newCardInstanceId } from '../state/CardCatalog';
import type { GameState } from '../state/GameState';
import { gameRulesStore } from '../state/gameRulesStore';
import { createSeat } from '../state/PlayerStore';
import type { CardInstance, ClientPlayer } from '../state/types';
import { cancelBotWork, getTurnFlow } from '../turn/TurnFlow';
import { type ActDefinition, ACTS, BOSS_ID, getActDefinition } from './data/acts';
import { type AscensionTier, clampAscension, getAscensionTier } from './data/ascension';
import { DEFAULT_DECK_ID, getStarterDeck, type SealKind, type StarterDeckSpec } from './data/decks';
import { PLAYSTYLES, type PlaystyleMode, SIDE_RIVALS } from './data/rivals';
import { computeLandingPreview, type LandingPreview } from './landingPreview';
import { computeMetaBonuses, type MetaBonuses, type RunMetaPort } from './meta';
import { copyCard, createRunCardInstance, shuffleInPlace } from './runCards';
import { formatRunMoney, runTexts } from './texts';

export type RunPhase = 'inactive' | 'playing' | 'shop' | 'act_victory' | 'run_victory' | 'run_defeat';
export type CampaignMode = 'world_tour_8' | 'demo_3';
export type TableMode = 'party_4' | 'duel_1v1';
export type SettleReason = 'quota_met' | 'boss_ko' | 'out_of_turns';

export interface StartRunOptions {
  deckId?: string;
  playstyleMode?: PlaystyleMode;
  tableMode?: TableMode;
  campaignMode?: CampaignMode;
  ascensionLevel?: number;
}

export interface ActiveHeadline {
  id: string;
  icon?: string;
  shortEn?: string;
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

/**
 * Where relics, headlines, boss traits (card-play scoring), the surreal layer and pranks plug in.
 * Every entry is optional; with none registered the run is the plain act backbone.
 */
export interface RunExtensions {
  /** The act's headline (a requested one when valid); null for none. */
  pickHeadline?(run: RoguelikeRunStore, previousId: string | null, requestedId: string | null): ActiveHeadline | null;
  /** Clears per-act multipliers and combo state at an act launch. */
  resetActModifiers?(run: RoguelikeRunStore): void;
  /** A starting relic drawn for the meta tier, or null. */
  drawFreeRelic?(run: RoguelikeRunStore, tier: 'any' | 'rare_plus'): string | null;
  /** Scoring of a human card play after the turn accounting (relics, combos, boss trait, surreal shock). */
  onCardPlayed?(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, card: CardInstance, reversed: boolean,
    path: string[]): void;
  onCrossroadsChosen?(state: GameState, run: RoguelikeRunStore, player: ClientPlayer): void;
  onPropertyInvested?(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, spaceId: string, amount: number): void;
  onCashPayout?(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, amount: number): void;
  onRivalLandedOnProperty?(state: GameState, run: RoguelikeRunStore, bot: ClientPlayer, spaceId: string): void;
  onBotMoveCompleted?(state: GameState, run: RoguelikeRunStore, bot: ClientPlayer, departureSpaceId: string): void;
  /** A bot's shortened stride (−2) or 0. */
  botStepDelta?(state: GameState, run: RoguelikeRunStore, bot: ClientPlayer): number;
  onBotStepDeltaUsed?(state: GameState, run: RoguelikeRunStore, bot: ClientPlayer): void;
  initSurrealWorldForAct?(state: GameState, run: RoguelikeRunStore, act: ActDefinition): void;
  /** Presentation after a settlement (coin showers, sounds). */
  onActSettled?(state: GameState, run: RoguelikeRunStore, settlement: ActSettlement): void;
}

export interface RunOptions {
  meta?: RunMetaPort;
  extensions?: RunExtensions;
  /** Source of the run's shuffles (unseeded by default). */
  random?: () => number;
}

const BOSS_DECK = ['wands_2', 'wands_3', 'wands_4', 'cups_3', 'pentacles_4', 'swords_3'];
const RIVAL_PLAIN_CARDS = ['pentacles_3', 'swords_4', 'wands_4', 'cups_2'];
const MAX_DRAWS_PER_CALL = 16;
const BOT_HAND = 3;
const SIDE_RIVAL_SHIELDS = 1;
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
  pendingMonumentEvolution: string | null = null;
  lastRunDustAwarded = 0;
  shopRerollCount = 0;
  lastSettlement: ActSettlement | null = null;
  settlementPending = false;
  showDeckViewer = false;
  showRunSetup = false;
  showAchievements = false;
  showThoughtCabinet = false;

  readonly meta: RunMetaPort;
  readonly extensions: RunExtensions;
  readonly random: () => number;

  constructor(options: RunOptions = {}) {
    this.meta = markRaw(options.meta ?? {});
    this.extensions = markRaw(options.extensions ?? {});
    this.random = options.random ?? Math.random;
  }

  // ---- derived values ---------------------------------------------------------------------------

  get totalActs(): number { return this.campaignMode === 'demo_3' ? 3 : ACTS.length; }
  get currentAct(): ActDefinition { return getActDefinition(this.actIndex); }
  get nextAct(): ActDefinition { return getActDefinition(this.actIndex + 1); }
  get ascensionTier(): AscensionTier { return getAscensionTier(this.ascensionLevel); }
  get starterDeckSpec(): StarterDeckSpec { return getStarterDeck(this.starterDeckId); }
  get metaBonuses(): MetaBonuses { return this.meta.metaBonuses?.() ?? computeMetaBonuses(); }
  get maxRelicSlots(): number { return this.metaBonuses.maxRelicSlots; }
  get quotaTarget(): number { return Math.round(this.currentAct.quota * this.ascensionTier.quotaMult); }

  get targetHandSize(): number {
    const style = PLAYSTYLES[this.playstyleMode] ?? PLAYSTYLES.tactician;
    const extra = this.metaBonuses.extraHandSize;
    const wanted = style.baseHand + this.starterDeckSpec.extraHand + extra
      + (this.hasRelic('arcana_catalyst') ? 1 : 0) + (this.hasRelic('deck_alchemist') ? 1 : 0);
    return Math.min(style.maxHand + extra, Math.max(3, wanted));
  }

  get maxDiscardsPerAct(): number {
    const style = PLAYSTYLES[this.playstyleMode] ?? PLAYSTYLES.tactician;
    return style.discards + (this.hasRelic('deck_alchemist') ? 1 : 0)
      + (this.activeHeadline?.id === 'midnight_tarot_craze' ? 1 : 0) + this.metaBonuses.extraDiscardsPerAct;
  }

  hasRelic(id: string): boolean {
    return this.relics.includes(id);
  }

  private isPlaying(): boolean {
    return this.active && this.phase === 'playing' && !this.settlementPending;
  }

  private texts(state: GameState) {
    return runTexts(state.delegates.pickText);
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
    const deck = getStarterDeck(options.deckId ?? DEFAULT_DECK_ID);
    this.starterDeckId = deck.id;
    this.playstyleMode = options.playstyleMode ?? this.playstyleMode ?? 'tactician';
    if (!PLAYSTYLES[this.playstyleMode]) this.playstyleMode = 'tactician';
    this.tableMode = options.tableMode ?? 'party_4';
    this.turnSpeed = this.playstyleMode === 'blitz' ? 2 : 1;
    this.campaignMode = options.campaignMode ?? 'world_tour_8';
    this.ascensionLevel = clampAscension(options.ascensionLevel ?? 0);
    this.isEndlessMode = false;
    const meta = this.metaBonuses;
    const startCash = Math.max(MIN_START_CASH, deck.cash + this.ascensionTier.startCashDelta + meta.startingCashBonus);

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
      const free = this.extensions.drawFreeRelic?.(this, meta.startingFreeRelicTier);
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

    await gameRulesStore.initialize();
    this.runDeck = deck.cards.map((id) => createRunCardInstance(id, deck.seals[id] as SealKind | undefined));
    await this.launchAct(state, 0, startCash);
  }

  private clearActFields(): void {
    this.pendingStepDelta = 0;
    this.cardsPlayedThisAct = 0;
    this.hoveredLandingPreview = null;
    this.evolvedMonumentsBySpaceId = {};
    this.pendingMonumentEvolution = null;
    this.turfChainSizeBySpaceId = {};
    this.turfChainEdges = [];
    this.settlementPending = false;
  }

  async launchAct(state: GameState, index: number, cash: number, persist = true, headlineId: string | null = null): Promise<void> {
    const actIndex = this.isEndlessMode ? Math.max(0, Math.floor(index)) : Math.min(this.totalActs - 1, Math.max(0, Math.floor(index)));
    this.actIndex = actIndex;
    const act = getActDefinition(actIndex);
    const tier = this.ascensionTier;
    this.meta.recordActReached?.(act.actNumber);

    const previous = this.activeHeadline?.id ?? null;
    this.activeHeadline = this.extensions.pickHeadline?.(this, previous, headlineId) ?? null;

    this.turnsRemaining = Math.max(8, act.turns - tier.turnPenalty + (this.hasRelic('time_turner_watch') ? 3 : 0));
    this.discardsRemaining = this.maxDiscardsPerAct;
    this.fateNudgesRemaining = this.metaBonuses.fateNudgesPerAct;
    this.clearActFields();
    this.extensions.resetActModifiers?.(this);
    this.phase = 'playing';
    this.lastSettlement = null;

    cancelBotWork(state);
    state.resetForActLaunch(this.turnsRemaining + 10);
    state.gameMode = 'casual';
    state.cameraFollowPlayer = true;
    state.isGameStarted = false;

    state.currentTopologyId = act.topologyId;
    state.boardStore.initBoard(act.topologyId);
    // The camera starts the act over the new board's start, not where the last act left it.
    state.cameraSmoothPos = getSpacePosition('start', act.topologyId);

    const seats = this.buildSeats(state, act, tier, cash);
    state.players = seats;
    this.placeBossLandmarks(state, act, tier);

    const human = this.getLocalPlayer(state)!;
    this.drawCardsToHand(human, this.targetHandSize, state);
    for (const bot of this.getRivalPlayers(state)) this.drawCardsToHand(bot, BOT_HAND, state);

    state.isGameStarted = true;
    syncBoardToEngine(state);
    this.refreshTurfChains(state);
    this.extensions.initSurrealWorldForAct?.(state, this, act);
    this.raisePeak(this.humanNetWorth(state));
    this.meta.recordPeakNetWorth?.(this.peakNetWorth);
    if (persist) this.persistMidRunSnapshot(state, false);

    getTurnFlow(state)?.turns.startPlayerTurn();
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

  private buildSeats(state: GameState, act: ActDefinition, tier: AscensionTier, cash: number): ClientPlayer[] {
    const pick = state.delegates.pickText ?? ((_zh: string, en: string) => en);
    const startId = state.board.find((s) => s.type === 'start')?.id ?? state.board[0]?.id ?? 'start';
    const lawyer = this.hasRelic('tax_haven_lawyer');
    const humanShields = (this.actIndex === 0 ? this.starterDeckSpec.shields + this.metaBonuses.startingShieldBonus : 1)
      + (lawyer ? 2 : 0);
    const human = createSeat({
      id: 'p1', name: this.meta.profileName?.() || this.texts(state).defaultHumanName(), isBot: false, modelId: 0,
      money: Math.round(cash), position: startId,
    });
    human.shields = Math.min(lawyer ? 7 : 5, humanShields);
    human.deck = shuffleInPlace(this.runDeck.map(copyCard), this.random);

    let bossModel = act.boss.modelId;
    if (bossModel === human.modelId) bossModel = (bossModel + 1) % 4;
    const bossCash = Math.round(act.boss.cash * tier.bossCashMult);
    const boss = createSeat({
      id: BOSS_ID, name: pick(act.boss.nameZh, act.boss.nameEn), isBot: true, modelId: bossModel, money: bossCash,
      position: startId,
    });
    boss.shields = Math.min(6, act.boss.shields + tier.extraBossShields);
    boss.deck = shuffleInPlace(BOSS_DECK.map((id) => createRunCardInstance(id)), this.random);
    const seats = [human, boss];

    if (this.tableMode === 'party_4') {
      const freeModels = [0, 1, 2, 3].filter((m) => m !== human.modelId && m !== bossModel);
      const t = (2 * this.actIndex) % SIDE_RIVALS.length;
      [t, (t + 1) % SIDE_RIVALS.length].forEach((r, i) => {
        const rival = SIDE_RIVALS[r]!;
        const seat = createSeat({
          id: `${rival.id}_act${act.actNumber}`, name: pick(rival.nameZh, rival.nameEn), isBot: true,
          modelId: freeModels[i] ?? i + 2,
          money: Math.max(600, Math.round(act.boss.cash * rival.cashRatio * tier.bossCashMult)), position: startId,
        });
        seat.shields = SIDE_RIVAL_SHIELDS;
        const cards = [createRunCardInstance('wands_2', rival.seal), createRunCardInstance('cups_3', rival.seal),
          ...RIVAL_PLAIN_CARDS.map((id) => createRunCardInstance(id))];
        seat.deck = shuffleInPlace(cards, this.random);
        seats.push(seat);
      });
    }
    return seats;
  }

  /** The boss starts as the only stakeholder of evenly spread landmarks. */
  private placeBossLandmarks(state: GameState, act: ActDefinition, tier: AscensionTier): void {
    const n = act.preOwnedLandmarks + tier.extraBossLandmarks;
    if (n <= 0) return;
    const properties = state.board.filter((s) => s.type === 'property');
    if (properties.length === 0) return;
    const stride = Math.max(1, Math.floor(properties.length / (n + 1)));
    const level = Math.min(5, act.landmarkLevel ?? Math.min(3, act.actNumber));
    for (let k = 1; k <= n; k++) {
      const space: Space | undefined = properties[k * stride];
      if (!space) break;
      const pool = Math.max(250, space.price * Math.max(1, act.actNumber));
      space.level = level;
      space.investmentPool = pool;
      space.investorShares = { [BOSS_ID]: pool };
      space.ownerId = null;
      space.isGiantLandmark = level >= 4 || space.isInherentGiantLandmark === true;
    }
    recomputeProperties(state);
  }

  async proceedToNextAct(state: GameState): Promise<void> {
    const human = this.getLocalPlayer(state);
    await this.launchAct(state, this.actIndex + 1, Math.max(1500, human?.money ?? 0));
  }

  // ---- hands --------------------------------------------------------------------------------------

  /** The seals a run-deck card carries now (the shop may have changed them). */
  refreshCardSeals(card: CardInstance): void {
    const source = this.runDeck.find((c) => c.id === card.id);
    if (!source) return;
    card.prankAffix = source.prankAffix ?? null;
    card.goldenSeal = source.goldenSeal ?? false;
  }

  /**
   * Draws up to `size` cards (at most 16 per call): an empty deck takes the shuffled discard pile, or for
   * the human a shuffled copy of the run-deck cards not in the hand.
   */
  drawCardsToHand(player: ClientPlayer, size: number = this.targetHandSize, state?: GameState): void {
    player.hand ??= [];
    player.deck ??= [];
    player.discardPile ??= [];
    for (let draws = 0; draws < MAX_DRAWS_PER_CALL && player.hand.length < size; draws++) {
      if (player.deck.length === 0 && !this.refillDeck(player, state)) return;
      const card = player.deck.pop();
      if (!card) return;
      if (!card.id || player.hand.some((c) => c.id === card.id)) card.id = newCardInstanceId(card.cardId);
      if (!player.isBot) {
        this.refreshCardSeals(card);
        this.meta.recordDiscovered?.('card', card.cardId);
      }
      player.hand.push(card);
    }
  }

  private refillDeck(player: ClientPlayer, state?: GameState): boolean {
    if (player.discardPile.length > 0) {
      player.deck.push(...shuffleInPlace(player.discardPile.splice(0), this.random));
      if (!player.isBot && state) state.delegates.floatText?.(this.texts(state).deckReshuffled(), { playerId: player.id });
      return true;
    }
    if (player.isBot) {
      player.deck.push(CardCatalog.getRandomCard());
      return true;
    }
    const inHand = new Set(player.hand.map((c) => c.id));
    const rest = this.runDeck.filter((c) => !inHand.has(c.id)).map(copyCard);
    if (rest.length === 0) return false;
    player.deck.push(...shuffleInPlace(rest, this.random));
    return true;
  }

  discardCardsFromHand(state: GameState, cardIds: readonly string[]): boolean {
    if (!this.isPlaying() || this.discardsRemaining <= 0) return false;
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
    state.delegates.floatText?.(this.texts(state).discarded(chosen.length), { playerId: human.id });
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

  consumePendingStepDelta(_state?: GameState): number {
    const d = this.pendingStepDelta;
    this.pendingStepDelta = 0;
    if (d !== 0 && this.fateNudgesRemaining > 0) this.fateNudgesRemaining -= 1;
    return d;
  }

  computeLandingPreview(state: GameState, card: CardInstance, reversed: boolean, delta: number): LandingPreview | null {
    if (!this.isPlaying()) return null;
    const human = this.getLocalPlayer(state);
    if (!human) return null;
    return computeLandingPreview({ board: state.board, player: human, localizeSpaceName: state.delegates.localizeSpaceName },
      card, reversed, delta);
  }

  setHoveredCardPreview(state: GameState, card: CardInstance, reversed = false): void {
    this.hoveredLandingPreview = this.computeLandingPreview(state, card, reversed, this.pendingStepDelta);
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

  /** Turn accounting of a human card play, then the scoring extensions. */
  onCardPlayed(state: GameState, player: ClientPlayer, card: CardInstance, reversed: boolean, path: string[]): void {
    if (!this.isPlaying() || player.isBot) return;
    player.energy = 999;
    player.maxEnergy = 999;
    this.cardsPlayedThisAct += 1;
    this.totalCardsPlayed += 1;
    this.turnsRemaining = Math.max(0, this.turnsRemaining - 1);
    this.meta.recordDiscovered?.('card', card.cardId);
    this.extensions.onCardPlayed?.(state, this, player, card, reversed, path);
    this.updatePeakAndCheckVictory(state);
  }

  onCrossroadsChosen(state: GameState, player: ClientPlayer): void {
    if (!this.isPlaying() || player.isBot) return;
    this.extensions.onCrossroadsChosen?.(state, this, player);
  }

  onPropertyInvested(state: GameState, player: ClientPlayer, spaceId: string, amount: number): void {
    if (!this.isPlaying() || player.isBot) return;
    this.extensions.onPropertyInvested?.(state, this, player, spaceId, amount);
  }

  onCashPayout(state: GameState, player: ClientPlayer, amount: number): void {
    if (!this.isPlaying() || player.isBot) return;
    this.extensions.onCashPayout?.(state, this, player, amount);
  }

  onRivalLandedOnProperty(state: GameState, bot: ClientPlayer, spaceId: string): void {
    if (!this.isPlaying() || !bot.isBot) return;
    this.extensions.onRivalLandedOnProperty?.(state, this, bot, spaceId);
    this.updatePeakAndCheckVictory(state);
  }

  onBotMoveCompleted(state: GameState, bot: ClientPlayer, departureSpaceId: string): void {
    if (!this.isPlaying()) return;
    this.extensions.onBotMoveCompleted?.(state, this, bot, departureSpaceId);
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
    this.settleAct(state, this.humanNetWorth(state) >= this.quotaTarget ? 'quota_met' : 'out_of_turns');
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
    if (this.humanNetWorth(state) >= this.quotaTarget) {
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
    if (!this.isPlaying() || this.humanNetWorth(state) < this.quotaTarget) return false;
    this.settleAct(state, 'quota_met');
    return true;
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

    const won = reason === 'quota_met' || reason === 'boss_ko';
    const ko = reason === 'boss_ko';
    const crown = this.hasRelic('dubai_palm_crown') ? 2.5 : 1;
    const hourglass = this.hasRelic('hourglass_leverage') ? 2.5 : 1;
    const clear = meta.clearBonusMult;
    const bounty = ko && this.hasRelic('golden_gavel_bailout') ? 2500 * act.actNumber : 0;
    const base = ko ? act.bossKoBonus : won ? act.clearBonus : 0;
    const bonusCash = Math.round((base + bounty) * crown * clear);
    const turnsLeft = this.turnsRemaining;
    const speedBonus = won ? Math.round(turnsLeft * 80 * act.actNumber * hourglass * crown * clear) : 0;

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
      if (human) human.money = Math.max(human.money, netWorth) + bonusCash + speedBonus;
      this.raisePeak(this.humanNetWorth(state));
    }

    const lastAct = !this.isEndlessMode && this.actIndex >= this.totalActs - 1;
    const runEnds = !won || lastAct;
    const dust = runEnds ? this.runDust(won) : Math.max(15, Math.round(18 * act.actNumber * meta.arcanaDustYieldMult));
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
      this.meta.deleteSavedRun?.();
    } else if (won) {
      this.phase = 'act_victory';
      this.persistMidRunSnapshot(state, true);
    } else {
      this.phase = 'run_defeat';
      this.meta.deleteSavedRun?.();
    }
    this.extensions.onActSettled?.(state, this, settlement);
    state.sync();
    return settlement;
  }

  private runDust(victory: boolean): number {
    const act = this.currentAct;
    const peak = this.peakNetWorth;
    const peakTerm = peak >= 1000000 ? 120 : peak >= 100000 ? 65 : peak >= 15000 ? 30 : 10;
    const victoryTerm = victory ? (this.campaignMode === 'world_tour_8' ? 240 : 110) : 0;
    const raw = 32 * Math.max(1, act.actNumber) + 35 * this.bossesBankrupted + Math.min(60, 5 * this.pranksTriggeredTotal)
      + peakTerm + victoryTerm;
    return Math.max(40, Math.round(raw * (1 + 0.2 * this.ascensionLevel) * Math.max(1, this.metaBonuses.arcanaDustYieldMult)));
  }

  // ---- saves --------------------------------------------------------------------------------------

  buildMidRunSnapshot(state: GameState, inShop: boolean): Record<string, unknown> {
    const human = this.getLocalPlayer(state);
    return {
      version: 1, savedAt: Date.now(), campaignMode: this.campaignMode, playstyleMode: this.playstyleMode,
      tableMode: this.tableMode, endlessMode: this.isEndlessMode, activeHeadlineId: this.activeHeadline?.id ?? null,
      deckId: this.starterDeckId, ascensionLevel: this.ascensionLevel, actIndex: this.actIndex, inBlackMarket: inShop,
      cash: human ? Math.round(human.money) : 1500, relics: [...this.relics],
      runDeck: this.runDeck.map((c) => ({ id: c.id, cardId: c.cardId, prankAffix: c.prankAffix ?? null, goldenSeal: c.goldenSeal ?? false })),
      totalCardsPlayed: this.totalCardsPlayed, pranksTriggeredTotal: this.pranksTriggeredTotal,
      bossesBankrupted: this.bossesBankrupted, sealsImbuedTotal: this.sealsImbuedTotal,
      cardsDestroyedThisRun: this.cardsDestroyedThisRun, totalShopRerolls: this.totalShopRerolls,
      peakNetWorth: this.peakNetWorth,
    };
  }

  persistMidRunSnapshot(state: GameState, inShop: boolean): void {
    if (!this.meta.saveRunSnapshot) return;
    try {
      this.meta.saveRunSnapshot(this.buildMidRunSnapshot(state, inShop));
    } catch (error) {
      console.warn('[RoguelikeRun] snapshot failed:', error);
    }
  }
}

/** A reactive run store (the screens read its fields). */
export function createRoguelikeRunState(options: RunOptions = {}): RoguelikeRunStore {
  return reactive(new RoguelikeRunStore(options)) as RoguelikeRunStore;
}
