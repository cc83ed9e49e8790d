// One simulator worker: plays the runs it is sent, one at a time, and posts each record back.
import { parentPort } from 'node:worker_threads';
import type { RunPlayOptions } from '../../core/sim/runPlayer';
import { runSimulatedJob } from './job';

if (!parentPort) throw new Error('[Simulate] the worker must run in a worker thread');
const port = parentPort;
// The core's diagnostics would drown the progress line.
console.info = () => {};
console.warn = () => {};
console.log = () => {};

port.on('message', (job: { id: number; options: RunPlayOptions } | null) => {
  if (job === null) {
    port.close();
    return;
  }
  void runSimulatedJob(job.options).then((record) => port.postMessage({ id: job.id, record }));
});
port.postMessage({ ready: true });
