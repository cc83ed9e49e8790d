// Runs a table without a board view: hop waits are answered at once and presentation waits shrink to zero,
// so tests and soaks play whole turns and acts at full speed through the same turn flow the page uses.
// The queue runs what finishes at once in one loop, without a promise and a timer per action; the driver's
// own ticks check the one shared deadline that catches an action that never finishes.
import type { GameState } from '../state/GameState';
import { runPhaseOf } from './hooks';
import { installTurnFlow, type TurnFlow, type TurnFlowOptions } from './TurnFlow';

export interface HeadlessDriverOptions extends TurnFlowOptions {
  /** Lets time pass while the driver waits (default: one macrotask). Fake-timer tests pass an advance of the fake clock. */
  tick?: () => Promise<void>;
}

export type HumanExpectation = 'card' | 'prompt';

// One turn of the event loop: setImmediate where it exists (Node), else a zero timeout.
const macrotask = typeof setImmediate === 'function'
  ? () => new Promise<void>((resolve) => setImmediate(resolve))
  : () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export class HeadlessDriver {
  readonly flow: TurnFlow;
  /** Hop waits answered so far. */
  hopsAnswered = 0;
  private readonly tick: () => Promise<void>;
  private readonly stopListening: () => void;

  constructor(readonly state: GameState, options: HeadlessDriverOptions = {}) {
    // No board view draws here: the first-frame wait of an act launch is answered at once.
    this.flow = installTurnFlow(state, {
      delayScale: 0, awaitFirstFrame: () => Promise.resolve(), actionWatchdog: 'shared', ...options,
    });
    this.tick = options.tick ?? macrotask;
    this.stopListening = this.flow.queue.onHopWait((playerId) => {
      this.hopsAnswered += 1;
      this.flow.queue.notifyHopComplete(playerId);
    });
  }

  get queue() {
    return this.flow.queue;
  }

  /** Starts the turn of the current seat (tables seated without the run's act launch). */
  startTurn(): void {
    this.flow.turns.startPlayerTurn();
  }

  /** What the local player is expected to do now, if anything. */
  awaitingHuman(): HumanExpectation | null {
    const state = this.state;
    if (runPhaseOf(state) !== 'playing') return null;
    const q = this.flow.queue;
    const localId = state.getLocalPlayerId();
    if (q.activeVisualPrompt?.playerId === localId) return 'prompt';
    const idle = q.queue.length === 0 && !q.isProcessing;
    if (idle && state.pendingAction) return 'prompt';
    if (state.phase === 'WAITING_FOR_INPUT' && state.currentPlayer?.id === localId && !state.hasActedThisTurn) return 'card';
    return null;
  }

  /** Nothing in flight: queue empty and idle, no locks, no bot turn running. */
  isQuiet(): boolean {
    const q = this.flow.queue;
    return q.queue.length === 0 && !q.isProcessing && this.state.asyncLocks === 0 && !this.flow.bots._isProcessingAI
      && !q.activeMoveAction;
  }

  /** Lets the table run until the predicate holds; false when `maxTicks` passed first. */
  async runUntil(predicate: () => boolean, maxTicks = 20000): Promise<boolean> {
    for (let i = 0; i < maxTicks; i++) {
      if (predicate()) return true;
      this.flow.queue.checkDeadline();
      await this.tick();
    }
    return predicate();
  }

  /** Runs until the local player has something to do or the act stopped. */
  waitForHuman(maxTicks?: number): Promise<boolean> {
    return this.runUntil(() => this.awaitingHuman() !== null || runPhaseOf(this.state) !== 'playing', maxTicks);
  }

  dispose(): void {
    this.stopListening();
    this.flow.dispose();
  }
}
