// The balance table: per deck and ascension, act-by-act clear rate, boss knock-out rate, median peak net
// worth, median turns used and runs per second.
import type { RunRecord } from '../../core/sim/runPlayer';

export interface TableRow {
  deckId: string;
  ascensionLevel: number;
  policy: string;
  /** The runs' heat (0: the plain game). */
  heat: number;
  heatModifiers: string[];
  runs: number;
  /** Share of runs that cleared act k (index k − 1). */
  clearRateByAct: number[];
  /** Share of played acts won by a boss knock-out. */
  bossKoRate: number;
  medianPeakNetWorth: number;
  /** Median human card plays per run. */
  medianTurnsUsed: number;
  victories: number;
  stalls: number;
  failures: number;
}

export function median(values: readonly number[]): number {
  if (values.length === 0) return 0;
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m]! : (s[m - 1]! + s[m]!) / 2;
}

const won = (reason: string | null) => reason === 'quota_met' || reason === 'boss_ko';

export function buildTable(records: readonly RunRecord[], totalActs: number): TableRow[] {
  const groups = new Map<string, RunRecord[]>();
  for (const r of records) {
    const key = `${r.deckId}\u0000${r.ascensionLevel}\u0000${r.policy}\u0000${r.heatModifiers?.join('+') ?? ''}`;
    const list = groups.get(key);
    if (list) list.push(r);
    else groups.set(key, [r]);
  }
  const rows: TableRow[] = [];
  for (const list of groups.values()) {
    const first = list[0]!;
    const acts = list.flatMap((r) => r.acts);
    rows.push({
      deckId: first.deckId, ascensionLevel: first.ascensionLevel, policy: first.policy, heat: first.heat ?? 0,
      heatModifiers: first.heatModifiers ?? [], runs: list.length,
      clearRateByAct: Array.from({ length: totalActs }, (_, k) =>
        list.filter((r) => r.acts.some((a) => a.actNumber === k + 1 && won(a.reason))).length / list.length),
      bossKoRate: acts.length ? acts.filter((a) => a.reason === 'boss_ko').length / acts.length : 0,
      medianPeakNetWorth: median(list.map((r) => r.peakNetWorth)),
      medianTurnsUsed: median(list.map((r) => r.acts.reduce((n, a) => n + a.turnsUsed, 0))),
      victories: list.filter((r) => r.finalPhase === 'run_victory').length,
      stalls: list.filter((r) => r.stalled).length,
      failures: list.filter((r) => r.failure !== null).length,
    });
  }
  return rows.sort((a, b) => a.policy.localeCompare(b.policy) || a.deckId.localeCompare(b.deckId)
    || a.ascensionLevel - b.ascensionLevel || a.heat - b.heat);
}

const pct = (x: number) => `${Math.round(x * 100)}%`.padStart(4);

function money(n: number): string {
  if (n >= 1e9) return `${(n / 1e9).toFixed(1)}B`;
  if (n >= 1e6) return `${(n / 1e6).toFixed(1)}M`;
  if (n >= 1e3) return `${(n / 1e3).toFixed(1)}k`;
  return String(Math.round(n));
}

/** A plain-text table; `runsPerSecond` is the whole simulation's rate (left out when null). */
export function formatTable(rows: readonly TableRow[], totalActs: number, runsPerSecond: number | null): string {
  const actHeads = Array.from({ length: totalActs }, (_, k) => `A${k + 1}`.padStart(4)).join(' ');
  const lines = [
    `${'policy'.padEnd(7)} ${'deck'.padEnd(19)} asc heat ${'runs'.padStart(5)}  clear by act: ${actHeads}  ${'KO'.padStart(4)} ${'peak'.padStart(7)} ${'turns'.padStart(5)} wins`,
  ];
  for (const r of rows) {
    lines.push(`${r.policy.padEnd(7)} ${r.deckId.padEnd(19)} ${String(r.ascensionLevel).padStart(3)} ${String(r.heat).padStart(4)} ${String(r.runs).padStart(5)}`
      + `                ${r.clearRateByAct.map(pct).join(' ')}  ${pct(r.bossKoRate)} ${money(r.medianPeakNetWorth).padStart(7)}`
      + ` ${String(r.medianTurnsUsed).padStart(5)} ${String(r.victories).padStart(4)}`
      + (r.stalls || r.failures ? `  (stalls ${r.stalls}, failures ${r.failures})` : '')
      + (r.heatModifiers.length ? `  ${r.heatModifiers.join('+')}` : ''));
  }
  if (runsPerSecond !== null) lines.push(`${runsPerSecond.toFixed(2)} runs/s`);
  return lines.join('\n');
}

export interface RelicShare {
  relic: string;
  /** Share of the policy's run victories that ended holding the relic. */
  share: number;
}

/** Which relics the winners held: per relic, the share of `policy`'s victories that ended with it. */
export function relicShareOfWins(records: readonly RunRecord[], policy = 'greedy'): { wins: number; shares: RelicShare[] } {
  const wins = records.filter((r) => r.policy === policy && r.finalPhase === 'run_victory');
  const counts = new Map<string, number>();
  for (const r of wins) for (const id of new Set(r.relics ?? [])) counts.set(id, (counts.get(id) ?? 0) + 1);
  const shares = [...counts].map(([relic, n]) => ({ relic, share: n / wins.length }))
    .sort((a, b) => b.share - a.share || a.relic.localeCompare(b.relic));
  return { wins: wins.length, shares };
}

/** One line per relic, the most held first; a share above `flagAbove` is marked with "!". */
export function formatRelicShares(result: { wins: number; shares: RelicShare[] }, policy = 'greedy', top = 12,
  flagAbove = 0.6): string {
  if (result.wins === 0) return `relics held in ${policy} wins: no wins`;
  const lines = [`relics held in ${policy} wins (${result.wins} wins):`];
  for (const s of result.shares.slice(0, top)) {
    lines.push(`  ${s.relic.padEnd(24)} ${pct(s.share)}${s.share > flagAbove ? `  ! over ${Math.round(flagAbove * 100)}%` : ''}`);
  }
  return lines.join('\n');
}
