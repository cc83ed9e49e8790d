// Player-visible texts of the turn flow: keys with their English defaults, formatted with {name} params.
import { fillPlaceholders } from '../state/logTexts';

export const TURN_TEXTS = {
  fate_nudge_plus: '🧭 Fate Compass +1 Step! Destiny Bent!',
  fate_nudge_minus: '🧭 Fate Compass -1 Step! Destiny Bent!',
  karma_swap: '☯️ KARMA SWAP!',
  frenzy_mode: '🔥 FRENZY MODE!',
  treadmill_lost_turn: '🏃 [ENTER WAIT] {name} sprinted 0m in place on the treadmill!',
  bot_plays: '{name} plays {card}',
  a_card: 'a card',
} as const;

export type TurnTextKey = keyof typeof TURN_TEXTS;

/** Looks a text up through the page's translator when one is installed, else the English default. */
export type TurnTranslator = (key: TurnTextKey, fallback: string) => string;

export function turnText(key: TurnTextKey, params: Record<string, string | number> = {},
  translate?: TurnTranslator): string {
  const template = translate ? translate(key, TURN_TEXTS[key]) : TURN_TEXTS[key];
  return fillPlaceholders(template, params);
}
