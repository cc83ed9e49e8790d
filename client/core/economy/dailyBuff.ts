// The daily tarot buffs and the rebates they pay on economic actions.
import type { ClientPlayer } from '../state/types';

export type DailyBuffType =
  | 'emperor_discount'
  | 'sun_rent_bonus'
  | 'chariot_free_move'
  | 'death_raid_boost'
  | 'priestess_cheap_energy';

export interface DailyBuff {
  type: string;
  expiryTime: number;
}

function isBuff(v: unknown): v is DailyBuff {
  return !!v && typeof v === 'object' && typeof (v as DailyBuff).type === 'string';
}

/** The active buff type; an expired buff is removed as it is read. */
export function getActiveDailyBuff(player: ClientPlayer | undefined | null, now: number = Date.now()): string | null {
  if (!player) return null;
  const buff = player.activeDailyBuff;
  if (!isBuff(buff)) return null;
  const expiry = Number(buff.expiryTime);
  if (!Number.isFinite(expiry) || now > expiry) {
    player.activeDailyBuff = null;
    return null;
  }
  return buff.type;
}

export type RebateKind = 'purchase' | 'invest' | 'redeem' | 'upgrade' | 'landmarkBuyout';

/** Cash handed back after a successful action of the kind (0 when the buff does not apply). */
export function buffRebate(buff: string | null, kind: RebateKind, amount: number): number {
  const a = Math.max(0, Number(amount) || 0);
  if (buff === 'emperor_discount') {
    switch (kind) {
      case 'purchase': return Math.max(10, Math.floor(a * 0.2));
      case 'invest': return Math.max(15, Math.floor(a * 0.2));
      case 'upgrade': return Math.max(10, Math.floor(a * 0.2));
      case 'landmarkBuyout': return Math.max(20, Math.floor(a * 0.2));
      default: return 0;
    }
  }
  if (buff === 'sun_rent_bonus') {
    if (kind === 'invest') return Math.max(15, Math.floor(a * 0.3));
    if (kind === 'redeem') return Math.max(20, Math.floor(a * 0.3));
  }
  return 0;
}

/** What a landmark upgrade from the board costs under the buff. */
export function discountedBoardUpgradeCost(buff: string | null, cost: number): number {
  return buff === 'emperor_discount' ? Math.max(10, Math.floor(cost * 0.8)) : cost;
}
