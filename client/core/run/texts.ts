// Player-visible texts of the run backbone: dictionary keys, worded by the table's text port.
import type { GameFlowDelegates } from '../state/collaborators';
import { formatAmount } from '../engine/texts';
import { type TextPort, textPortOf } from '../state/textPort';

type Pick = NonNullable<GameFlowDelegates['pickText']>;
const english: Pick = (_zh, en) => en;

/**
 * Run sums: "$" with thousands separators below a million, then M and B with two decimals below 10 and one
 * above, then exponent notation. Anything that is not a finite number counts as 0.
 */
export function formatRunMoney(n: number): string {
  const raw = Number(n);
  const v = Math.round(Number.isFinite(raw) ? raw : 0);
  const sign = v < 0 ? '-' : '';
  const r = Math.abs(v);
  const scaled = (unit: number, suffix: string) => {
    const x = r / unit;
    return `${x < 10 ? x.toFixed(2) : x.toFixed(1)}${suffix}`;
  };
  let body: string;
  if (r < 1e6) body = formatAmount(r);
  else if (r < 1e9) body = scaled(1e6, 'M');
  else if (r < 1e12) body = scaled(1e9, 'B');
  else body = r.toExponential(2).replace('e+', 'e');
  return `${sign}$${body}`;
}

/** `text` words the keys; `pick` chooses a city's or a boss's own Chinese or English name. */
export function runTexts(port?: TextPort, pick: Pick = english) {
  const t = textPortOf(port);
  return {
    defaultHumanName: () => t('run.default_human_name'),
    actBegins: (n: number, total: number, cityZh: string, cityEn: string, quota: string, bossZh: string, bossEn: string) =>
      t('run.act_begins', { n, total, city: pick(cityZh, cityEn), quota, boss: pick(bossZh, bossEn) }),
    endlessActBegins: (n: number, cityZh: string, cityEn: string, quota: string, bossZh: string, bossEn: string) =>
      t('run.endless_act_begins', { n, city: pick(cityZh, cityEn), quota, boss: pick(bossZh, bossEn) }),
    deckReshuffled: () => t('run.deck_reshuffled'),
    resumeRestarted: () => t('run.resume_restarted'),
    discarded: (n: number) => t('run.discarded', { n }),
  };
}
