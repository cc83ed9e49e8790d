// The daily tarot buff an accepted tarot event draws: by the card's name when it names one, else from the
// table's seeded generator, for 24 hours.
import { getActiveDailyBuff, type DailyBuffType } from '../../../core/economy/dailyBuff';
import type { ClientPlayer } from '../../../core/state/types';

export const DAILY_BUFFS: readonly DailyBuffType[] = [
  'emperor_discount', 'chariot_free_move', 'death_raid_boost', 'priestess_cheap_energy', 'sun_rent_bonus',
];
export const DAILY_BUFF_MS = 1440 * 60 * 1000;

export function buffForCard(cardId: string, random: () => number): DailyBuffType {
  const id = cardId.toLowerCase();
  if (id.includes('emperor')) return 'emperor_discount';
  if (id.includes('chariot')) return 'chariot_free_move';
  if (id.includes('death') || id.includes('tower')) return 'death_raid_boost';
  if (id.includes('priestess') || id.includes('hermit')) return 'priestess_cheap_energy';
  if (id.includes('sun') || id.includes('wheel')) return 'sun_rent_bonus';
  return DAILY_BUFFS[Math.min(DAILY_BUFFS.length - 1, Math.floor(random() * DAILY_BUFFS.length))]!;
}

/** Gives the player a buff unless one is still active; returns the buff drawn, or null. */
export function drawDailyBuff(player: ClientPlayer, cardId: string, random: () => number, now = Date.now()): DailyBuffType | null {
  if (getActiveDailyBuff(player, now)) return null;
  const type = buffForCard(cardId, random);
  player.activeDailyBuff = { type, expiryTime: now + DAILY_BUFF_MS };
  player.lastDailyDrawTime = now;
  return type;
}
