// The run coach's step: 1 before the first card, 2 after one card while nothing was reversed, 3 after that,
// "done" in the shop or after three cards.
export type TipStep = 1 | 2 | 3 | 'done';
export const FTUE_DONE_KEY = 'velmora_steam_ftue_done_v1';

export function tipStep(phase: string, cardsPlayed: number, reversedToggles: number): TipStep {
  if (phase === 'shop' || cardsPlayed >= 3) return 'done';
  if (cardsPlayed === 0) return 1;
  if (cardsPlayed === 1 && reversedToggles === 0) return 2;
  return 3;
}
