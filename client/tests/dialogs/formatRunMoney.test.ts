import { describe, expect, it } from 'vitest';
import { formatRunMoney } from '../../core/run';

describe('formatRunMoney', () => {
  it.each([
    [999_999, '$999,999'],
    [1_234_567, '$1.23M'],
    [12_345_678, '$12.3M'],
    [-2_500, '-$2,500'],
    [1.5e15, '$1.50e15'],
    [999_999_999, '$1000.0M'],
    [2_500_000_000, '$2.50B'],
    [Number.NaN, '$0'],
    [Number.POSITIVE_INFINITY, '$0'],
    [0.4, '$0'],
  ])('%s → %s', (n, text) => {
    expect(formatRunMoney(n)).toBe(text);
  });
});
