// The simulator's options and its table, from small hand-made run records.
import { describe, expect, it } from 'vitest';
import type { RunRecord } from '../../core/sim/runPlayer';
import { OptionError, parseOptions } from '../../tools/simulate/options';
import { buildTable, formatRelicShares, formatTable, relicShareOfWins } from '../../tools/simulate/table';

function record(deckId: string, reasons: string[], peak: number, turns: number[], relics: string[] = []): RunRecord {
  return {
    seed: 'S', deckId, ascensionLevel: 0, campaignMode: 'demo_3', tableMode: 'party_4', policy: 'greedy',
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
    expect(formatTable(rows, 3, 1.5)).toMatch(/greedy\s+a\s+0\s+3\s+67%\s+33%\s+33%\s+17%\s+3\.0k\s+26\s+1/);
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
  ])('reads %j', (argv, expected) => {
    expect(parseOptions(argv, 4)).toMatchObject(expected);
  });

  it.each([
    [['--runs', '0']], [['--deck', 'nope']], [['--ascension', '9']], [['--policy', 'smart']], [['--seed']], [['--bogus', '1']],
  ])('refuses %j', (argv) => {
    expect(() => parseOptions(argv, 4)).toThrow(OptionError);
  });
});
