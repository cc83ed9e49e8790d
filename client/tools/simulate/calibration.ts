// The heat calibration table: per heat level, how the greedy player fares (and the passive one, the
// lower bound), as JSON for the setup screen and as a markdown view for people.
import type { CalibrationLevel, HeatCalibration } from '../../core/run/heatCalibration';
import type { RunRecord } from '../../core/sim/runPlayer';
import type { SimulateOptions } from './options';
import { buildTable, type TableRow } from './table';

const round = (x: number, digits = 3) => Number(x.toFixed(digits));

export function buildCalibration(records: readonly RunRecord[], o: SimulateOptions, command: string): HeatCalibration {
  const totalActs = o.campaign === 'demo_3' ? 3 : 8;
  const rows = buildTable(records, totalActs);
  const key = (r: TableRow) => r.heatModifiers.join('+');
  const passive = new Map(rows.filter((r) => r.policy === 'passive').map((r) => [key(r), r]));
  const levels: CalibrationLevel[] = rows.filter((r) => r.policy === 'greedy').map((r) => {
    const p = passive.get(key(r));
    return {
      heat: r.heat, modifiers: r.heatModifiers, runs: r.runs, clearRate: round(r.victories / r.runs),
      clearRateByAct: r.clearRateByAct.map((x) => round(x)), bossKoRate: round(r.bossKoRate), medianTurns: r.medianTurnsUsed,
      passiveClearRate: p ? round(p.victories / p.runs) : null,
    };
  }).sort((a, b) => a.heat - b.heat);
  return { command, campaign: o.campaign, policy: 'greedy', seed: o.seed, runsPerLevel: o.runs * o.decks.length, levels };
}

const pct = (x: number | null) => (x === null ? '–' : `${Math.round(x * 100)} %`);

export function calibrationMarkdown(c: HeatCalibration): string {
  const acts = c.levels[0]?.clearRateByAct.length ?? 0;
  const lines = [
    '# Heat calibration',
    '',
    `Measured by \`${c.command}\` (campaign \`${c.campaign}\`, seed \`${c.seed}\`, ${c.runsPerLevel} runs per level and policy; `
      + 'every level plays the same deals). "Won" is the share of whole runs won; the passive player skips every '
      + 'investment, passes every fee and plays its lowest card. Generated file: do not edit by hand.',
    '',
    `| Heat | Won (greedy) | Won (passive) | ${Array.from({ length: acts }, (_, k) => `Act ${k + 1}`).join(' | ')} | Boss KO | Median turns | Modifiers |`,
    `|---:|---:|---:|${'---:|'.repeat(acts)}---:|---:|---|`,
  ];
  for (const l of c.levels) {
    lines.push(`| ${l.heat} | ${pct(l.clearRate)} | ${pct(l.passiveClearRate)} | ${l.clearRateByAct.map(pct).join(' | ')} | `
      + `${pct(l.bossKoRate)} | ${l.medianTurns} | ${l.modifiers.join(', ') || '–'} |`);
  }
  return `${lines.join('\n')}\n`;
}
