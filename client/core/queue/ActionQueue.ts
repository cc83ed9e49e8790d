// Plays the steps of a turn one at a time: animations, prompts, landings and turn ends.
import { reactive, shallowRef, triggerRef } from '../state/reactivity';
import { formatAmount } from '../engine/texts';
import type { GameState } from '../state/GameState';
import type { ClientPlayer, PendingAction } from '../state/types';
import type { NamedTimerRegistry } from '../state/TimerRegistry';
import { consoleLogger, type FlowLogger } from '../turn/logger';
import {
  ACTION_WATCHDOG_MS, HISTORY_LIMIT, TIMING_CONFIG, WAITS, pickSpeed, type TimingConfigState,
} from '../turn/timing';
import type {
  ActionQueueControl, AmountPayload, CardEffectPayload, HopWaitListener, MovePayload, QueuedAction,
  ResolveSpacePayload,
} from './types';

/** What the queue needs from the turn flow around it. */
export interface ActionQueueServices {
  timing: TimingConfigState;
  /** Multiplies every presentation wait (1 = real time; the headless driver uses 0). */
  delayScale(): number;
  isFast(): boolean;
  /** Progress seen (the global watchdog). */
  ping(): void;
  handleBotPendingAction(action: PendingAction): Promise<void> | void;
  spawnCashBurst?(playerId: string, coins: number): void;
  logger: FlowLogger;
  /**
   * `per-action` (the page): each action races its own watchdog timer. `shared` (headless runs): no timer
   * per action; an action still running after the time limit is caught by `checkDeadline`, which whoever
   * drives the table calls while it waits.
   */
  watchdog?: 'per-action' | 'shared';
  /** Clock of the shared deadline (ms). */
  now?(): number;
}

/** The action the loop is waiting on, for the shared deadline. */
interface InFlight {
  action: QueuedAction;
  startedAt: number;
  loop: number;
}

interface QueueFields {
  activeVisualPrompt: PendingAction | null;
  activeMoveAction: QueuedAction | null;
  activeMoveByPlayer: Record<string, QueuedAction | null>;
  isProcessing: boolean;
  moneyDisplayOffsets: Record<string, number>;
}

const FLOAT_GAIN_COLOR = '#10B981';
const FLOAT_LOSS_COLOR = '#EF4444';
const WATCHDOG_FAMILIES = ['action_watchdog_', 'action_delay_', 'hop_timeout_', 'money_anim_'];

/**
 * Ids come from one counter for the whole page or process: cheap, never drawn from a random source, and
 * unique across tables (the board view tells a new move from the one it animates by its id).
 */
let actionSeq = 0;
function nextActionId(): string {
  actionSeq = (actionSeq + 1) % 36 ** 7;
  return actionSeq.toString(36).padStart(7, '0');
}

class WatchdogTimeout extends Error {
  constructor(type: string) {
    super(`Watchdog Timeout: Action ${type} took too long`);
    this.name = 'WatchdogTimeout';
  }
}

export class ActionQueue implements ActionQueueControl {
  /**
   * The waiting actions: a plain array the loop reads and changes directly, behind a shallow ref that is
   * triggered on every change, so watchers of the list still see it grow and shrink. (A shallow reactive
   * list put every push and shift through Vue's array instrumentation, a cost on every step of a turn.)
   */
  private readonly waiting: QueuedAction[] = [];
  private readonly waitingRef = shallowRef<readonly QueuedAction[]>(this.waiting);

  private readonly f: QueueFields = reactive({
    activeVisualPrompt: null, activeMoveAction: null, activeMoveByPlayer: {}, isProcessing: false,
    moneyDisplayOffsets: {},
  }) as QueueFields;

  /**
   * The last actions played: a plain buffer trimmed in batches (never copied per push), behind a shallow
   * ref triggered on every push.
   */
  private readonly played: QueuedAction[] = [];
  private readonly historyRef = shallowRef<readonly QueuedAction[]>(this.played);

  /** Incremented by `clear()`; a processing loop or waiter that sees another value gives up. */
  private epoch = 0;
  private delaySeq = 0;
  /** Identifies the running loop; a loop abandoned by the shared deadline sees another value and stops. */
  private loopToken = 0;
  private inFlight: InFlight | null = null;
  private readonly hopResolvers = new Map<string, () => void>();
  /** Time limit of each open hop wait, re-armed by every reported hop. */
  private readonly hopLimits = new Map<string, number>();
  private readonly delayResolvers = new Map<string, () => void>();
  private readonly watchdogResolvers = new Set<() => void>();
  private readonly hopListeners = new Set<HopWaitListener>();
  private state: GameState | null = null;
  private services: ActionQueueServices = {
    timing: TIMING_CONFIG, delayScale: () => 1, isFast: () => false, ping: () => {},
    handleBotPendingAction: () => {}, logger: consoleLogger,
  };

