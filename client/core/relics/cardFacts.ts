// What the combos and relics read of a played card: golden, major, suit and steps.
import type { CardInstance } from '../state/types';
import type { CardAction } from '../state/gameData';
import { cardStride } from '../state/cardStride';

export type CardSuit = 'wands' | 'cups' | 'swords' | 'pentacles' | 'major';

export interface CardFacts {
  golden: boolean;
  major: boolean;
  suit: CardSuit;
  steps: number;
  /** Carries a prank seal. */
  pranked: boolean;
}

/** The facts at a moment that has no card (a fork, an investment, a payout …). */
export const NO_CARD: CardFacts = Object.freeze({ golden: false, major: false, suit: 'major', steps: 0, pranked: false });

const SUIT_RE = /^(wands|cups|swords|pentacles)_/;

export function isSuitCard(cardId: string): boolean {
  return SUIT_RE.test(cardId);
}

/** Banana peels and detours are the street traps among the prank kinds. */
export function isTrap(kind: string): boolean {
  return kind === 'banana' || kind === 'detour';
}

/** Steps of a fixed forward stride; 0 for a random, backwards or missing one. */
function forwardSteps(effects: readonly CardAction[] | undefined): number {
  const stride = cardStride(effects);
  return stride && !stride.random && !stride.backwards ? stride.steps : 0;
}

/** Golden, major, suit and steps of a card as the combos read them. */
export function readCardFacts(card: CardInstance): CardFacts {
  const suitMatch = SUIT_RE.exec(card.cardId);
  const suit = (suitMatch ? suitMatch[1] : 'major') as CardSuit;
  let steps = forwardSteps(card.casualMode?.effects) || forwardSteps(card.rankedMode?.effects);
  if (!steps) {
    const digits = /(\d+)$/.exec(card.cardId);
    steps = digits ? Number(digits[1]) : Number(card.maxSteps) > 0 ? Number(card.maxSteps) : 0;
  }
  return { golden: card.goldenSeal === true, major: !suitMatch, suit, steps, pranked: !!card.prankAffix && card.prankAffix !== 'none' };
}

export function flushComboMult(chain: number): number {
  return chain >= 4 ? 2.2 : chain === 3 ? 1.6 : chain === 2 ? 1.25 : 1;
}
