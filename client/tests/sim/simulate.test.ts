// The simulator's options and its table, from small hand-made run records.
import { describe, expect, it } from 'vitest';
import type { RunRecord } from '../../core/sim/runPlayer';
import { OptionError, parseHeatList, parseOptions } from '../../tools/simulate/options';
import { MAX_HEAT } from '../../core/run/data/heat';
import { mergeOutputs, MergeError, OUTPUT_KIND, readOutput, shardJobs, type SimulationOutput } from '../../tools/simulate/shards';
import { jobsOf } from '../../tools/simulate/jobs';
import { buildTable, formatRelicShares, formatTable, relicShareOfWins } from '../../tools/simulate/table';

function record(deckId: string, reasons: string[], peak: number, turns: number[], relics: string[] = [], heat: string[] = []): RunRecord {
  return {
    seed: 'S', deckId, ascensionLevel: 0, campaignMode: 'demo_3', tableMode: 'party_4', policy: 'greedy',
    heat: heat.length * 10, heatModifiers: heat,
    acts: reasons.map((reason, i) => ({ actNumber: i + 1, reason, turnsUsed: turns[i] ?? 0, netWorth: 0 })),
    actsCleared: 0, bossKnockOuts: 0, victory: false, peakNetWorth: peak, seatTurns: 0, stalled: false, stallInfo: null, failure: null,
    badMoney: [], finalPhase: reasons.length === 3 && reasons[2] !== 'out_of_turns' ? 'run_victory' : 'run_defeat', relics,
  };
}

describe('simulator table', () => {
  it('reports clear rates by act, the knock-out share, medians and wins per deck', () => {
    const rows = buildTable([
      record('a', ['quota_met', 'boss_ko', 'quota_met'], 9000, [12, 5, 15]),
      record('a', ['quota_met', 'out_of_turns'], 3000, [12, 14]),
      record('a', ['out_of_turns'], 1000, [12]),
      record('b', ['boss_ko', 'boss_ko', 'boss_ko'], 50000, [2, 3, 4]),
    ], 3);
    expect(rows.map((r) => [r.deckId, r.runs, r.clearRateByAct, r.bossKoRate, r.medianPeakNetWorth, r.medianTurnsUsed, r.victories]))
      .toEqual([
        ['a', 3, [2 / 3, 1 / 3, 1 / 3], 1 / 6, 3000, 26, 1],
        ['b', 1, [1, 1, 1], 1, 50000, 9, 1],
      ]);
    expect(formatTable(rows, 3, 1.5)).toMatch(/greedy\s+a\s+0\s+0\s+3\s+67%\s+33%\s+33%\s+17%\s+3\.0k\s+26\s+1/);
  });

  it('shares out the relics the winners held, the most held first, flagging any above 60 %', () => {
    const won = ['quota_met', 'quota_met', 'boss_ko'];
    const shares = relicShareOfWins([
      record('a', won, 1, [], ['tarot_prism', 'compound_chip']),
      record('a', won, 1, [], ['tarot_prism']),
      record('b', won, 1, [], ['tarot_prism', 'lucky_seven_die']),
      record('b', ['out_of_turns'], 1, [], ['compound_chip', 'compound_chip']),
    ]);
    expect(shares).toEqual({ wins: 3, shares: [
      { relic: 'tarot_prism', share: 1 }, { relic: 'compound_chip', share: 1 / 3 }, { relic: 'lucky_seven_die', share: 1 / 3 },
    ] });
    expect(formatRelicShares(shares)).toMatch(/tarot_prism\s+100%  ! over 60%\n\s+compound_chip\s+33%\n/);
  });

  it.each([
    [['--runs', '5', '--deck', 'all', '--policy', 'both', '--jobs', '3', '--seed', 'X'], { runs: 5, jobs: 3, seed: 'X', policies: ['greedy', 'random'] }],
    [['--campaign', 'world_tour_8', '--ascension', '8'], { campaign: 'world_tour_8', ascension: 8, jobs: 4 }],
    [['--policy', 'careful,passive', '--shard', '2/3'], { policies: ['careful', 'passive'], shard: { index: 2, count: 3 } }],
    [['--policy', 'all'], { policies: ['greedy', 'random', 'careful', 'passive'] }],
  ])('reads %j', (argv, expected) => {
    expect(parseOptions(argv, 4)).toMatchObject(expected);
  });

  it.each([
    [['--runs', '0']], [['--deck', 'nope']], [['--ascension', '9']], [['--policy', 'smart']], [['--seed']], [['--bogus', '1']],
    [['--heat', '999']], [['--heat', 'earned_goal+hot_sauce']], [['--heat', '4,']], [['--shard', '0/2']], [['--shard', '3/2']],
    [['--shard', 'half']],
  ])('refuses %j', (argv) => {
    expect(() => parseOptions(argv, 4)).toThrow(OptionError);
  });

  it('reads a heat list of totals and modifier sets, one level each', () => {
    const levels = parseHeatList(`0,8,earned_goal+dear_shop,${MAX_HEAT}`);
    expect(levels.map((l) => l.heat)).toEqual([0, 8, 4, MAX_HEAT]);
    expect(levels[2]!.ids).toEqual(['earned_goal', 'dear_shop']);
  });

  it('splits a simulation into disjoint parts that merge back into the same table for any part count', () => {
    const o = parseOptions(['--runs', '4', '--heat', '0,6', '--policy', 'greedy,passive'], 2);
    const all = jobsOf(o);
    expect(all).toHaveLength(16);
    // Every level plays the same deals.
    expect(all.filter((j) => j.heat).map((j) => j.seed).slice(0, 4)).toEqual(all.slice(0, 4).map((j) => j.seed));
    const reasons = ['quota_met', 'boss_ko', 'out_of_turns'];
    const fake = (i: number) => record('a', reasons.slice(0, 1 + (i % 3)), i * 100, [i], [], all[i]!.heat ? ['x'] : []);
    const output = (n: number, k: number): SimulationOutput => ({
      kind: OUTPUT_KIND, version: 1, signature: 'sig', totalActs: 3, totalJobs: all.length, shard: { index: k, count: n },
      results: shardJobs(all, { index: k, count: n }).map((j) => ({ index: j.index, record: fake(j.index) })),
    });
    const tableFor = (n: number) => {
      const parts = Array.from({ length: n }, (_, k) => ({ name: `p${k}`, output: output(n, k + 1) }));
      const merged = mergeOutputs(parts);
      expect(merged.missing).toBe(0);
      return formatTable(buildTable(merged.records, 3), 3, null);
    };
    expect(tableFor(3)).toBe(tableFor(1));
    expect(tableFor(16)).toBe(tableFor(1));
    expect(mergeOutputs([{ name: 'p', output: output(2, 1) }]).missing).toBe(8);
    expect(() => mergeOutputs([{ name: 'a', output: output(2, 1) }, { name: 'b', output: output(2, 1) }])).toThrow(/in two parts/);
    expect(() => mergeOutputs([{ name: 'a', output: output(2, 1) }, { name: 'b', output: { ...output(2, 2), signature: 'other' } }]))
      .toThrow(/another simulation/);
    expect(() => readOutput('x.json', '{"kind":"nope"}')).toThrow(MergeError);
    expect(() => readOutput('x.json', 'not json')).toThrow(/x\.json: not a simulation output/);
  });
});