  constructor(private readonly timersOverride?: NamedTimerRegistry) {}

  /** Binds the queue to its table; until then pushed actions only wait. */
  attach(state: GameState, services: ActionQueueServices): void {
    this.state = state;
    this.services = services;
  }

  private get timers(): NamedTimerRegistry {
    if (this.timersOverride) return this.timersOverride;
    if (!this.state) throw new Error('[ActionQueue] not attached to a game state');
    return this.state.timers;
  }

  // ---- reactive surface ---------------------------------------------------------------------------

  get queue(): readonly QueuedAction[] { return this.waitingRef.value; }
  /** A copy of the last HISTORY_LIMIT actions (read rarely: diagnostics and tests). */
  get history(): readonly QueuedAction[] {
    return this.historyRef.value.slice(-HISTORY_LIMIT);
  }
  get isProcessing(): boolean { return this.f.isProcessing; }
  get activeVisualPrompt(): PendingAction | null { return this.f.activeVisualPrompt; }
  set activeVisualPrompt(v: PendingAction | null) { this.f.activeVisualPrompt = v; }
  get activeMoveAction(): QueuedAction | null { return this.f.activeMoveAction; }
  get activeMoveByPlayer(): Readonly<Record<string, QueuedAction | null>> { return this.f.activeMoveByPlayer; }
  get moneyDisplayOffsets(): Readonly<Record<string, number>> { return this.f.moneyDisplayOffsets; }
  get clearEpoch(): number { return this.epoch; }

  // ---- commands -----------------------------------------------------------------------------------

  push(action: QueuedAction): void {
    const stamped: QueuedAction = { ...action, id: nextActionId() };
    this.waiting.push(stamped);
    triggerRef(this.waitingRef);
    this.played.push(stamped);
    if (this.played.length >= 2 * HISTORY_LIMIT) this.played.splice(0, this.played.length - HISTORY_LIMIT);
    triggerRef(this.historyRef);
    if (this.services.logger.debugEnabled !== false) {
      this.services.logger.debug(
        `[ActionQueue] push(${stamped.type}) queueLen=${this.waiting.length} isProcessing=${this.f.isProcessing}`);
    }
    if (!this.f.isProcessing) void this.tryProcess();
  }

  resume(): void {
    if (!this.f.isProcessing && this.waiting.length > 0) void this.tryProcess();
  }

  /** Waits min(ANIMATION_MAX_DELAY, ms), scaled; released at once by `clear()`. */
  delay(ms: number): Promise<void> {
    const capped = Math.min(this.services.timing.ANIMATION_MAX_DELAY, Math.max(0, ms));
    const wait = capped * this.services.delayScale();
    // Headless runs scale every wait to zero: no timer round trip then.
    if (wait <= 0) return Promise.resolve();
    const key = `action_delay_${++this.delaySeq}`;
    return new Promise<void>((resolve) => {
      const done = () => {
        this.delayResolvers.delete(key);
        this.timers.clear(key);
        resolve();
      };
      this.delayResolvers.set(key, done);
      this.timers.schedule(key, wait, done);
    });
  }

  /**
   * Waits for the board view's hop report, or the time limit (ANIMATION_MAX_DELAY when none is given).
   * The limit's timer is armed only when no listener answered on the spot (the headless driver does).
   */
  waitForHop(playerId: string, ms?: number): Promise<void> {
    this.hopResolvers.get(playerId)?.();
    const limit = (ms ?? this.services.timing.ANIMATION_MAX_DELAY) * this.services.delayScale();
    const key = `hop_timeout_${playerId}`;
    let armed = false;
    let done: () => void = () => {};
    const promise = new Promise<void>((resolve) => {
      done = () => {
        if (this.hopResolvers.get(playerId) === done) {
          this.hopResolvers.delete(playerId);
          this.hopLimits.delete(playerId);
        }
        if (armed) this.timers.clear(key);
        resolve();
      };
      this.hopResolvers.set(playerId, done);
      this.hopLimits.set(playerId, limit);
    });
    const action = this.f.activeMoveByPlayer[playerId] ?? null;
    for (const listener of this.hopListeners) listener(playerId, action);
    if (this.hopResolvers.get(playerId) === done) {
      armed = true;
      this.timers.schedule(key, limit, done);
    }
    return promise;
  }

