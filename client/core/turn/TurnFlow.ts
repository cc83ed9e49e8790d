// Wires the action queue, the turn system, the bots and the watchdog to one game state.
import { WasmBridge } from '../engine';
import type { EngineBridge } from '../engine/WasmBridge';
import type { EngineLike } from '../engine/types';
import { ActionQueue } from '../queue/ActionQueue';
import { waitForFirstFrame } from '../state/GameLifecycle';
import type { GameState } from '../state/GameState';
import type { CardInstance } from '../state/types';
import { BotController } from './BotController';
import { isFastSpeed, type TurnHooks } from './hooks';
import type { TurnFlowPort } from './flowPort';
import { consoleLogger, type FlowLogger } from './logger';
import { TIMING_CONFIG, type TimingConfigState } from './timing';
import { TurnSystem } from './TurnSystem';
import { WatchdogSystem } from './WatchdogSystem';

export interface TurnFlowOptions {
  /** Engine bridge (default: the page's `WasmBridge`). */
  bridge?: EngineBridge;
  timing?: TimingConfigState;
  logger?: FlowLogger;
  /** Multiplies presentation waits and bot pauses (1 = real time, 0 = as fast as possible); watchdogs keep real time. */
  delayScale?: number;
  /** Clock of the watchdog (ms). */
  now?: () => number;
  /** Starts the one-second heartbeat check (default true). */
  startWatchdog?: boolean;
  /** The table's action queue when it was created with the state (else the flow makes one and installs it). */
  queue?: ActionQueue;
  /** Waits for the board view's first frame at an act launch (headless: resolves at once). */
  awaitFirstFrame?: () => Promise<void>;
  /** How the queue guards its actions: a timer each (the page, default) or one shared deadline (headless). */
  actionWatchdog?: 'per-action' | 'shared';
}

const flows = new WeakMap<GameState, TurnFlow>();

export class TurnFlow implements TurnFlowPort {
  readonly queue: ActionQueue;
  readonly turns: TurnSystem;
  readonly bots: BotController;
  readonly watchdog: WatchdogSystem;
  readonly bridge: EngineBridge;
  readonly timing: TimingConfigState;
  readonly logger: FlowLogger;
  readonly now: () => number;
  delayScale: number;
  readonly awaitFirstFrame: () => Promise<void>;

  constructor(readonly state: GameState, options: TurnFlowOptions = {}) {
    this.bridge = options.bridge ?? WasmBridge;
    this.timing = options.timing ?? TIMING_CONFIG;
    this.logger = options.logger ?? consoleLogger;
    this.now = options.now ?? (() => Date.now());
    this.delayScale = Math.max(0, options.delayScale ?? 1);
    this.queue = options.queue ?? new ActionQueue();
    this.awaitFirstFrame = options.awaitFirstFrame ?? (() => waitForFirstFrame());
    this.turns = new TurnSystem(this);
    this.bots = new BotController(this);
    this.watchdog = new WatchdogSystem(this);
  }

  get hooks(): TurnHooks {
    return this.state.hooks.view;
  }

  isFast(): boolean {
    return isFastSpeed(this.state);
  }

  scaled(ms: number): number {
    return ms * this.delayScale;
  }

  /** The table's engine, created on first use; null when the module cannot be loaded. */
  async ensureEngine(): Promise<EngineLike | null> {
    try {
      return await this.bridge.ensureEngineInitialized(this.state);
    } catch (error) {
      this.logger.error('[TurnSystem] engine unavailable:', error);
      return null;
    }
  }

  /** Runs a run hook; a failing hook is logged and must not break the turn. */
  safeHook<T>(name: string, call: () => T): T | undefined {
    try {
      return call();
    } catch (error) {
      this.logger.error(`[TurnSystem] hook ${name} failed:`, error);
      return undefined;
    }
  }

  floatText(text: string): void {
    this.state.hooks.view.floatText?.(text);
  }

  cardName(card: CardInstance): string {
    return this.hooks.localizeCardName?.(card) ?? card.name_en ?? card.name ?? card.cardId;
  }

  /** Stops bot work in flight (act launches and recoveries). */
  cancelBotWork(): void {
    this.bots.cancelAll();
    this.state.timers.clearPrefix('bot_');
  }

  dispose(): void {
    this.watchdog.stop();
    this.cancelBotWork();
    this.queue.clear();
    if (flows.get(this.state) === this) flows.delete(this.state);
  }
}

/**
 * Gives a game state its turn flow: a real action queue, and the state's turn entry points
 * (`playMovementCard`, `resolveSpace`, `checkAutoEndTurn`, `endCurrentTurn`, `advanceTurn`, `processAI`).
 */
export function installTurnFlow(state: GameState, options: TurnFlowOptions = {}): TurnFlow {
  flows.get(state)?.dispose();
  const flow = new TurnFlow(state, options);
  const queue = flow.queue;
  queue.attach(state, {
    timing: flow.timing,
    delayScale: () => flow.delayScale,
    isFast: () => flow.isFast(),
    ping: () => flow.watchdog.ping(),
    handleBotPendingAction: (action) => flow.bots.handlePendingAction(state, action),
    spawnCashBurst: (playerId, coins) => flow.hooks.spawnCashBurst?.(playerId, coins),
    logger: flow.logger,
    watchdog: options.actionWatchdog ?? 'per-action',
    now: flow.now,
  });
  if (state.actionQueue !== queue) {
    state.actionQueue.clear();
    state.actionQueue = queue;
  }
  const d = state.delegates;
  d.checkAutoEndTurn = () => flow.turns.checkAutoEndTurn();
  d.playMovementCard = (_s, playerId, cardId, _m, _remote, _auto, isReversed) =>
    flow.turns.playMovementCard(playerId, cardId, isReversed);
  d.resolveSpace = (_s, player, ignoreRent, stealProperty, multiplier) =>
    flow.turns.resolveSpace(player, ignoreRent, stealProperty, multiplier);
  d.endCurrentTurn = (_s, playerId) => flow.turns.endCurrentTurn(playerId);
  d.advanceTurn = () => flow.turns.advanceTurn();
  d.processAI = (s) => flow.bots.processAI(s);
  d.addMoneyDisplayOffset = (playerId, amount) => queue.addMoneyDisplayOffset(playerId, amount);
  flows.set(state, flow);
  if (options.startWatchdog !== false) flow.watchdog.start(state);
  return flow;
}

export function getTurnFlow(state: GameState): TurnFlow | undefined {
  return flows.get(state);
}

/** For the act launch: stops any bot turn or answer in flight on this table. */
export function cancelBotWork(state: GameState): void {
  flows.get(state)?.cancelBotWork();
}
