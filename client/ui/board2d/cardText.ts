// Texts of the lite board's cards: the space's title, its money line and the token chips.
import type { Space } from '../../core/board/types';
import { translate } from '../i18n';

/** Unnamed spaces are titled by their type, the way the space inspector titles them. */
const BY_TYPE: Record<string, [string, string]> = {
  tax: ['💸', 'space_tax'], fortune: ['🔮', 'space_fortune'], jail: ['⛓️', 'space_jail'], prison: ['⛓️', 'space_jail'],
  start: ['🌟', 'space_go'], crossroads: ['🚇', 'space_crossroads'],
};

export function cardTitle(s: Pick<Space, 'name' | 'type'>): string {
  if (s.name && !s.name.includes('Lot #')) return translate(s.name);
  const t = BY_TYPE[s.type];
  return t ? `${t[0]} ${translate(t[1])}` : translate(s.name);
}

/** The pool when the space has one (shown green), else the price; nothing for a space without either. */
export function cardMoney(s: Pick<Space, 'price' | 'investmentPool'>): { text: string; pool: boolean } | null {
  const pool = s.investmentPool ?? 0;
  if (pool > 0) return { text: `$${pool.toLocaleString('en-US')}`, pool: true };
  if (s.price > 0) return { text: `$${s.price.toLocaleString('en-US')}`, pool: false };
  return null;
}

/** Token colours by player order. */
export const CHIP_COLOURS = ['#d97706', '#2563eb', '#059669', '#db2777'] as const;

/** A token's chip: 👑 for the local player, 🔮 for the others, and the whole name (the chip wraps, never cuts). */
export function chipText(name: string, local: boolean): string {
  return `${local ? '👑' : '🔮'}${name}`;
}
