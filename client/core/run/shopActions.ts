// What the player does in the black market, as plain functions over the run's shop fields. The run
// store's methods of the same names check that the shop is open, call these, then save and sync.
import type { RelicShopInfo } from '../hooks/GameHooks';
import type { CardInstance } from '../state/types';
import type { SealKind } from './data/decks';
import type { MetaBonuses, RunMetaPort } from './meta';
import { copyCard, createRunCardInstance } from './runCards';
import {
  isSuitCard, MIN_RUN_DECK, pickAwakeningTarget, type ShopCardOffer, type ShopRelicOffer, UNKNOWN_RELIC_SALE,
} from './shop';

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
