// Totals and the chart of the run history screen.
import type { RunHistoryEntry } from '../../../platform/history/RunHistory';

export interface HistoryTotals {
  runs: number;
  wins: number;
  bestPeakByDeck: Array<{ deckId: string; peak: number }>;
}

export function historyTotals(entries: readonly RunHistoryEntry[]): HistoryTotals {
  const best = new Map<string, number>();
  for (const e of entries) best.set(e.deckId, Math.max(best.get(e.deckId) ?? 0, e.peakNetWorth));
  return {
    runs: entries.length,
    wins: entries.filter((e) => e.won).length,
    bestPeakByDeck: [...best.entries()].map(([deckId, peak]) => ({ deckId, peak })).sort((a, b) => b.peak - a.peak),
  };
}

export interface ChartPoint { x: number; y: number; won: boolean; peak: number }

/**
 * Points of the peak-net-worth chart for the last `count` runs, oldest on the left, on a logarithmic
 * scale (run sums span from thousands to billions) inside a width × height box.
 */
export function chartPoints(entries: readonly RunHistoryEntry[], width: number, height: number, count = 20): ChartPoint[] {
  const last = entries.slice(-count);
  if (last.length === 0) return [];
  const logs = last.map((e) => Math.log10(Math.max(1, e.peakNetWorth)));
  const lo = Math.min(...logs);
  const hi = Math.max(...logs);
  const span = hi - lo || 1;
  const step = last.length > 1 ? width / (last.length - 1) : 0;
  return last.map((e, i) => ({
    x: last.length > 1 ? i * step : width / 2,
    y: hi === lo ? height / 2 : height - ((logs[i]! - lo) / span) * height,
    won: e.won,
    peak: e.peakNetWorth,
  }));
}
