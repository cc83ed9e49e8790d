// Figures of the journal (VELMORA_BENCH=1): resume time for a journal of 40 decisions, journal size per
// act, and headless replay speed of whole runs. Timings are printed, never asserted.
import { describe, expect, it, vi } from 'vitest';
import { replayRunFile } from '../../core/journal/replayRun';
import { buildRunFile, readRunFile, runFileText } from '../../core/journal/runFile';
import { memoryRunSaveStore } from '../../core/run/snapshot';
import { playRun } from '../../core/sim/runPlayer';
import { newGame, playUntil } from './support';

const bench = process.env.VELMORA_BENCH === '1';

describe.skipIf(!bench)('journal figures', () => {
  it('resume of a 40-decision journal, journal size per act, replay speed', async () => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'debug').mockImplementation(() => {});
    const saves = memoryRunSaveStore();
    const played = await newGame(saves);
    // As deep into an act as a player gets (an act holds about twenty decisions).
    await playUntil(played, 'BENCH40X', (g) => g.run.phase === 'playing' && g.run.journal.length - g.run.journalFrom >= 12
      && g.driver!.awaitingHuman() === 'card', 400);
    const inAct = played.run.journal.length - played.run.journalFrom;
    console.log(`[bench] (stopped in ${played.run.phase}, act ${played.run.actIndex + 1}, ${played.run.journal.length} decisions in all)`);
    played.dispose();
    const times: number[] = [];
    for (let i = 0; i < 5; i++) {
      const g = await newGame(saves);
      const t0 = performance.now();
      expect(await g.run.resumeSavedRun(g.state)).toBe(true);
      times.push(performance.now() - t0);
      expect(g.run.resumeNotice).toBeNull();
      g.dispose();
    }
    times.sort((a, b) => a - b);
    console.log(`[bench] resume of an act with ${inAct} decisions (headless, engine loaded): median ${times[2]!.toFixed(0)} ms`);

    const files = [];
    for (const seed of ['BENCHR1', 'BENCHR2', 'BENCHR3']) {
      const r = await playRun({ seed, campaignMode: 'demo_3', policy: 'greedy', keepRunFile: true });
      files.push(r.runFile!);
    }
    const perAct = files.map((f) => runFileText(f).length / Math.max(1, f.entries.filter((e) => e.k === 'next').length + 1));
    console.log(`[bench] run file size per act: ${perAct.map((b) => `${(b / 1024).toFixed(1)} KB`).join(', ')} `
      + `(decisions per run: ${files.map((f) => f.entries.length).join(', ')})`);
    const first40 = { ...files[0]!, entries: files[0]!.entries.slice(0, 40) };
    const t40 = performance.now();
    const r40 = await replayRunFile(first40);
    console.log(`[bench] replay of the first 40 decisions of a run from its start: ${(performance.now() - t40).toFixed(0)} ms`);
    expect(r40.error).toBeNull();
    r40.game.dispose();
    const t0 = performance.now();
    let runs = 0;
    for (let round = 0; round < 2; round++) {
      for (const f of files) {
        const r = await replayRunFile(readRunFile(runFileText(f)));
        expect(r.error).toBeNull();
        r.game.dispose();
        runs += 1;
      }
    }
    console.log(`[bench] headless replay: ${(runs / ((performance.now() - t0) / 1000)).toFixed(2)} runs/s (demo_3 runs, one thread)`);
    expect(buildRunFile).toBeTypeOf('function');
  }, 300000);
});
