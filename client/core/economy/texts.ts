// Player-visible texts of the client economy: dictionary keys, worded by the table's text port.
import { type TextPort, textPortOf } from '../state/textPort';

export function economyTexts(port?: TextPort) {
  const t = textPortOf(port);
  return {
    starMilestone: (stars: number) => t('economy.star_milestone', { stars }),
    upgradedMessage: (name: string, space: string, level: number) => t('economy.upgraded_message', { name, space, level }),
  };
}
