// The black market between acts: prices, offers and what the player does there. Plain functions over the
// run store's fields; the store's methods of the same names call them and then save and sync.
import type { CardInstance } from '../state/types';
import type { AscensionTier } from './data/ascension';
import type { SealKind } from './data/decks';
import type { MetaBonuses } from './meta';
import { relicFactor } from '../relics/passives';
import { createRunCardInstance, shuffleInPlace } from './runCards';

export interface ShopRelicOffer {
  relic: string;
  sold: boolean;
}

export interface ShopCardOffer {
  offerId: string;
  card: CardInstance;
  price: number;
  sold: boolean;
}

/** A relic as the shop prices and offers it (the relic rules own the full record). */
export interface RelicShopInfo {
  id: string;
  /** Base price before the shop's multipliers. */
  price: number;
  rarity: 'common' | 'rare' | 'legendary' | string;
  archetype: 'tycoon' | 'bandit' | 'trickster' | string;
}

export const SHOP_RELIC_OFFERS = 3;
export const REROLL_BASE = 100;
export const SEAL_BASE = 220;
export const DESTROY_BASE = 150;
export const AWAKEN_BASE = 240;
export const LEXICAL_CHARGE_BASE = 160;
export const MIN_RUN_DECK = 6;
export const UNKNOWN_RELIC_SALE = 300;
const ARCHETYPES = ['tycoon', 'bandit', 'trickster'] as const;

interface CardOfferSpec { cardId: string; base: number; seal: SealKind | null }

export const MAJOR_CARD_OFFERS: readonly CardOfferSpec[] = [
  { cardId: 'chariot', base: 280, seal: null }, { cardId: 'wheel', base: 320, seal: null },
  { cardId: 'empress', base: 340, seal: null }, { cardId: 'sun', base: 360, seal: null },
  { cardId: 'magician', base: 300, seal: null }, { cardId: 'star', base: 300, seal: null },
  { cardId: 'world', base: 380, seal: null }, { cardId: 'emperor', base: 340, seal: null },
];
export const SEALED_CARD_OFFERS: readonly CardOfferSpec[] = [
  { cardId: 'cups_5', base: 180, seal: 'affair' }, { cardId: 'swords_4', base: 180, seal: 'irs' },
  { cardId: 'pentacles_6', base: 200, seal: 'raccoon' }, { cardId: 'wands_6', base: 170, seal: 'banana' },
];
export const GOLDEN_CARD_OFFERS: readonly CardOfferSpec[] = [
  { cardId: 'pentacles_3', base: 220, seal: 'golden_2x' }, { cardId: 'wands_4', base: 220, seal: 'golden_2x' },
  { cardId: 'cups_3', base: 200, seal: 'golden_2x' },
];
export const AWAKENING_TARGETS = [
  'chariot', 'wheel', 'empress', 'sun', 'magician', 'star', 'world', 'emperor', 'high_priestess', 'lovers',
  'strength', 'justice',
] as const;
const SUIT_PREFIXES = ['wands_', 'cups_', 'swords_', 'pentacles_'];

/** What pricing depends on. */
export interface PriceContext {
  tier: AscensionTier;
  meta: MetaBonuses;
  hasRelic(id: string): boolean;
}

export function shopPrice(base: number, c: PriceContext): number {
  const vip = relicFactor((id) => c.hasRelic(id), 'shopPriceMult');
  return Math.max(40, Math.round(base * c.tier.shopPriceMult * vip * c.meta.shopDiscountMult));
}

/** The market's discount as a percentage of the list price: the VIP relic and the meta discount together. */
export function shopDiscountPercent(c: Pick<PriceContext, 'hasRelic' | 'meta'>): { percent: number; vip: boolean } {
  const factor = relicFactor((id) => c.hasRelic(id), 'shopPriceMult');
  return { percent: Math.max(0, Math.round((1 - factor * c.meta.shopDiscountMult) * 100)), vip: factor !== 1 };
}

/** 0 while free rerolls remain. */
export function rerollCost(c: PriceContext, freeRerolls: number): number {
  if (freeRerolls > 0) return 0;
  const price = shopPrice(REROLL_BASE, c);
  const factor = relicFactor((id) => c.hasRelic(id), 'rerollPriceMult');
  return factor !== 1 ? Math.max(20, Math.round(price * factor)) : price;
}

export function awakenCost(c: PriceContext): number {
  return Math.max(40, Math.round(shopPrice(AWAKEN_BASE, c) * c.meta.arcanaAwakeningCostMult));
}

export function isSuitCard(cardId: string): boolean {
  return SUIT_PREFIXES.some((p) => cardId.startsWith(p));
}

export interface OfferContext extends PriceContext {
  random: () => number;
  actIndex: number;
  owned: readonly string[];
  catalog: readonly RelicShopInfo[];
  /** Tells one roll of offers from another (act and roll count): offer ids must repeat in a replay. */
  stamp: number;
}

/** Three relic offers: a legendary first from act 3 on (or by the meta weight), one per archetype, then any. */
export function rollRelicOffers(c: OfferContext): ShopRelicOffer[] {
  const pool = shuffleInPlace(c.catalog.filter((r) => !c.owned.includes(r.id)), c.random);
  const chosen: RelicShopInfo[] = [];
  const take = (r: RelicShopInfo | undefined) => {
    if (r && !chosen.includes(r) && chosen.length < SHOP_RELIC_OFFERS) chosen.push(r);
  };
  const legendaryFirst = c.actIndex >= 2 || c.random() < c.meta.majorArcanaWeightBonus;
  if (legendaryFirst) take(pool.find((r) => r.rarity === 'legendary'));
  for (const kind of ARCHETYPES) {
    if (chosen.some((r) => r.archetype === kind)) continue;
    take(pool.find((r) => r.archetype === kind && !chosen.includes(r)));
  }
  for (const r of pool) take(r);
  return chosen.map((r) => ({ relic: r.id, sold: false }));
}

function pick<T>(list: readonly T[], random: () => number): T {
  return list[Math.floor(random() * list.length)]!;
}

/** One major, one sealed and one golden card offer (a second major with the meta bonus). */
export function rollCardOffers(c: OfferContext): ShopCardOffer[] {
  const specs = [pick(MAJOR_CARD_OFFERS, c.random), pick(SEALED_CARD_OFFERS, c.random), pick(GOLDEN_CARD_OFFERS, c.random)];
  if (c.meta.extraShopCardOffer > 0) specs.push(pick(MAJOR_CARD_OFFERS, c.random));
  return specs.map((spec, i) => {
    const tail = Math.floor(c.random() * 46656).toString(36).padStart(3, '0');
    const offerId = `shop_card_${c.stamp.toString(36)}_${i}_${tail}`;
    return { offerId, card: createRunCardInstance(spec.cardId, spec.seal), price: shopPrice(spec.base, c), sold: false };
  });
}

/** The awakened major for a suit card: a target not yet in the deck (any when all are). */
export function pickAwakeningTarget(deck: readonly CardInstance[], random: () => number): string {
  const inDeck = new Set(deck.map((c) => c.cardId));
  const fresh = AWAKENING_TARGETS.filter((id) => !inDeck.has(id));
  return pick(fresh.length > 0 ? fresh : AWAKENING_TARGETS, random);
}
