// The presentation entries the rules call (language, floating texts, space names), read from the table.
import type { GameState } from '../state/GameState';
import { type TextPort, textPortOf } from '../state/textPort';

export type PickText = (zh: string, en: string, ru?: string, es?: string) => string;

export interface Presentation {
  pickText: PickText;
  text: TextPort;
  floatText(text: string, options?: { color?: string; playerId?: string }): void;
  localizeSpaceName(name: string): string;
}

type Entries = Partial<{
  pickText: PickText;
  text: TextPort;
  floatText(text: string, options?: { color?: string; playerId?: string }): void;
  localizeSpaceName(name: string): string;
}>;

/** The table's presentation hooks with plain English fallbacks. */
export function presentation(state: GameState): Presentation {
  const s = state as unknown as { hooks?: { view?: Entries }; delegates?: Entries };
  const e: Entries = s.hooks?.view ?? s.delegates ?? {};
  return {
    pickText: (zh, en, ru, es) => e.pickText?.(zh, en, ru, es) ?? en,
    text: (key, params) => textPortOf(e.text)(key, params),
    floatText: (text, options) => e.floatText?.(text, options),
    localizeSpaceName: (name) => e.localizeSpaceName?.(name) ?? name,
  };
}
