// Relic names, icons and prices for the dialogs, from the relic rows in the player's language.
import { getRelic } from '../../../core/relics/catalogue';
import { pickText, translate } from '../../i18n';

export interface RelicView {
  id: string;
  icon: string;
  name: string;
  description: string;
  /** Catalogue base price (the shop applies its discounts on top). */
  price: number;
}

export function relicView(id: string): RelicView {
  const r = getRelic(id);
  if (r) {
    return {
      id, icon: r.icon, name: pickText(r.name.zh, r.name.en, r.name.ru, r.name.es),
      description: pickText(r.desc.zh, r.desc.en, r.desc.ru, r.desc.es), price: r.price,
    };
  }
  const key = `relic_${id}_name`;
  const t = translate(key);
  return { id, icon: '🏺', name: t === key ? id.replace(/_/g, ' ') : t, description: '', price: 0 };
}
