// Figures of the headless core: one act at full speed and whole 3-act runs, client CPU per seat turn
// with the engine's own share taken out. Run with: VELMORA_BENCH=1 npx vitest run tests/sim/run.perf.test.ts
import { closeSync, openSync, readSync } from 'node:fs';
import { availableParallelism, loadavg } from 'node:os';
import { expect, it } from 'vitest';
import { createGame } from '../../core/createGame';
import type { EngineLike } from '../../core/engine/types';
import { greedyPolicy } from '../../core/sim/policies';
import { playRun } from '../../core/sim/runPlayer';
import { RecordingLogger } from '../../core/turn/logger';
import { median } from '../../tools/simulate/table';

/**
 * CPU clocks in ms. `processCpu` is every thread of the process: besides the game's own thread it counts
 * V8's background compiler and its concurrent garbage-collector threads, which on a warm-up act add as
 * much again as the game itself. `gameCpu` is the thread that runs the game (its own allocations'
 * scavenges included), read from the kernel's per-thread scheduler figures, opened once and re-read with
 * one positioned read per sample (cheap enough to sit around every engine call). Off Linux it falls back
 * to the process-wide figure.
 */
const processCpu = () => { const c = process.cpuUsage(); return (c.user + c.system) / 1000; };
const gameCpu: () => number = (() => {
  let fd: number;
  try { fd = openSync('/proc/thread-self/schedstat', 'r'); } catch { return processCpu; }
  const buf = Buffer.alloc(128);
  const read = () => { const n = readSync(fd, buf, 0, buf.length, 0); return Number(buf.toString('latin1', 0, n).split(' ')[0]) / 1e6; };
  process.once('exit', () => closeSync(fd));
  return read;
})();

/**
 * CPU time of the game's thread in every call into the engine object of a game (the module's own work,
 * serialisation included). CPU time, not wall time: on a busy machine the wall clock of a call counts the
 * time the process waited for a core, which would be taken off the client's share. The quotes count as
 * the engine's: the scripted player asks six per card play (each card, upright and reversed), where a
 * person hovers a card or two.
 */
function timeEngine(engine: EngineLike): { ms: number; quoteMs: number } {
  const total = { ms: 0, quoteMs: 0 };
  for (const name of ['send_command', 'quote_command', 'compute_bot_turn', 'compute_bot_pending_action', 'set_board'] as const) {
    if (typeof engine[name] !== 'function') continue;
    const orig = (engine[name] as (...a: unknown[]) => unknown).bind(engine);
    (engine as unknown as Record<string, unknown>)[name] = (...args: unknown[]) => {
      const t0 = gameCpu();
      try { return orig(...args); } finally {
        const spent = gameCpu() - t0;
        total.ms += spent;
        if (name === 'quote_command') total.quoteMs += spent;
      }
    };
  }
  return total;
}

/** The client's figure against its aim; a benchmark reports, it does not fail. */
const CLIENT_AIM_MS = 1.5;

it.skipIf(!process.env.VELMORA_BENCH)('headless act and run figures', async () => {
  // One act at full speed (act 1, four seats, greedy human), repeated.
  const acts: Array<{ wall: number; clientPerTurn: number; enginePerTurn: number; quotePerTurn: number; processPerTurn: number }> = [];
  for (let i = 0; i < 14; i++) {
    // The diagnostics are kept in memory, as the simulator does: printing them is the test runner's cost.
    const game = createGame({ mode: 'headless', logger: new RecordingLogger() });
    const engine = (await game.bridge.ensureEngineInitialized(game.state))!;
    const engineTime = timeEngine(engine);
    const started = performance.now();
    const cpu = gameCpu();
    const cpuAll = processCpu();
    await game.run.startNewRun(game.state, { seed: `ACT${i}`, tableMode: 'party_4' });
    const policy = greedyPolicy();
    for (let step = 0; step < 400 && game.run.phase === 'playing'; step++) {
      if (!(await game.driver!.waitForHuman())) break;
      const expectation = game.driver!.awaitingHuman();
      if (expectation === 'card') {
        const choice = policy.chooseCard(game.state, game.run, game.state.getLocalPlayer()!.hand)!;
        if (!(await game.state.playMovementCard('p1', choice.card.id, 1, false, false, choice.reversed))) {
          game.state.hasActedThisTurn = true;
          game.state.checkAutoEndTurn();
        }
      } else if (expectation === 'prompt') {
        const action = game.state.actionQueue.activeVisualPrompt ?? game.state.pendingAction;
        if (action?.type === 'chooseDirection') await game.state.resolvePathSelection(0, false, action);
        else if (action?.type === 'spaceEventDialog') await game.state.resolveSpaceEvent(false, action);
        else if (action?.type === 'playEvent') await game.state.resolveEvent(1, false, action);
        else if (action) await game.state.resolvePendingAction(true, false, undefined, action);
      }
    }
    const turns = game.state.currentTurnCount * game.state.players.length;
    const spent = gameCpu() - cpu;
    const spentAll = processCpu() - cpuAll;
    acts.push({
      wall: performance.now() - started,
      clientPerTurn: (spent - engineTime.ms) / turns,
      enginePerTurn: engineTime.ms / turns,
      quotePerTurn: engineTime.quoteMs / turns,
      processPerTurn: spentAll / turns,
    });
    expect(game.run.phase).not.toBe('playing');
    game.dispose();
  }
  // The first acts run while the JIT still compiles the hot paths; the figure is the warm table's.
  const warm = acts.slice(4);
  const client = warm.map((a) => a.clientPerTurn).sort((a, b) => a - b);
  const clientMedian = median(client);
  console.log(`[bench] one headless act (act 1, party_4): median ${median(warm.map((a) => a.wall)).toFixed(0)} ms wall, `
    + `client ${clientMedian.toFixed(2)} ms CPU per seat turn (warm acts ${client[0]!.toFixed(2)}–${client.at(-1)!.toFixed(2)}), `
    + `engine ${median(warm.map((a) => a.enginePerTurn)).toFixed(2)} ms per seat turn of which quotes `
    + `${median(warm.map((a) => a.quotePerTurn)).toFixed(2)} (game thread); `
    + `all threads of the process ${median(warm.map((a) => a.processPerTurn)).toFixed(2)} ms per seat turn`);
  console.log(`[bench] client CPU per seat turn ${clientMedian.toFixed(2)} ms, aim ≤ ${CLIENT_AIM_MS.toFixed(2)} ms: `
    + `${clientMedian <= CLIENT_AIM_MS ? 'met' : 'not met'} (load ${loadavg()[0]!.toFixed(1)} on ${availableParallelism()} cores)`);

  // Whole 3-act runs with the run's rules, one core.
  const runs: number[] = [];
  for (let i = 0; i < 6; i++) {
    const cpu = gameCpu();
    await playRun({ seed: `RUN${i}`, campaignMode: 'demo_3', tableMode: 'party_4' });
    runs.push(gameCpu() - cpu);
  }
  console.log(`[bench] one 3-act run with the rules: median ${median(runs.slice(1)).toFixed(0)} ms CPU (game thread)`);
}, 600000);
