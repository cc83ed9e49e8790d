// Card helpers for the dialogs: suit from the id, display names, and the three-card fan of a deck.
import { translate } from '../../i18n';

export type Suit = 'wands' | 'cups' | 'swords' | 'pentacles' | 'major';

export function suitOf(cardId: string): Suit {
  const prefix = cardId.split('_')[0];
  return prefix === 'wands' || prefix === 'cups' || prefix === 'swords' || prefix === 'pentacles' ? prefix : 'major';
}

export function isMajor(cardId: string): boolean {
  return suitOf(cardId) === 'major';
}

const RANK_WORDS: Record<string, string> = { 1: 'Ace', 11: 'Page', 12: 'Knight', 13: 'Queen', 14: 'King' };

/** The card's localized name; ids without a dictionary entry get a readable English form. */
export function cardName(cardId: string): string {
  const key = `card_${cardId}_name`;
  const t = translate(key);
  if (t !== key) return t;
  const suit = suitOf(cardId);
  if (suit === 'major') return `The ${cardId.charAt(0).toUpperCase()}${cardId.slice(1).replace(/_/g, ' ')}`;
  const rank = cardId.split('_')[1] ?? '';
  const suitWord = translate(`suit_${suit}`);
  const suitText = suitWord === `suit_${suit}` ? suit.charAt(0).toUpperCase() + suit.slice(1) : suitWord;
  return `${RANK_WORDS[rank] ?? rank} · ${suitText}`;
}

export interface FanEntry {
  cardId: string;
  seal?: string;
}

/**
 * Three cards that show a deck: majors first (4), then golden (+2) and prank (+1) seals, list order among
 * equals; distinct ids first, then the next positions of that order when fewer than three ids exist.
 */
export function deckFan(cards: readonly string[], seals: Readonly<Record<string, string>>): string[] {
  const score = (id: string) => (isMajor(id) ? 4 : 0) + (seals[id] === 'golden_2x' ? 2 : seals[id] ? 1 : 0);
  const ordered = cards.map((id, i) => ({ id, i, s: score(id) })).sort((a, b) => b.s - a.s || a.i - b.i);
  const picked: number[] = [];
  const seen = new Set<string>();
  for (const entry of ordered) {
    if (picked.length >= 3) break;
    if (seen.has(entry.id)) continue;
    seen.add(entry.id);
    picked.push(entry.i);
  }
  for (const entry of ordered) {
    if (picked.length >= 3) break;
    if (!picked.includes(entry.i)) picked.push(entry.i);
  }
  return picked.map((i) => cards[i]!);
}
