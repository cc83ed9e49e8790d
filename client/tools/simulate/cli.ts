// The balance simulator: plays whole runs headless with the real engine on worker threads and prints the
// per-deck table. `npm run simulate -- --runs 200 --deck all --policy both`.
import { availableParallelism } from 'node:os';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { Worker } from 'node:worker_threads';
import { runFileText } from '../../core/journal/runFile';
import { hashSeed } from '../../core/run/seed';
import type { RunPlayOptions, RunRecord } from '../../core/sim/runPlayer';
import { OptionError, parseOptions } from './options';
import { buildTable, formatRelicShares, formatTable, relicShareOfWins } from './table';

function jobsOf(o: ReturnType<typeof parseOptions>): RunPlayOptions[] {
  const jobs: RunPlayOptions[] = [];
  for (const policy of o.policies) {
    for (const deckId of o.decks) {
      for (let i = 0; i < o.runs; i++) {
        // Each run's seed comes from the command's seed, so the same command deals the same runs.
        const seed = `${o.seed}-${hashSeed(`${deckId}/${o.ascension}/${i}`, o.seed).toString(36).toUpperCase()}`;
        jobs.push({ seed, deckId, ascensionLevel: o.ascension, campaignMode: o.campaign, tableMode: o.tableMode, policy,
          ...(o.journalDir ? { keepRunFile: true } : {}) });
      }
    }
  }
  return jobs;
}

async function simulate(jobs: RunPlayOptions[], workers: number): Promise<RunRecord[]> {
  const records: Array<RunRecord | undefined> = new Array(jobs.length);
  let next = 0;
  let done = 0;
  const started = Date.now();
  const progress = () => {
    const rate = done / Math.max(0.001, (Date.now() - started) / 1000);
    process.stderr.write(`\r[Simulate] ${done}/${jobs.length} runs, ${rate.toFixed(2)} runs/s   `);
  };
  const workerUrl = new URL('./worker.mjs', import.meta.url);
  await Promise.all(Array.from({ length: Math.min(workers, jobs.length) }, () => new Promise<void>((resolve, reject) => {
    const worker = new Worker(workerUrl);
    const feed = () => {
      if (next >= jobs.length) { worker.postMessage(null); return; }
      const id = next++;
      worker.postMessage({ id, options: jobs[id] });
    };
    worker.on('message', (msg: { ready?: boolean; id?: number; record?: RunRecord }) => {
      if (msg.record && msg.id !== undefined) {
        records[msg.id] = msg.record;
        done += 1;
        progress();
      }
      feed();
    });
    worker.on('error', reject);
    worker.on('exit', () => resolve());
  })));
  process.stderr.write('\n');
  return records.filter((r): r is RunRecord => !!r);
}

/** `--journal DIR`: each run's file, named by policy and seed; `npm run replay -- FILE` plays one back. */
async function writeRunFiles(dir: string, records: RunRecord[]): Promise<void> {
  await mkdir(dir, { recursive: true });
  let written = 0;
  for (const r of records) {
    if (!r.runFile) continue;
    await writeFile(join(dir, `${r.policy}-${r.seed}.json`), runFileText(r.runFile));
    written += 1;
  }
  process.stderr.write(`[Simulate] ${written} run files in ${dir}\n`);
}

async function main(): Promise<void> {
  let options;
  try {
    options = parseOptions(process.argv.slice(2), availableParallelism());
  } catch (error) {
    if (error instanceof OptionError) {
      process.stderr.write(`${error.message}\n`);
      process.exitCode = 2;
      return;
    }
    throw error;
  }
  const jobs = jobsOf(options);
  process.stderr.write(`[Simulate] ${jobs.length} runs on ${options.jobs} worker(s): ${options.campaign}, ${options.tableMode}, `
    + `A${options.ascension}, seed ${options.seed}\n`);
  const started = Date.now();
  const records = await simulate(jobs, options.jobs);
  const seconds = (Date.now() - started) / 1000;
  if (options.journalDir) await writeRunFiles(options.journalDir, records);
  const totalActs = options.campaign === 'demo_3' ? 3 : 8;
  process.stdout.write(`${formatTable(buildTable(records, totalActs), totalActs, records.length / Math.max(0.001, seconds))}\n`);
  if (options.policies.includes('greedy')) process.stdout.write(`${formatRelicShares(relicShareOfWins(records, 'greedy'))}\n`);
}

void main();
