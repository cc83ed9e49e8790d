// Splitting a simulation into disjoint parts and joining their outputs. Every job has a fixed index in
// the whole simulation's job list; part I of N plays the jobs whose index is I − 1 modulo N, and a merge
// puts the records back in index order, so the joined table is the same for any N.
import type { RunPlayOptions, RunRecord } from '../../core/sim/runPlayer';

export const OUTPUT_KIND = 'velmora-simulation';
export const OUTPUT_VERSION = 1;

export interface IndexedJob { index: number; options: RunPlayOptions }
export interface IndexedRecord { index: number; record: RunRecord }

export interface SimulationOutput {
  kind: typeof OUTPUT_KIND;
  version: number;
  /** The command's settings that must agree between parts (campaign, job count, seed, ...). */
  signature: string;
  totalActs: number;
  totalJobs: number;
  shard: { index: number; count: number };
  results: IndexedRecord[];
}

export class MergeError extends Error {}

export function shardJobs(jobs: readonly RunPlayOptions[], shard: { index: number; count: number }): IndexedJob[] {
  const out: IndexedJob[] = [];
  for (let i = shard.index - 1; i < jobs.length; i += shard.count) out.push({ index: i, options: jobs[i]! });
  return out;
}

/** Reads one part's output; a file that is not one is refused with its name. */
export function readOutput(name: string, text: string): SimulationOutput {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    throw new MergeError(`${name}: not a simulation output (not JSON)`);
  }
  const v = value as Partial<SimulationOutput> | null;
  if (!v || v.kind !== OUTPUT_KIND || v.version !== OUTPUT_VERSION || !Array.isArray(v.results)
    || typeof v.signature !== 'string' || typeof v.totalJobs !== 'number' || typeof v.totalActs !== 'number') {
    throw new MergeError(`${name}: not a simulation output of version ${OUTPUT_VERSION}`);
  }
  return v as SimulationOutput;
}

/** The parts' records in job order; parts of different simulations or overlapping parts are refused. */
export function mergeOutputs(parts: ReadonlyArray<{ name: string; output: SimulationOutput }>): {
  records: RunRecord[]; totalActs: number; missing: number;
} {
  if (parts.length === 0) throw new MergeError('merge needs at least one output file');
  const first = parts[0]!.output;
  const byIndex = new Map<number, RunRecord>();
  for (const { name, output } of parts) {
    if (output.signature !== first.signature || output.totalJobs !== first.totalJobs) {
      throw new MergeError(`${name}: from another simulation (${output.signature}) than ${parts[0]!.name} (${first.signature})`);
    }
    for (const { index, record } of output.results) {
      if (byIndex.has(index)) throw new MergeError(`${name}: run ${index} is in two parts`);
      byIndex.set(index, record);
    }
  }
  const records = [...byIndex.entries()].sort((a, b) => a[0] - b[0]).map(([, r]) => r);
  return { records, totalActs: first.totalActs, missing: first.totalJobs - records.length };
}
