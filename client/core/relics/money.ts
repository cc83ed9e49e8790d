// Money as the run's banners write it: short forms for millions and beyond.
import { formatAmount } from '../engine/texts';

function fixed(n: number, digits: number): string {
  return n.toFixed(digits);
}

/** "$12,345", "$4.50M", "$12.3M", "$1.25B", "$1.23e15"; negatives get a leading "-". */
export function formatBannerMoney(amount: number): string {
  const v = Math.round(Number(amount) || 0);
  const sign = v < 0 ? '-' : '';
  const a = Math.abs(v);
  if (a < 1e6) return `${sign}$${formatAmount(a)}`;
  if (a < 1e9) return `${sign}$${fixed(a / 1e6, a < 1e7 ? 2 : 1)}M`;
  if (a < 1e12) return `${sign}$${fixed(a / 1e9, a < 1e10 ? 2 : 1)}B`;
  return `${sign}$${a.toExponential(2).replace('+', '')}`;
}
