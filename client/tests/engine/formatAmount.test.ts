import { expect, it } from 'vitest';
import { formatAmount } from '../../core/engine/texts';

it('writes amounts as en-US does, rounded to whole dollars', () => {
  for (const n of [0, 5, 999, 1000, 1234.5, 1234567, -287, -1500.49, -0.4, 2 ** 53 + 10, 1e21, Number.NaN, Infinity]) {
    expect(formatAmount(n), String(n)).toBe(Math.round(n).toLocaleString('en-US'));
  }
});
