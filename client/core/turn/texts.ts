// Player-visible texts of the turn flow: dictionary keys, worded by the table's text port.
import type { GameHooks } from '../hooks/GameHooks';
import { textPortOf } from '../state/textPort';

export const TURN_TEXTS = ['fate_nudge_plus', 'fate_nudge_minus', 'karma_swap', 'frenzy_mode', 'treadmill_lost_turn',
  'bot_plays', 'a_card'] as const;

export type TurnTextKey = typeof TURN_TEXTS[number];

/** The text in the page language (the fallback dictionary without a port), with its {name} params filled. */
export function turnText(key: TurnTextKey, params: Record<string, string | number> = {},
  text?: GameHooks['text']): string {
  return textPortOf(text)(`turn.${key}`, params);
}
