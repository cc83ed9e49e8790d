// What the player does in the black market, as plain functions over the run's shop fields, and the shop
// over the run record: `shopAction` checks that the shop is open, runs one of them, then saves and syncs.
import { toRaw } from 'vue';
import type { JournalEntry } from '../journal/entries';
import type { GameState } from '../state/GameState';
import type { CardInstance } from '../state/types';
import type { SealKind } from './data/decks';
import { forgetMeta, inShop, metaBonuses, priceContext } from './derived';
import type { MetaBonuses, RunMetaPort } from './meta';
import { copyCard, createRunCardInstance } from './runCards';
import { journalInput } from './runJournal';
import { markJournalBase, persistMidRunSnapshot } from './saves';
import {
  awakenCost, isSuitCard, MIN_RUN_DECK, pickAwakeningTarget, type RelicShopInfo, rerollCost, rollCardOffers, rollRelicOffers,
  type ShopCardOffer, shopPrice, type ShopRelicOffer, UNKNOWN_RELIC_SALE,
} from './shop';
import { getLocalPlayer } from './standing';
import { reseedStreams } from './streams';
import type { RunRecord } from './types';

/** The run's fields the shop reads and changes (the run store is one). */
export interface ShopDesk {
  relics: string[];
  runDeck: CardInstance[];
  shopRelics: ShopRelicOffer[];
  shopCards: ShopCardOffer[];
  shopRerollCount: number;
  totalShopRerolls: number;
  freeShopRerollsRemaining: number;
  sealsImbuedTotal: number;
  cardsDestroyedThisRun: number;
  /** The relic bar pulses on a purchase. */
  relicState: { relicPulseSeq: number };
  readonly maxRelicSlots: number;
  readonly metaBonuses: MetaBonuses;
  readonly meta: RunMetaPort;
  random: () => number;
  getShopPrice(base: number): number;
  getRerollCost(): number;
  getSealCost(): number;
  getDestroyCost(): number;
  getAwakenCost(): number;
  rollShopOffers(): void;
}

/** The human's purse and the relic catalogue. */
export interface Till {
  /** Takes `cost`; false (and nothing taken) when the human cannot pay. */
  pay(cost: number): boolean;
  credit(cash: number): void;
  relicInfo(id: string): RelicShopInfo | null;
}

export function rerollShop(desk: ShopDesk, till: Till): boolean {
  const cost = desk.getRerollCost();
  if (cost > 0 && !till.pay(cost)) return false;
  if (cost === 0) desk.freeShopRerollsRemaining = Math.max(0, desk.freeShopRerollsRemaining - 1);
  desk.shopRerollCount += 1;
  desk.totalShopRerolls += 1;
  desk.rollShopOffers();
  return true;
}

export function buyRelic(desk: ShopDesk, till: Till, relicId: string): boolean {
  const offer = desk.shopRelics.find((o) => o.relic === relicId && !o.sold);
  const info = till.relicInfo(relicId);
  if (!offer || !info || desk.relics.includes(relicId) || desk.relics.length >= desk.maxRelicSlots) return false;
  if (!till.pay(desk.getShopPrice(info.price))) return false;
  desk.relics.push(relicId);
  offer.sold = true;
  desk.meta.recordDiscovered?.('relic', relicId);
  desk.relicState.relicPulseSeq += 1;
  if (desk.relics.length >= 5) desk.meta.unlockAchievement?.('full_relic_rack');
  return true;
}

/** Half the relic's base price (300 when unknown); 0 when it is not owned. */
export function sellRelic(desk: ShopDesk, till: Till, relicId: string): number {
  const index = desk.relics.indexOf(relicId);
  if (index < 0) return 0;
  const info = till.relicInfo(relicId);
  const cash = info ? Math.floor(info.price * 0.5) : UNKNOWN_RELIC_SALE;
  desk.relics.splice(index, 1);
  till.credit(cash);
  return cash;
}

export function buyCard(desk: ShopDesk, till: Till, offerId: string): boolean {
  const offer = desk.shopCards.find((o) => o.offerId === offerId && !o.sold);
  if (!offer || !till.pay(offer.price)) return false;
  offer.sold = true;
  desk.runDeck.push(copyCard(offer.card));
  desk.meta.recordDiscovered?.('card', offer.card.cardId);
  return true;
}

export function enchantCardInDeck(desk: ShopDesk, till: Till, cardInstanceId: string, seal: SealKind): boolean {
  if (!seal) return false;
  const card = desk.runDeck.find((c) => c.id === cardInstanceId);
  if (!card || !till.pay(desk.getSealCost())) return false;
  if (seal === 'golden_2x') card.goldenSeal = true;
  else card.prankAffix = seal;
  desk.sealsImbuedTotal += 1;
  if (desk.sealsImbuedTotal >= 3) desk.meta.unlockAchievement?.('golden_hand');
  return true;
}

