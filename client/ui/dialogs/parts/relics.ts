// Relic names and icons for the dialogs, from the dictionary with a readable fallback.
import { translate } from '../../i18n';

export interface RelicView {
  id: string;
  icon: string;
  name: string;
  description: string;
  price: number;
}

type Lookup = (id: string) => Partial<RelicView> | undefined;
let lookup: Lookup = () => undefined;

/** The relic catalogue plugs in here (icon, price, texts). */
export function setRelicLookup(fn: Lookup): void {
  lookup = fn;
}

function textOr(key: string, fallback: string): string {
  const t = translate(key);
  return t === key ? fallback : t;
}

export function relicView(id: string): RelicView {
  const found = lookup(id) ?? {};
  return {
    id,
    icon: found.icon ?? '🏺',
    name: textOr(`relic_${id}_name`, found.name ?? id.replace(/_/g, ' ')),
    description: textOr(`relic_${id}_desc`, found.description ?? ''),
    price: Math.max(0, Math.round(found.price ?? 0)),
  };
}