  notifyHopComplete(playerId: string): void {
    this.hopResolvers.get(playerId)?.();
  }

  /**
   * One hop of a walking token reached its space. A long walk outlasts the wait's limit,
   * so each hop re-arms it: the landing is resolved only after the token arrives, while a
   * board that stops reporting still releases the wait after one limit.
   */
  notifyHopProgress(playerId: string): void {
    const done = this.hopResolvers.get(playerId);
    const limit = this.hopLimits.get(playerId);
    if (!done || limit === undefined) return;
    this.timers.schedule(`hop_timeout_${playerId}`, limit, done);
  }

  onHopWait(listener: HopWaitListener): () => void {
    this.hopListeners.add(listener);
    return () => this.hopListeners.delete(listener);
  }

  addMoneyDisplayOffset(playerId: string, amount: number): void {
    if (!Number.isFinite(amount)) return;
    this.f.moneyDisplayOffsets[playerId] = (this.f.moneyDisplayOffsets[playerId] ?? 0) + amount;
  }

  /** Drops the queued prompts of a player (its interaction was answered some other way). */
  removeQueuedPrompts(playerId: string): void {
    const kept = this.waiting.filter((a) => !(a.type === 'PROMPT'
      && (a.playerId ?? (a.payload as PendingAction | undefined)?.playerId) === playerId));
    if (kept.length === this.waiting.length) return;
    this.waiting.splice(0, this.waiting.length, ...kept);
    triggerRef(this.waitingRef);
  }

  /** Abandons the running loop and everything it waits for. */
  clear(): void {
    this.epoch += 1;
    this.inFlight = null;
    this.f.isProcessing = false;
    this.waiting.splice(0);
    triggerRef(this.waitingRef);
    this.played.splice(0);
    triggerRef(this.historyRef);
    this.f.activeVisualPrompt = null;
    this.f.activeMoveAction = null;
    for (const key of Object.keys(this.f.activeMoveByPlayer)) delete this.f.activeMoveByPlayer[key];
    for (const release of [...this.hopResolvers.values()]) release();
    for (const release of [...this.delayResolvers.values()]) release();
    for (const release of [...this.watchdogResolvers]) release();
    this.hopResolvers.clear();
    this.hopLimits.clear();
    this.delayResolvers.clear();
    this.watchdogResolvers.clear();
    if (this.state || this.timersOverride) for (const family of WATCHDOG_FAMILIES) this.timers.clearPrefix(family);
    for (const key of Object.keys(this.f.moneyDisplayOffsets)) delete this.f.moneyDisplayOffsets[key];
  }

  // ---- processing ---------------------------------------------------------------------------------

  private async tryProcess(): Promise<void> {
    const state = this.state;
    if (!state || this.waiting.length === 0 || this.f.isProcessing) return;
    const epoch = this.epoch;
    const loop = ++this.loopToken;
    const live = () => epoch === this.epoch && loop === this.loopToken;
    const shared = this.services.watchdog === 'shared';
    this.f.isProcessing = true;
    while (this.waiting.length > 0 && live()) {
      const phase = state.phase;
      if (phase === 'WAITING_FOR_INPUT' || this.f.activeVisualPrompt) {
        if (this.services.logger.debugEnabled !== false) {
          this.services.logger.debug(`[ActionQueue] BLOCKED by phase=${phase} prompt=${this.f.activeVisualPrompt?.type}. `
            + `Queue: [${this.waiting.map((a) => a.type).join(', ')}]`);
        }
        break;
      }
      this.services.ping();
      const action = this.waiting.shift()!;
      triggerRef(this.waitingRef);
      try {
        const work = this.processAction(state, action, epoch);
        await (shared ? this.underDeadline(action, work, loop) : this.raceWatchdog(action, work));
      } catch (error) {
        if (live()) this.abandon(action);
        this.services.logger.error(`[ActionQueue] Watchdog or Consumer failed: ${action.type}`, action, error);
      }
      if (!live()) return;
      if (this.waiting.length === 0 && !this.f.activeVisualPrompt) state.checkAutoEndTurn();
    }
    if (!live()) return;
    this.f.isProcessing = false;
    if (this.waiting.length === 0) state.checkAutoEndTurn();
  }

