// The deck viewer's list: where each run-deck card is, the filter chips and the order shown.
import type { CardInstance } from '../../../core/state/types';
import { suitOf, type Suit } from './cards';

export type CardLocation = 'hand' | 'draw' | 'played' | 'deck';
export type DeckFilter = 'all' | 'sealed' | Suit;
export const DECK_FILTERS: readonly DeckFilter[] = ['all', 'sealed', 'major', 'wands', 'cups', 'swords', 'pentacles'];

export interface DeckEntry {
  card: CardInstance;
  location: CardLocation;
}

export interface Piles {
  hand: readonly CardInstance[];
  draw: readonly CardInstance[];
  played: readonly CardInstance[];
}

export function isSealed(card: CardInstance): boolean {
  return !!card.goldenSeal || !!card.prankAffix;
}

export function matchesFilter(card: CardInstance, filter: DeckFilter): boolean {
  if (filter === 'all') return true;
  if (filter === 'sealed') return isSealed(card);
  return suitOf(card.cardId) === filter;
}

const LOCATION_ORDER: Record<CardLocation, number> = { hand: 0, draw: 1, played: 2, deck: 2 };
const sealWeight = (c: CardInstance) => (c.goldenSeal ? 2 : c.prankAffix ? 1 : 0);

/** Hand first, then the draw pile, then the rest; within each, golden seals and then affixes first. */
export function deckEntries(runDeck: readonly CardInstance[], piles: Piles): DeckEntry[] {
  const where = new Map<string, CardLocation>();
  for (const c of piles.played) where.set(c.id, 'played');
  for (const c of piles.draw) where.set(c.id, 'draw');
  for (const c of piles.hand) where.set(c.id, 'hand');
  return runDeck
    .map((card, i) => ({ card, location: where.get(card.id) ?? 'deck' as CardLocation, i }))
    .sort((a, b) => LOCATION_ORDER[a.location] - LOCATION_ORDER[b.location] || sealWeight(b.card) - sealWeight(a.card) || a.i - b.i)
    .map(({ card, location }) => ({ card, location }));
}

export function filterCounts(runDeck: readonly CardInstance[]): Record<DeckFilter, number> {
  const out = Object.fromEntries(DECK_FILTERS.map((f) => [f, 0])) as Record<DeckFilter, number>;
  for (const c of runDeck) for (const f of DECK_FILTERS) if (matchesFilter(c, f)) out[f] += 1;
  return out;
}
