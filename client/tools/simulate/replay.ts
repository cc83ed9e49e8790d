// Replays run files headless and prints each final table, so a finding of the simulator (or a player's
// exported run) can be reproduced from one file: `npm run replay -- FILE [FILE...] [--repeat N]`.
import { readFile } from 'node:fs/promises';
import { JournalError } from '../../core/journal/entries';
import { describeFinalTable, replayRunFile } from '../../core/journal/replayRun';
import { readRunFile } from '../../core/journal/runFile';

const USAGE = 'usage: npm run replay -- FILE [FILE...] [--repeat N]';

async function main(): Promise<void> {
  const args = process.argv.slice(2);
  const files: string[] = [];
  let repeat = 1;
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--repeat') {
      repeat = Number(args[++i]);
      if (!Number.isInteger(repeat) || repeat < 1 || repeat > 10000) throw new JournalError('--repeat must be a whole number 1..10000');
    } else if (args[i] === '--help' || args[i] === '-h') {
      process.stdout.write(`${USAGE}\n`);
      return;
    } else {
      files.push(args[i]!);
    }
  }
  if (files.length === 0) throw new JournalError(USAGE);
  // The core's diagnostics would drown the tables.
  const quiet = () => {};
  console.info = quiet;
  console.warn = quiet;
  console.debug = quiet;
  const runs = await Promise.all(files.map(async (path) => ({ path, file: readRunFile(await readFile(path, 'utf8')) })));
  const started = Date.now();
  let played = 0;
  let failed = 0;
  for (let round = 0; round < repeat; round++) {
    for (const { path, file } of runs) {
      const result = await replayRunFile(file);
      played += 1;
      if (round === 0) {
        process.stdout.write(`${path}\n${describeFinalTable(result.game)}\n`);
        if (result.error) process.stdout.write(`  replay stopped: ${result.error}\n`);
      }
      if (result.error) failed += 1;
      result.game.dispose();
    }
    process.stderr.write(`\r[Replay] ${played}/${repeat * runs.length}   `);
  }
  const seconds = (Date.now() - started) / 1000;
  process.stderr.write(`\n[Replay] ${played} runs in ${seconds.toFixed(1)} s: ${(played / Math.max(0.001, seconds)).toFixed(2)} runs/s`
    + `${failed ? `, ${failed} stopped early` : ''}\n`);
  if (failed) process.exitCode = 1;
}

main().catch((error: unknown) => {
  process.stderr.write(`[Replay] ${error instanceof Error ? error.message : String(error)}\n`);
  process.exitCode = 2;
});
