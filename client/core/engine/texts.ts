// Player-visible texts of the merge: dictionary keys, worded by the table's text port.
import { type TextPort, textPortOf } from '../state/textPort';

const grouped = (digits: string) => digits.replace(/\B(?=(\d{3})+(?!\d))/g, ',');

/**
 * A whole amount with thousands commas ("1,234"), as en-US writes it. Grouped by hand: the locale
 * formatter cost a few percent of a simulated run (money is formatted for every log line and banner).
 */
export function formatAmount(n: number): string {
  const v = Math.round(n);
  if (!Number.isSafeInteger(v) || Object.is(v, -0)) return v.toLocaleString('en-US');
  return v < 0 ? `-${grouped(String(-v))}` : grouped(String(v));
}

export function mergeTexts(port?: TextPort) {
  const t = textPortOf(port);
  const $ = formatAmount;
  return {
    hubPool: (gain: number) => t('merge.hub_pool', { gain: $(gain) }),
    unicornBell: () => t('merge.unicorn_bell'),
    coInvestLog: (actor: string, space: string, gain: number, value: number) =>
      t('merge.co_invest_log', { actor, space, gain: $(gain), value: $(value) }),
    coInvestFloat: (gain: number) => t('merge.co_invest_float', { gain: $(gain) }),
    evictedLog: (actor: string, space: string, loss: number) => t('merge.evicted_log', { actor, space, loss: $(loss) }),
    evictedFloat: (loss: number) => t('merge.evicted_float', { loss: $(loss) }),
    raidLog: (actor: string, space: string, loss: number, value: number) =>
      t('merge.raid_log', { actor, space, loss: $(loss), value: $(value) }),
    raidFloat: (loss: number) => t('merge.raid_float', { loss: $(loss) }),
  };
}