  /**
   * The headless guard: the action is noted with its start time and nothing else is armed. It settles
   * in as many turns of the microtask queue as under the page's watchdog, so what callers awaiting the
   * table see at each step is the same in both.
   */
  private underDeadline(action: QueuedAction, work: Promise<void>, loop: number): Promise<void> {
    this.inFlight = { action, startedAt: this.clock(), loop };
    return Promise.race([work]).finally(() => {
      if (this.inFlight?.loop === loop && this.inFlight.action === action) this.inFlight = null;
    });
  }

  private clock(): number {
    return this.services.now ? this.services.now() : Date.now();
  }

  /**
   * The shared deadline of headless runs: an action still running ACTION_WATCHDOG_MS after it started is
   * abandoned as the page's per-action watchdog would, and the queue goes on with a fresh loop (the old
   * one stops when its action ever finishes). Returns true when it abandoned one.
   */
  checkDeadline(now: number = this.clock()): boolean {
    const stuck = this.inFlight;
    if (!stuck || now - stuck.startedAt < ACTION_WATCHDOG_MS) return false;
    this.inFlight = null;
    this.loopToken += 1;
    this.abandon(stuck.action);
    this.services.logger.error(`[ActionQueue] Watchdog or Consumer failed: ${stuck.action.type}`, stuck.action,
      new WatchdogTimeout(stuck.action.type));
    this.f.isProcessing = false;
    if (this.waiting.length > 0) void this.tryProcess();
    else this.state?.checkAutoEndTurn();
    return true;
  }

  private raceWatchdog(action: QueuedAction, work: Promise<void>): Promise<void> {
    const key = `action_watchdog_${action.id}`;
    let release: () => void = () => {};
    const watchdog = new Promise<void>((resolve, reject) => {
      release = () => {
        this.watchdogResolvers.delete(release);
        resolve();
      };
      this.watchdogResolvers.add(release);
      this.timers.schedule(key, ACTION_WATCHDOG_MS, () => {
        this.watchdogResolvers.delete(release);
        reject(new WatchdogTimeout(action.type));
      });
    });
    return Promise.race([work, watchdog]).finally(() => {
      this.watchdogResolvers.delete(release);
      this.timers.clear(key);
    });
  }

  /** After a failed or timed-out action: nothing it started may keep the table locked. */
  private abandon(action: QueuedAction): void {
    this.f.activeMoveAction = null;
    if (action.type === 'PROMPT') this.f.activeVisualPrompt = null;
    if (action.playerId) {
      delete this.f.activeMoveByPlayer[action.playerId];
      const hop = this.hopResolvers.get(action.playerId);
      if (hop) hop();
    }
  }

  private isOwn(state: GameState, action: QueuedAction): boolean {
    return action.playerId !== undefined && action.playerId === state.getLocalPlayerId();
  }

  private async processAction(state: GameState, action: QueuedAction, epoch: number): Promise<void> {
    const fast = this.services.isFast();
    switch (action.type) {
      case 'MOVE':
      case 'TELEPORT':
        return this.processMove(state, action, epoch, fast);
      case 'CARD_EFFECT': {
        const payload = (action.payload ?? {}) as CardEffectPayload;
        state.emitVisualEvent('card_reveal', { card: payload.card, playerId: action.playerId });
        const wait = this.isOwn(state, action) ? WAITS.cardEffectOwn : WAITS.cardEffectOther;
        return this.delay(pickSpeed(wait, fast));
      }
      case 'FLOAT_TEXT': {
        const floatText = state.delegates.floatText;
        if (floatText) {
          const amount = Number((action.payload as AmountPayload | undefined)?.amount ?? 0);
          const text = amount >= 0 ? `+$${formatAmount(amount)}` : `-$${formatAmount(Math.abs(amount))}`;
          floatText(text, { color: amount >= 0 ? FLOAT_GAIN_COLOR : FLOAT_LOSS_COLOR });
        }
        return this.delay(WAITS.floatText);
      }
      case 'FLYING_COINS':
        return this.processFlyingCoins(action);
      case 'PROMPT':
        return this.processPrompt(state, action, epoch, fast);
      case 'RESOLVE_SPACE': {
        const player = action.playerId ? state.getPlayer(action.playerId) : undefined;
        if (!player) return;
        const p = (action.payload ?? {}) as Partial<ResolveSpacePayload>;
        await state.resolveSpace(player, !!p.ignoreRent, !!p.stealProperty, Number(p.multiplier) || 1);
        return;
      }
      case 'END_TURN':
        if (action.playerId && !state.getPlayerPendingAction(action.playerId)) state.endCurrentTurn(action.playerId);
        return;
      case 'SYSTEM_MSG':
        if (!action.description.startsWith('[')) await this.delay(pickSpeed(WAITS.systemMsg, fast));
        return;
      case 'TURN_START': {
        const player = action.playerId ? state.getPlayer(action.playerId) : state.currentPlayer;
        if (player && !player.isBot) await this.delay(WAITS.humanTurnStart);
        return;
      }
      default:
        return;
    }
  }

