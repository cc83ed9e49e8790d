// The committed calibration table must describe the heat ladder as it is: a table left over from an older
// ladder would show the setup screen's players rates of other modifier sets.
import { describe, expect, it } from 'vitest';
import { MAX_HEAT, modifiersForHeat } from '../../core/run/data/heat';
import { calibratedLevel, HEAT_CALIBRATION } from '../../core/run/heatCalibration';
import type { RunRecord } from '../../core/sim/runPlayer';
import { buildCalibration, calibrationMarkdown } from '../../tools/simulate/calibration';
import { parseOptions } from '../../tools/simulate/options';

describe('heat calibration', () => {
  it('measures every heat total with the standard set the setup screen deals for it', () => {
    expect(HEAT_CALIBRATION.levels.map((l) => l.heat)).toEqual(Array.from({ length: MAX_HEAT + 1 }, (_, h) => h));
    for (const level of HEAT_CALIBRATION.levels) {
      expect(level.modifiers, `heat ${level.heat}`).toEqual(modifiersForHeat(level.heat));
      expect(level.runs).toBe(HEAT_CALIBRATION.runsPerLevel);
    }
    expect(calibratedLevel(MAX_HEAT + 1)).toBeNull();
  });

  it('builds levels from greedy rows with the passive rate beside them', () => {
    const run = (policy: 'greedy' | 'passive', heat: string[], won: boolean): RunRecord => ({
      seed: 'S', deckId: 'd', ascensionLevel: 0, campaignMode: 'demo_3', tableMode: 'party_4', policy, heat: heat.length, heatModifiers: heat,
      acts: [{ actNumber: 1, reason: won ? 'boss_ko' : 'out_of_turns', turnsUsed: 10, netWorth: 0 }], actsCleared: won ? 1 : 0,
      bossKnockOuts: 0, victory: won, peakNetWorth: 0, seatTurns: 0, stalled: false, stallInfo: null, failure: null, badMoney: [],
      finalPhase: won ? 'run_victory' : 'run_defeat', relics: [],
    });
    const table = buildCalibration([
      run('greedy', [], true), run('greedy', [], false), run('passive', [], false), run('passive', [], true),
      run('greedy', ['dear_shop'], false), run('greedy', ['dear_shop'], false),
    ], parseOptions(['--runs', '2', '--campaign', 'demo_3'], 1), 'cmd');
    expect(table.levels.map((l) => [l.heat, l.clearRate, l.passiveClearRate, l.bossKoRate])).toEqual([[0, 0.5, 0.5, 0.5], [1, 0, null, 0]]);
    expect(calibrationMarkdown(table)).toMatch(/\| 0 \| 50 % \| 50 % \| 50 % \|/);
  });
});
