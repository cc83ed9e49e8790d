// Readings of a property as owned or co-invested, shared by net worth, chains and the interaction system.
import type { Space } from '../board/types';

function isNum(v: unknown): v is number {
  return typeof v === 'number' && Number.isFinite(v);
}

/** The stakes of a space as [player id, amount] pairs (maps from older records are read too). */
export function stakeEntries(space: Pick<Space, 'investorShares'>): Array<[string, number]> {
  const shares = space.investorShares as unknown;
  if (!shares || typeof shares !== 'object') return [];
  const entries = shares instanceof Map ? [...shares.entries()] : Object.entries(shares);
  return entries.filter((e): e is [string, number] => isNum(e[1]));
}

export function stakeOf(space: Pick<Space, 'investorShares'>, playerId: string): number {
  // Read straight from the record: called for every space at every settle point, where building the
  // entry list of each space first cost more than the rest of the walk.
  const shares = space.investorShares as unknown;
  if (!shares || typeof shares !== 'object') return 0;
  const v = shares instanceof Map
    ? shares.get(playerId)
    : Object.prototype.propertyIsEnumerable.call(shares, playerId) ? (shares as Record<string, unknown>)[playerId] : undefined;
  return isNum(v) ? v : 0;
}

/** Sum of the positive stakes. */
export function totalPositiveStakes(space: Pick<Space, 'investorShares'>): number {
  return stakeEntries(space).reduce((sum, [, n]) => (n > 0 ? sum + n : sum), 0);
}

/** Owner, or holder of a positive stake. */
export function holdsSpace(space: Pick<Space, 'ownerId' | 'investorShares'>, playerId: string): boolean {
  return space.ownerId === playerId || stakeOf(space, playerId) > 0;
}

/** floor(pool × own stake ÷ Σ stakes), the whole pool for every share, as the engine values a stake. */
export function stakeValue(space: Pick<Space, 'investmentPool' | 'investorShares'>, playerId: string): number {
  const pool = space.investmentPool;
  const own = stakeOf(space, playerId);
  if (!isNum(pool) || pool <= 0 || own <= 0) return 0;
  const total = stakeEntries(space).reduce((sum, [, n]) => sum + n, 0);
  if (own >= total) return pool;
  return total > 0 ? Math.floor((pool * own) / total) : 0;
}

/** A giant landmark, as the engine marks it (it sets the mark at level 5 or a third stakeholder). */
export function isUnicorn(space: Pick<Space, 'isGiantLandmark'>): boolean {
  return space.isGiantLandmark === true;
}

export function isProperty(space: Pick<Space, 'type'> | undefined): boolean {
  return space?.type === 'property';
}
