// One simulated run as a worker plays it.
import { playRun, type RunPlayOptions, type RunRecord } from '../../core/sim/runPlayer';

/**
 * Plays one job. `playRun` installs the run's rules (relics, boss traits, surreal layer, pranks) once, as
 * the page does; registering another set here would score every card twice.
 */
export function runSimulatedJob(options: RunPlayOptions): Promise<RunRecord> {
  return playRun(options);
}
