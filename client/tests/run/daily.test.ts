import { describe, expect, it } from 'vitest';
import { calendarDay, dailyRun, isCalendarDay } from '../../core/run/daily';
import { heatOf } from '../../core/run/data/heat';
import { STARTER_DECKS } from '../../core/run/data/decks';

describe('daily run', () => {
  it('is derived from the day alone: the same run for the same day, another for the next', () => {
    const a = dailyRun('2026-12-18');
    expect(dailyRun('2026-12-18')).toEqual(a);
    // Pinned: a change here would deal players on two versions different daily runs.
    expect([a.seed, a.deckId, a.heat]).toMatchSnapshot();
    expect(a.options).toMatchObject({ seed: a.seed, deckId: a.deckId, heat: a.heat, dailyDate: '2026-12-18' });
    const days = Array.from({ length: 30 }, (_, i) => dailyRun(calendarDay(new Date(2027, 0, 1 + i))));
    expect(new Set(days.map((d) => d.seed)).size).toBe(30);
    for (const d of days) {
      expect(heatOf(d.heat)).toBeGreaterThanOrEqual(4);
      expect(heatOf(d.heat)).toBeLessThanOrEqual(9);
      expect(STARTER_DECKS.some((s) => s.id === d.deckId)).toBe(true);
    }
  });

  it('refuses a text that is no calendar day', () => {
    for (const bad of ['2026-02-30', '2026-13-01', '18.12.2026', '', '2026-1-1']) {
      expect(isCalendarDay(bad)).toBe(false);
      expect(() => dailyRun(bad)).toThrow(RangeError);
    }
    expect(calendarDay(new Date(2026, 1, 3, 23, 59))).toBe('2026-02-03');
  });
});
