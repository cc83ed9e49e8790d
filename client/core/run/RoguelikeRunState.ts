// The run store: the facade existing callers use. It holds the run record (its fields are the record's) and
// forwards every method to the module that owns the concern; it holds no rule of its own.
//   record.ts      the run's data and start values      derived.ts   acts, tiers, heat, hand size, prices
//   lifecycle.ts   start, launch act, next act, endless  settlement.ts win/loss checks and the settlement
//   shopActions.ts the shop and its prices               saves.ts / resume.ts / snapshot.ts  save and resume
//   hand.ts        draws, discards, seals, nudges, preview  standing.ts  seats, net worth, turf chains
//   runJournal.ts  the input journal                     runHooks.ts  the run on the hook surface (one table)
import { markRaw } from 'vue';
import { reactive } from '../state/reactivity';
import type { GameHooks } from '../hooks/GameHooks';
import type { JournalEntry } from '../journal/entries';
import type { ReplayOptions } from '../journal/replay';
import { buildRunFile, type RunFile } from '../journal/runFile';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer } from '../state/types';
import type { ActDefinition } from './data/acts';
import type { AscensionTier } from './data/ascension';
import type { SealKind, StarterDeckSpec } from './data/decks';
import type { HeatRules } from './data/heat';
import * as derived from './derived';
import * as hand from './hand';
import type { LandingPreview } from './landingPreview';
import * as lifecycle from './lifecycle';
import type { MetaBonuses } from './meta';
import { createRunRecord, type RunOptions } from './record';
import { resumeSavedRun } from './resume';
import { forwardRunEvent, runHookEntries } from './runHooks';
import { journalInput } from './runJournal';
import * as saves from './saves';
import * as settlement from './settlement';
import { DESTROY_BASE, LEXICAL_CHARGE_BASE, SEAL_BASE } from './shop';
import * as shop from './shopActions';
import type { MidRunSnapshot } from './snapshot';
import * as standing from './standing';
import { reseedStreams } from './streams';
import type { ActSettlement, RunHandle, RunRecord, SettleReason, StartRunOptions } from './types';

export type {
  ActiveHeadline, ActSettlement, CampaignMode, RunHandle, RunPhase, RunRecord, SettleReason, StartRunOptions, TableMode,
} from './types';
export type { RunOptions } from './record';
export { resumePlan, type ResumePlan } from './resume';

/** Older name: the run's plug-in points are entries of the one hook surface now. */
export type RunExtensions = Partial<GameHooks>;

// The record's fields are the store's own (declaration merging: the constructor copies a fresh record in).
// eslint-disable-next-line @typescript-eslint/no-unsafe-declaration-merging
export interface RoguelikeRunStore extends RunRecord {}

// eslint-disable-next-line @typescript-eslint/no-unsafe-declaration-merging
export class RoguelikeRunStore implements RunHandle {
  /** Rule hooks given at construction; registered on the table's hook surface with the run. */
  readonly extensions: Partial<GameHooks>;

  constructor(options: RunOptions = {}) {
    Object.assign(this, createRunRecord(options));
    this.extensions = markRaw(options.extensions ?? {});
  }

  // ---- derived values ----
  get totalActs(): number { return derived.totalActs(this); }
  get currentAct(): ActDefinition { return derived.currentAct(this); }
  get nextAct(): ActDefinition { return derived.nextAct(this); }
  get ascensionTier(): AscensionTier { return derived.ascensionTier(this); }
  get starterDeckSpec(): StarterDeckSpec { return derived.starterDeckSpec(this); }
  get metaBonuses(): MetaBonuses { return derived.metaBonuses(this); }
  get maxRelicSlots(): number { return derived.maxRelicSlots(this); }
  get quotaTarget(): number { return derived.quotaTarget(this); }
  get heat(): number { return derived.heat(this); }
  get heatRules(): HeatRules { return derived.heatRules(this); }
  get rulesTier(): AscensionTier { return derived.rulesTier(this); }
  get targetHandSize(): number { return derived.targetHandSize(this); }
  get maxDiscardsPerAct(): number { return derived.maxDiscardsPerAct(this); }
  hasRelic(id: string): boolean { return derived.hasRelic(this, id); }
  /** False while a settlement is pending or no act is being played: the rules stay still then. */
  rulesActive(): boolean { return derived.isPlaying(this); }
  actGoalProgress(state: GameState): number { return settlement.actGoalProgress(this, state); }

