// Relic names, icons and prices for the dialogs, from the relic catalogue in the player's language.
import { getRelic } from '../../../core/relics/catalogue';
import { pickText, translate } from '../../i18n';
import { RELIC_TEXTS_ES, RELIC_TEXTS_RU } from './relicTexts';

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
    const ru = RELIC_TEXTS_RU[id];
    const es = RELIC_TEXTS_ES[id];
    return {
      id, icon: r.icon, name: pickText(r.nameZh, r.nameEn, ru?.[0], es?.[0]),
      description: pickText(r.descZh, r.descEn, ru?.[1], es?.[1]), price: r.price,
    };
  }
  const key = `relic_${id}_name`;
  const t = translate(key);
  return { id, icon: '🏺', name: t === key ? id.replace(/_/g, ' ') : t, description: '', price: 0 };
}
