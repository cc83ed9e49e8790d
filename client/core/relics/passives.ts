// The static relics, as the run reads them where it computes hand sizes, turns, shields, prices and rewards.
import { RELIC_ROWS } from './data';
import type { RelicPassiveKey } from './types';

type Has = (id: string) => boolean;

const WITH_PASSIVE = RELIC_ROWS.filter((r) => r.passive);

/** The sum of an added value over the held relics (0 when none adds it). */
export function relicBonus(has: Has, key: RelicPassiveKey): number {
  let n = 0;
  for (const r of WITH_PASSIVE) if (r.passive![key] !== undefined && has(r.id)) n += r.passive![key]!;
  return n;
}

/** The product of a factor over the held relics (1 when none sets it). */
export function relicFactor(has: Has, key: RelicPassiveKey): number {
  let f = 1;
  for (const r of WITH_PASSIVE) if (r.passive![key] !== undefined && has(r.id)) f *= r.passive![key]!;
  return f;
}

export const BASE_SHIELD_CAP = 5;

/** The human's shield cap: the largest a held relic sets, else 5. */
export function relicShieldCap(has: Has): number {
  let cap = BASE_SHIELD_CAP;
  for (const r of WITH_PASSIVE) if (r.passive!.shieldCap !== undefined && has(r.id)) cap = Math.max(cap, r.passive!.shieldCap);
  return cap;
}