  // ---- streams and the journal ----
  reseedStreams(state: GameState, label: string): void { reseedStreams(this, state, label); }
  journalInput<T>(state: GameState | null, entry: JournalEntry, perform: () => T,
    accepted?: (result: Awaited<T>) => boolean): T {
    return journalInput(this, state, entry, perform, accepted);
  }
  /** The run as a small file: its setup, bonuses and every decision (export, history, replays). */
  runFile(): RunFile { return buildRunFile(this); }

  // ---- seats, net worth, turf chains ----
  getLocalPlayer(state: GameState): ClientPlayer | undefined { return standing.getLocalPlayer(state); }
  getBossPlayer(state: GameState): ClientPlayer | undefined { return standing.getBossPlayer(state); }
  getRivalPlayers(state: GameState): ClientPlayer[] { return standing.getRivalPlayers(state); }
  getSideRivals(state: GameState): ClientPlayer[] { return standing.getSideRivals(state); }
  computePlayerNetWorth(state: GameState, playerId: string): number { return standing.computePlayerNetWorth(this, state, playerId); }
  computeTurfChains(state: GameState, playerId: string) { return standing.playerTurfChains(state, playerId); }
  getTurfChainMultiplier(size: number): number { return standing.turfChainMultiplier(this, size); }
  refreshTurfChains(state: GameState): void { standing.refreshTurfChains(this, state); }

  // ---- the run's course ----
  startNewRun(state: GameState, options: StartRunOptions = {}): Promise<void> { return lifecycle.startNewRun(this, state, options); }
  launchAct(state: GameState, index: number, cash: number, persist = true, headlineId: string | null = null): Promise<void> {
    return lifecycle.launchAct(this, state, index, cash, persist, headlineId);
  }
  proceedToNextAct(state: GameState): Promise<boolean> { return lifecycle.proceedToNextAct(this, state); }
  enterEndlessMode(state: GameState): boolean { return lifecycle.enterEndlessMode(this, state); }

  // ---- hands, nudges and the landing preview ----
  refreshCardSeals(card: CardInstance): void { hand.refreshCardSeals(this, card); }
  reconcileHumanHand(player: ClientPlayer): void { hand.reconcileHumanHand(this, player); }
  drawCardsToHand(player: ClientPlayer, size: number = this.targetHandSize, state?: GameState): void {
    hand.drawCardsToHand(this, player, size, state);
  }
  discardCardsFromHand(state: GameState, cardIds: readonly string[]): boolean { return hand.discardCardsFromHand(this, state, cardIds); }
  setPendingStepDelta(delta: number): boolean { return hand.setPendingStepDelta(this, delta); }
  consumePendingStepDelta(state?: GameState): number { return hand.consumePendingStepDelta(this, state); }
  computeLandingPreview(state: GameState, card: CardInstance, reversed: boolean, delta: number): LandingPreview | null {
    return hand.computeLandingPreview(this, state, card, reversed, delta);
  }
  noteReversedToggle(): void { hand.noteReversedToggle(this); }
  toggleTurnSpeed(): 1 | 2 { return hand.toggleTurnSpeed(this); }

  // ---- events of the turn flow and the interactions (see `RUN_EVENTS`) ----
  onCardPlayed(state: GameState, player: ClientPlayer, card: CardInstance, reversed: boolean, path: string[]): void {
    forwardRunEvent(this, 'onCardPlayed', state, player, card, reversed, path);
  }
  onCrossroadsChosen(state: GameState, player: ClientPlayer): void { forwardRunEvent(this, 'onCrossroadsChosen', state, player); }
  onPropertyInvested(state: GameState, player: ClientPlayer, spaceId: string, amount: number): void {
    forwardRunEvent(this, 'onPropertyInvested', state, player, spaceId, amount);
  }
  onCashPayout(state: GameState, player: ClientPlayer, amount: number): void { forwardRunEvent(this, 'onCashPayout', state, player, amount); }
  onTollOrTaxPaid(state: GameState, player: ClientPlayer): void { forwardRunEvent(this, 'onTollOrTaxPaid', state, player); }
  onRivalLandedOnProperty(state: GameState, bot: ClientPlayer, spaceId: string): void {
    forwardRunEvent(this, 'onRivalLandedOnProperty', state, bot, spaceId);
  }
  onBotMoveCompleted(state: GameState, bot: ClientPlayer, departureSpaceId: string): void {
    forwardRunEvent(this, 'onBotMoveCompleted', state, bot, departureSpaceId);
  }
  notePrankExecuted(state: GameState, player: ClientPlayer, kind: string): void { forwardRunEvent(this, 'notePrankExecuted', state, player, kind); }
  onPassStart(state: GameState, player: ClientPlayer): void { forwardRunEvent(this, 'onPassStart', state, player); }
  /** The hook-surface entries the run answers (`createGame` registers them). */
  hookEntries(): Partial<GameHooks> { return runHookEntries(this); }

