// The relic catalogue: what the black market sells and what the run's hooks look up, read off the relic rows.
import { RELIC_ROWS } from './data';
import type { RelicArchetype, RelicRarity, RelicRow, Texts4 } from './types';

export type { RelicArchetype, RelicRarity };

export interface Relic {
  id: string;
  icon: string;
  rarity: RelicRarity;
  archetype: RelicArchetype;
  /** Shop base price. */
  price: number;
  nameZh: string;
  nameEn: string;
  descZh: string;
  descEn: string;
  /** Name and text in the four display languages. */
  name: Texts4;
  desc: Texts4;
}

export const RELICS: readonly Relic[] = RELIC_ROWS.map((r) => ({
  id: r.id, icon: r.icon, rarity: r.rarity, archetype: r.archetype, price: r.price,
  nameZh: r.name.zh, nameEn: r.name.en, descZh: r.desc.zh, descEn: r.desc.en, name: r.name, desc: r.desc,
}));

const BY_ID = new Map(RELICS.map((r) => [r.id, r] as const));
const ROW_BY_ID = new Map(RELIC_ROWS.map((r) => [r.id, r] as const));

export function getRelic(id: string): Relic | undefined {
  return BY_ID.get(id);
}

export function getRelicRow(id: string): RelicRow | undefined {
  return ROW_BY_ID.get(id);
}

export function isRelicId(id: string): boolean {
  return BY_ID.has(id);
}