export function destroyCardInDeck(desk: ShopDesk, till: Till, cardInstanceId: string): boolean {
  if (desk.runDeck.length <= MIN_RUN_DECK) return false;
  const index = desk.runDeck.findIndex((c) => c.id === cardInstanceId);
  if (index < 0 || !till.pay(desk.getDestroyCost())) return false;
  desk.runDeck.splice(index, 1);
  desk.cardsDestroyedThisRun += 1;
  if (desk.cardsDestroyedThisRun >= 5 || desk.runDeck.length <= 8) desk.meta.unlockAchievement?.('minimalist_master');
  return true;
}

/** A suit card becomes a major (same instance id and prank seal); null when refused. */
export function awakenMinorCardInDeck(desk: ShopDesk, till: Till, cardInstanceId: string): CardInstance | null {
  const meta = desk.metaBonuses;
  if (!meta.arcanaAwakeningUnlocked) return null;
  const index = desk.runDeck.findIndex((c) => c.id === cardInstanceId);
  const card = desk.runDeck[index];
  if (!card || !isSuitCard(card.cardId) || !till.pay(desk.getAwakenCost())) return null;
  const target = pickAwakeningTarget(desk.runDeck, desk.random);
  const awakened = createRunCardInstance(target, null, card.id);
  awakened.prankAffix = card.prankAffix ?? null;
  awakened.goldenSeal = card.goldenSeal === true || desk.random() < meta.arcanaAwakeningGoldenChance;
  desk.runDeck.splice(index, 1, awakened);
  desk.meta.recordDiscovered?.('card', target);
  return awakened;
}

// ---- the shop over the run record: open checks, prices, the purse, then save and sync ----

export const getShopPrice = (run: RunRecord, base: number): number => shopPrice(base, priceContext(run));
export const getRerollCost = (run: RunRecord): number => rerollCost(priceContext(run), run.freeShopRerollsRemaining);
export const getAwakenCost = (run: RunRecord): number => awakenCost(priceContext(run));

/** After an act victory: rerolls reset, the meta's free rerolls granted, fresh offers, phase `shop`. */
export function openBlackMarket(run: RunRecord, state: GameState): boolean {
  if (!canOpenShop(run)) return false;
  return journalInput(run, state, { k: 'market' }, () => openShop(run, state));
}

function canOpenShop(run: RunRecord): boolean {
  return run.active && (run.phase === 'act_victory' || run.phase === 'run_victory' || run.phase === 'shop');
}

export function openShop(run: RunRecord, state: GameState): boolean {
  if (!canOpenShop(run)) return false;
  forgetMeta(run);
  reseedStreams(run, state, `shop/${run.actIndex}`);
  run.shopRerollCount = 0;
  run.freeShopRerollsRemaining = metaBonuses(run).freeShopRerollsPerAct;
  toRaw(run).relicCatalogSource = state.hooks.view.relicCatalog ?? null;
  rollShopOffers(run);
  run.phase = 'shop';
  markJournalBase(run, state, true);
  persistMidRunSnapshot(run, state, true);
  state.sync();
  return true;
}

export function rollShopOffers(run: RunRecord): void {
  const context = {
    ...priceContext(run), random: run.random, actIndex: run.actIndex, owned: run.relics,
    catalog: toRaw(run).relicCatalogSource?.() ?? [], stamp: run.actIndex * 10000 + run.shopRerollCount,
  };
  run.shopRelics = rollRelicOffers(context);
  run.shopCards = rollCardOffers(context);
}

/** The human's purse and the relic catalogue, for the shop's actions. */
function till(run: RunRecord, state: GameState): Till {
  return {
    pay: (cost) => {
      const human = getLocalPlayer(state);
      if (!human || !(human.money >= cost)) return false;
      human.money -= cost;
      return true;
    },
    credit: (cash) => {
      const human = getLocalPlayer(state);
      if (human) human.money += cash;
    },
    relicInfo: (id) => toRaw(run).relicCatalogSource?.().find((r) => r.id === id) ?? null,
  };
}

/** Runs one shop action while the shop is open; a change is journalled, saved and synced. */
export function shopAction<T>(run: ShopDesk & RunRecord, state: GameState, refused: T, act: (till: Till) => T,
  entry: JournalEntry): T {
  if (!inShop(run)) return refused;
  const perform = () => {
    const result = act(till(run, state));
    if (result !== refused) {
      persistMidRunSnapshot(run, state, true);
      state.sync();
    }
    return result;
  };
  return journalInput(run, state, entry, perform, (r) => r !== refused);
}
