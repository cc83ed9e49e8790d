// Russian and Spanish names and texts of the relics, read off the relic rows (which hold all four languages).
import { RELICS } from '../../../core/relics/catalogue';

/** id → [name, text] */
export type RelicTextTable = Readonly<Record<string, readonly [string, string]>>;

function table(lang: 'ru' | 'es'): RelicTextTable {
  return Object.fromEntries(RELICS.map((r) => [r.id, [r.name[lang], r.desc[lang]] as const]));
}

export const RELIC_TEXTS_RU: RelicTextTable = table('ru');
export const RELIC_TEXTS_ES: RelicTextTable = table('es');