  private async processMove(state: GameState, action: QueuedAction, epoch: number, fast: boolean): Promise<void> {
    const playerId = action.playerId;
    if (!playerId) return;
    this.f.activeMoveAction = action;
    this.f.activeMoveByPlayer[playerId] = action;
    const limit = this.isOwn(state, action)
      ? this.services.timing.ANIMATION_MAX_DELAY : pickSpeed(WAITS.hopOther, fast);
    await this.waitForHop(playerId, limit);
    if (epoch !== this.epoch) return;
    this.f.activeMoveAction = null;
    // Removed rather than set to null: the phase is read on every step and lists the moves in flight.
    delete this.f.activeMoveByPlayer[playerId];
    const player = state.getPlayer(playerId);
    if (player) player.visualPosition = (action.payload as MovePayload | undefined)?.targetPos ?? player.position;
  }

  private async processFlyingCoins(action: QueuedAction): Promise<void> {
    const playerId = action.playerId;
    const amount = Number((action.payload as AmountPayload | undefined)?.amount ?? 0);
    if (!playerId) return;
    if (!(amount > 0)) {
      this.f.moneyDisplayOffsets[playerId] = 0;
      return;
    }
    this.services.spawnCashBurst?.(playerId, Math.min(25, Math.max(5, Math.floor(amount / 30))));
    const start = this.f.moneyDisplayOffsets[playerId] ?? 0;
    const steps = WAITS.moneyAnimSteps;
    const scale = this.services.delayScale();
    // Nobody watches the count-up when waits scale to zero: no step timers, the display settles below.
    for (let i = 0; i <= steps && scale > 0; i++) {
      this.timers.schedule(`money_anim_${playerId}_${i}`, WAITS.moneyAnimStepMs * i * scale, () => {
        this.f.moneyDisplayOffsets[playerId] = start * (1 - i / steps);
      });
    }
    try {
      await this.delay(WAITS.flyingCoins);
    } finally {
      this.timers.clearPrefix(`money_anim_${playerId}_`);
      this.f.moneyDisplayOffsets[playerId] = 0;
    }
  }

  private async processPrompt(state: GameState, action: QueuedAction, epoch: number, fast: boolean): Promise<void> {
    const payload = (action.payload ?? {}) as PendingAction;
    const playerId = action.playerId ?? payload.playerId;
    if (!playerId) return;
    const held = state.getPlayerPendingAction(playerId);
    if (typeof payload._seqId === 'number') {
      if (!held || held._seqId !== payload._seqId) {
        this.services.logger.debug(`[ActionQueue] Skipping stale PROMPT action (seq mismatch): ${payload.type}`);
        return;
      }
    } else if (held && (held.type !== payload.type || (held.playerId ?? playerId) !== playerId)) {
      this.services.logger.debug(`[ActionQueue] Skipping stale PROMPT action: ${payload.type}`);
      return;
    }
    const player: ClientPlayer | undefined = state.getPlayer(playerId);
    if (!player) return;
    if (player.isBot) {
      await this.delay(pickSpeed(WAITS.botPrompt, fast));
      if (epoch !== this.epoch) return;
      const open = state.getPlayerPendingAction(playerId);
      if (open && (held ? open === held : open.type === payload.type)) {
        await this.services.handleBotPendingAction(open);
      }
      return;
    }
    if (playerId !== state.getLocalPlayerId()) return;
    if (!held) state.setPlayerPendingAction(playerId, payload, true);
    this.f.activeVisualPrompt = state.getPlayerPendingAction(playerId) ?? payload;
    state.checkAutoEndTurn();
  }
}

