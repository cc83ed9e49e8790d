// The run's measure of wealth: cash plus the value of every held property.
import type { Space } from '../board/types';
import type { ClientPlayer } from '../state/types';
import { stakeEntries, stakeOf } from './stakes';
import { computeTurfChains, getTurfChainMultiplier, type TurfChainModifiers } from './turfChains';

export const WEALTH_MONOLITH = 'wealth_monolith';
const MONOLITH_FACTOR = 1.3;

export interface NetWorthContext extends TurfChainModifiers {
  /** Chain multipliers and monoliths count only for this player (the human). */
  humanId?: string;
  /** Space id → evolved monument kind. */
  evolvedMonumentsBySpaceId?: Readonly<Record<string, string>>;
}

/** Value of one held space, rounded. */
function spaceValue(space: Space, playerId: string, chainMult: number, monolith: number): number {
  const own = stakeOf(space, playerId);
  if (own > 0) {
    const total = stakeEntries(space).reduce((sum, [, n]) => (n > 0 ? sum + n : sum), 0);
    const base = (space.investmentPool || space.price) || 0;
    const share = base > 0 && total > 0 ? (base * own) / total : own;
    return Math.round(share * chainMult * monolith);
  }
  if (space.ownerId === playerId) {
    return Math.round((space.price || 200) * Math.max(1, space.level || 0) * chainMult * monolith);
  }
  return 0;
}

export function computeNetWorth(board: readonly Space[], player: Pick<ClientPlayer, 'id' | 'money'>,
  ctx: NetWorthContext = {}): number {
  const isHuman = ctx.humanId !== undefined && ctx.humanId === player.id;
  const chains = isHuman ? computeTurfChains(board, player.id).sizeBySpaceId : {};
  let total = Number(player.money) || 0;
  for (const space of board) {
    if (space.ownerId !== player.id && stakeOf(space, player.id) <= 0) continue;
    const chainMult = isHuman ? getTurfChainMultiplier(chains[space.id] ?? 0, ctx) : 1;
    const monolith = isHuman && ctx.evolvedMonumentsBySpaceId?.[space.id] === WEALTH_MONOLITH ? MONOLITH_FACTOR : 1;
    total += spaceValue(space, player.id, chainMult, monolith);
  }
  return Math.max(0, Math.round(total));
}