  // ---- the act's end ----
  updatePeakAndCheckVictory(state: GameState): void { settlement.updatePeakAndCheckVictory(this, state); }
  onHumanTurnStart(state: GameState): boolean { return settlement.onHumanTurnStart(this, state); }
  onLocalActionSettled(state: GameState): boolean { return settlement.onLocalActionSettled(this, state); }
  cashOutActEarly(state: GameState): boolean { return settlement.cashOutActEarly(this, state); }
  settleAct(state: GameState, reason: SettleReason): ActSettlement | null { return settlement.settleAct(this, state, reason); }

  // ---- the shop ----
  getShopPrice(base: number): number { return shop.getShopPrice(this, base); }
  getRerollCost(): number { return shop.getRerollCost(this); }
  getSealCost(): number { return shop.getShopPrice(this, SEAL_BASE); }
  getDestroyCost(): number { return shop.getShopPrice(this, DESTROY_BASE); }
  getAwakenCost(): number { return shop.getAwakenCost(this); }
  getLexicalChargeCost(): number { return shop.getShopPrice(this, LEXICAL_CHARGE_BASE); }
  openBlackMarket(state: GameState): boolean { return shop.openBlackMarket(this, state); }
  rollShopOffers(): void { shop.rollShopOffers(this); }
  rerollShop(state: GameState): boolean {
    return shop.shopAction(this, state, false, (till) => shop.rerollShop(this, till), { k: 'reroll' });
  }
  buyRelic(state: GameState, relicId: string): boolean {
    return shop.shopAction(this, state, false, (till) => shop.buyRelic(this, till, relicId), { k: 'buyRelic', id: String(relicId) });
  }
  /** Sells an owned relic for half its base price (300 when unknown); 0 when it is not owned. */
  sellRelic(state: GameState, relicId: string): number {
    return shop.shopAction(this, state, 0, (till) => shop.sellRelic(this, till, relicId), { k: 'sellRelic', id: String(relicId) });
  }
  buyCard(state: GameState, offerId: string): boolean {
    return shop.shopAction(this, state, false, (till) => shop.buyCard(this, till, offerId), { k: 'buyCard', offer: String(offerId) });
  }
  enchantCardInDeck(state: GameState, cardInstanceId: string, seal: SealKind): boolean {
    return shop.shopAction(this, state, false, (till) => shop.enchantCardInDeck(this, till, cardInstanceId, seal),
      { k: 'seal', card: String(cardInstanceId), seal: String(seal) });
  }
  destroyCardInDeck(state: GameState, cardInstanceId: string): boolean {
    return shop.shopAction(this, state, false, (till) => shop.destroyCardInDeck(this, till, cardInstanceId),
      { k: 'destroy', card: String(cardInstanceId) });
  }
  /** Turns a suit card into a major (same instance id and prank seal); null when refused. */
  awakenMinorCardInDeck(state: GameState, cardInstanceId: string): CardInstance | null {
    return shop.shopAction<CardInstance | null>(this, state, null,
      (till) => shop.awakenMinorCardInDeck(this, till, cardInstanceId), { k: 'awaken', card: String(cardInstanceId) });
  }

  // ---- saves ----
  buildMidRunSnapshot(state: GameState, inShop: boolean): MidRunSnapshot { return saves.buildMidRunSnapshot(this, state, inShop); }
  persistMidRunSnapshot(state: GameState, inShop: boolean): void { saves.persistMidRunSnapshot(this, state, inShop); }
  loadSavedRun(): MidRunSnapshot | null { return saves.loadSavedRun(this); }
  resumeSavedRun(state: GameState, options: ReplayOptions = {}): Promise<boolean> { return resumeSavedRun(this, state, options); }
}

/** A reactive run store (the screens read its fields). */
export function createRoguelikeRunState(options: RunOptions = {}): RoguelikeRunStore {
  return reactive(new RoguelikeRunStore(options)) as RoguelikeRunStore;
}
