// Player-visible texts of the interaction system: dictionary keys, worded by the table's text port.
import { type TextPort, textPortOf } from '../state/textPort';
import { formatAmount as $ } from '../engine/texts';

export function interactionTexts(port?: TextPort) {
  const t = textPortOf(port);
  return {
    rugPull: (name: string, payout: number, space: string) => t('interaction.rug_pull', { name, payout: $(payout), space }),
    raccoonRaid: (name: string, space: string, gain: number) => t('interaction.raccoon_raid', { name, space, gain: $(gain) }),
    shieldCracked: (name: string, rival: string, gain: number) =>
      t('interaction.shield_cracked', { name, rival, gain: $(gain) }),
    rivalFallback: () => t('interaction.rival_fallback'),
    blimpBuyout: (name: string, cost: number, space: string) => t('interaction.blimp_buyout', { name, cost: $(cost), space }),
    bouncerCover: (name: string, space: string, loss: number) => t('interaction.bouncer_cover', { name, space, loss: $(loss) }),
    fakeBadge: (name: string, space: string) => t('interaction.fake_badge', { name, space }),
  };
}
