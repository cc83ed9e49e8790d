// The balance simulator: plays whole runs headless with the real engine on worker threads and prints the
// per-deck table. `npm run simulate -- --runs 200 --deck all --policy both`; `--shard I/N --out FILE`
// plays one part and `npm run simulate -- merge FILE...` joins the parts into one table.
import { readFileSync, writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { Worker } from 'node:worker_threads';
import { runFileText } from '../../core/journal/runFile';
import type { RunRecord } from '../../core/sim/runPlayer';
import { jobsOf, signatureOf } from './jobs';
import { OptionError, parseOptions, type SimulateOptions } from './options';
import {
  type IndexedJob, type IndexedRecord, mergeOutputs, MergeError, OUTPUT_KIND, OUTPUT_VERSION, readOutput, shardJobs,
  type SimulationOutput,
} from './shards';
import { buildTable, formatRelicShares, formatTable, relicShareOfWins } from './table';
import { buildCalibration, calibrationMarkdown } from './calibration';

async function simulate(jobs: readonly IndexedJob[], workers: number): Promise<IndexedRecord[]> {
  const records: IndexedRecord[] = [];
  let next = 0;
  const started = Date.now();
  const progress = () => {
    const rate = records.length / Math.max(0.001, (Date.now() - started) / 1000);
    process.stderr.write(`\r[Simulate] ${records.length}/${jobs.length} runs, ${rate.toFixed(2)} runs/s   `);
  };
  const workerUrl = new URL('./worker.mjs', import.meta.url);
  await Promise.all(Array.from({ length: Math.min(workers, jobs.length) }, () => new Promise<void>((resolve, reject) => {
    const worker = new Worker(workerUrl);
    const feed = () => {
      if (next >= jobs.length) { worker.postMessage(null); return; }
      const job = jobs[next++]!;
      worker.postMessage({ id: job.index, options: job.options });
    };
    worker.on('message', (msg: { ready?: boolean; id?: number; record?: RunRecord }) => {
      if (msg.record && msg.id !== undefined) {
        records.push({ index: msg.id, record: msg.record });
        progress();
      }
      feed();
    });
    worker.on('error', reject);
    worker.on('exit', () => resolve());
  })));
  process.stderr.write('\n');
  return records.sort((a, b) => a.index - b.index);
}

function printTables(records: readonly RunRecord[], totalActs: number, runsPerSecond: number | null): void {
  process.stdout.write(`${formatTable(buildTable(records, totalActs), totalActs, runsPerSecond)}\n`);
  if (records.some((r) => r.policy === 'greedy')) process.stdout.write(`${formatRelicShares(relicShareOfWins(records, 'greedy'))}\n`);
}

function merge(files: readonly string[]): void {
  const parts = files.map((name) => {
    let text: string;
    try {
      text = readFileSync(name, 'utf8');
    } catch (error) {
      throw new MergeError(`${name}: cannot be read (${(error as Error).message})`);
    }
    return { name, output: readOutput(name, text) };
  });
  const { records, totalActs, missing } = mergeOutputs(parts);
  if (missing > 0) process.stderr.write(`[Simulate] ${missing} run(s) of the simulation are in none of the files\n`);
  printTables(records, totalActs, null);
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
  const argv = process.argv.slice(2);
  let options: SimulateOptions;
  try {
    if (argv[0] === 'merge') {
      merge(argv.slice(1));
      return;
    }
    options = parseOptions(argv, availableParallelism());
  } catch (error) {
    if (error instanceof OptionError || error instanceof MergeError) {
      process.stderr.write(`${error.message}\n`);
      process.exitCode = 2;
      return;
    }
    throw error;
  }
  const all = jobsOf(options);
  const jobs = shardJobs(all, options.shard);
  const part = options.shard.count > 1 ? `, part ${options.shard.index}/${options.shard.count}` : '';
  process.stderr.write(`[Simulate] ${jobs.length} runs on ${options.jobs} worker(s): ${options.campaign}, ${options.tableMode}, `
    + `A${options.ascension}, heat ${options.heats.map((h) => h.heat).join(',')}, seed ${options.seed}${part}\n`);
  const started = Date.now();
  const results = await simulate(jobs, options.jobs);
  const seconds = (Date.now() - started) / 1000;
  if (options.journalDir) await writeRunFiles(options.journalDir, results.map((r) => r.record));
  const totalActs = options.campaign === 'demo_3' ? 3 : 8;
  if (options.out) {
    const output: SimulationOutput = {
      kind: OUTPUT_KIND, version: OUTPUT_VERSION, signature: signatureOf(options), totalActs, totalJobs: all.length,
      shard: options.shard, results,
    };
    writeFileSync(options.out, `${JSON.stringify(output)}\n`);
    process.stderr.write(`[Simulate] ${results.length} records written to ${options.out}\n`);
  }
  printTables(results.map((r) => r.record), totalActs, results.length / Math.max(0.001, seconds));
  if (options.calibrate) {
    const command = `npm run simulate -- ${argv.join(' ')}`;
    const table = buildCalibration(results.map((r) => r.record), options, process.env.VELMORA_CALIBRATION_COMMAND ?? command);
    writeFileSync(options.calibrate, `${JSON.stringify(table, null, 2)}\n`);
    writeFileSync(options.calibrate.replace(/\.json$/, '') + '.md', calibrationMarkdown(table));
    process.stderr.write(`[Simulate] calibration written to ${options.calibrate}\n`);
  }
}

void main();
