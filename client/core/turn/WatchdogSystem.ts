// Notices a game that stopped moving and gets it going again.
import type { GameState } from '../state/GameState';
import { runPhaseOf } from './hooks';
import { BOT_IDLE_STUCK_MS, WATCHDOG_INTERVAL_MS } from './timing';
import type { TurnFlowPort as TurnFlow } from './flowPort';

export class WatchdogSystem {
  private handle: ReturnType<typeof setInterval> | null = null;
  lastPingTime: number;
  consecutiveStuckChecks = 0;

  constructor(private readonly flow: TurnFlow) {
    this.lastPingTime = flow.now();
  }

  get isRunning(): boolean {
    return this.handle !== null;
  }

  start(state: GameState): void {
    if (this.handle !== null) return;
    this.flow.logger.info('[Watchdog] Starting background heartbeat monitor...');
    this.ping();
    this.handle = setInterval(() => this.checkNow(state), WATCHDOG_INTERVAL_MS);
    // Never keep a headless process alive just for the heartbeat.
    (this.handle as { unref?: () => void }).unref?.();
  }

  stop(): void {
    if (this.handle !== null) clearInterval(this.handle);
    this.handle = null;
  }

  ping(): void {
    this.lastPingTime = this.flow.now();
    this.consecutiveStuckChecks = 0;
  }

  checkNow(state: GameState, elapsedMs: number = this.flow.now() - this.lastPingTime): void {
    const flow = this.flow;
    // Between acts (settlement, shop) the table stands still on purpose.
    if (!state.isGameStarted || runPhaseOf(state) !== 'playing') {
      this.ping();
      return;
    }
    const phase = state.phase;
    const current = state.currentPlayer;

    if (phase === 'IDLE' && current?.isBot) {
      if (elapsedMs <= BOT_IDLE_STUCK_MS) return;
      if (state.hasActedThisTurn) {
        flow.logger.warn(`[Watchdog] Bot ${current.name} stuck in IDLE after acting (${elapsedMs}ms). `
          + 'Resuming queue / auto-ending turn.');
        const index = state.currentTurnIndex;
        const round = state.currentTurnCount;
        state.actionQueue.resume();
        state.checkAutoEndTurn();
        const q = state.actionQueue;
        if (state.currentTurnIndex === index && state.currentTurnCount === round && state.hasActedThisTurn
          && !state.getPlayerPendingAction(current.id) && q.queue.length === 0 && !q.isProcessing && !q.activeVisualPrompt) {
          state.endCurrentTurn(current.id);
        }
        // Only real progress counts: a bot that stays stuck (a lock never released) reaches the deadlock recovery.
        if (state.currentTurnIndex !== index || state.currentTurnCount !== round) this.ping();
        else this.checkDeadlock(state, phase, elapsedMs);
        return;
      }
      flow.logger.warn(`[Watchdog] Bot ${current.name} stuck in IDLE for ${elapsedMs}ms. Re-triggering processAI.`);
      flow.bots._isProcessingAI = false;
      flow.bots.processAI(state);
      this.ping();
      return;
    }

    if (phase === 'WAITING_FOR_INPUT') {
      const prompt = state.actionQueue.activeVisualPrompt;
      const owner = prompt ? (prompt.playerId ? state.getPlayer(prompt.playerId) : undefined) : current;
      if (owner && !owner.isBot) {
        // A human's decision has no time limit.
        this.ping();
        return;
      }
    }
    this.checkDeadlock(state, phase, elapsedMs);
  }

  private checkDeadlock(state: GameState, phase: string, elapsedMs: number): void {
    if (elapsedMs <= this.flow.timing.DEADLOCK_TIMEOUT) return;
    this.consecutiveStuckChecks += 1;
    const log = this.flow.logger;
    log.warn(`[Watchdog] WARNING: Game hasn't progressed for ${elapsedMs}ms (Phase: ${phase}). `
      + `Attempt: ${this.consecutiveStuckChecks}`);
    log.error('[Watchdog] PANIC: DEADLOCK DETECTED!');
    log.error('[Watchdog] Forcing state recovery...');
    this.recover(state);
  }

  /** Drops everything in flight except the local player's open interaction, then moves the turn on. */
  recover(state: GameState): void {
    const flow = this.flow;
    flow.bots.cancelAll();
    state.asyncLocks = 0;
    state.timers.clearAll();
    const localId = state.getLocalPlayerId();
    const kept = state.pendingActionsByPlayer[localId] ?? null;
    state.actionQueue.clear();
    state.clearAllPendingActions();
    if (kept) {
      state.setPlayerPendingAction(localId, kept, true);
      state.actionQueue.activeVisualPrompt = state.getPlayerPendingAction(localId);
    }
    state.hasActedThisTurn = false;
    if (!kept) state.scheduleInSession('watchdog_recover_advance', 0, () => state.advanceTurn());
    this.ping();
  }
}
