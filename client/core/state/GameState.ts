// The client's single copy of the table: players, board, logs, turn bookkeeping and pending interactions.
import { markRaw, type ShallowRef } from 'vue';
import { reactive, shallowRef } from './reactivity';
import type { Space } from '../board/types';
import { getActiveDailyBuff } from '../economy/dailyBuff';
import type { EngineLike } from '../engine/types';
import { HookRegistry } from '../hooks/HookRegistry';
import type { JournalEntry } from '../journal/entries';
import type { ActionQueueLike } from '../queue/types';
import { bridgePresentationDelegates, type BoardStoreLike, type GameFlowDelegates } from './collaborators';
import { DeterministicRng, type DeterministicRngSource } from './DeterministicRng';
import { GameConfig } from './GameConfig';
import { gameRulesStore } from './gameRulesStore';
import { LogStore } from './LogStore';
import { discardingAutoSaveWriter, type AutoSaveWriter } from './persistence';
import { plainCopy } from './plain';
import { PlayerStore } from './PlayerStore';
import { createInertActionQueue } from './inertActionQueue';
import type { GameSnapshot } from './snapshot';
import { TimerRegistry, type NamedTimerRegistry } from './TimerRegistry';
import type { ClientPlayer, GamePhase, LogEntry, PendingAction, VisualEvent } from './types';

export const DEFAULT_TOPOLOGY_ID = 'lower-manhattan';
export const AUTOSAVE_DELAY_MS = 300;
const LOCAL_PLAYER_ID = 'p1';

export interface GameStateOptions {
  boardStore: BoardStoreLike;
  playerStore?: PlayerStore;
  logStore?: LogStore;
  actionQueue?: ActionQueueLike;
  autoSaveWriter?: AutoSaveWriter;
  timers?: NamedTimerRegistry;
  rng?: DeterministicRngSource;
  delegates?: GameFlowDelegates<GameState>;
  /** The hook surface (a fresh one by default). */
  hooks?: HookRegistry;
  /** Builds the default board at construction (the act launch builds its own later). */
  buildDefaultBoard?: boolean;
}

interface ReactiveFields {
  isGameStarted: boolean;
  currentTurnIndex: number;
  currentTurnCount: number;
  maxTurns: number;
  cameraFollowPlayer: boolean;
  cameraIsMoving: boolean;
  currentTopologyId: string;
  frenzyTurnsLeft: number;
  pendingActionsByPlayer: Record<string, PendingAction>;
  _pendingAction: PendingAction | null;
  gameMode: string;
  hasActedThisTurn: boolean;
  asyncLocks: number;
  activeCoopEvents: unknown[];
}

export class GameState {
  readonly boardStore: BoardStoreLike;
  readonly playerStore: PlayerStore;
  readonly logStore: LogStore;
  readonly timers: NamedTimerRegistry;
  readonly rng: DeterministicRngSource;
  readonly delegates: GameFlowDelegates<GameState>;
  readonly hooks: HookRegistry;
  /** The camera's smoothed target, written every frame: kept out of reactive state on purpose. */
  cameraSmoothPos: { x: number; z: number } = { x: 0, z: 0 };
  autoSaveWriter: AutoSaveWriter;
  /** Sequence for `_seqId` of pending actions (plain). */
  nextActionSeqId = 1;
  /** Incremented at every act launch; delayed callbacks that see another value give up (plain). */
  sessionEpoch = 0;
  autoSaveTimer: ReturnType<typeof setTimeout> | null = null;

  private readonly f: ReactiveFields;
  // Held shallowly: neither the WebAssembly object nor the queue may be wrapped in a deep proxy.
  private readonly engineRef: ShallowRef<EngineLike | null> = shallowRef(null);
  private readonly queueRef: ShallowRef<ActionQueueLike>;

  constructor(options: GameStateOptions) {
    this.boardStore = options.boardStore;
    this.rng = options.rng ?? DeterministicRng;
    this.playerStore = options.playerStore ?? new PlayerStore(this.rng);
    this.logStore = options.logStore ?? new LogStore();
    this.timers = options.timers ?? TimerRegistry;
    this.hooks = options.hooks ?? new HookRegistry();
    this.delegates = bridgePresentationDelegates(options.delegates ?? {}, this.hooks);
    this.autoSaveWriter = options.autoSaveWriter ?? discardingAutoSaveWriter;
    this.queueRef = shallowRef(options.actionQueue ?? createInertActionQueue());
    this.f = reactive({
      isGameStarted: false,
      currentTurnIndex: 0,
      currentTurnCount: 1,
      maxTurns: GameConfig.MAX_TURNS,
      cameraFollowPlayer: true,
      cameraIsMoving: false,
      currentTopologyId: DEFAULT_TOPOLOGY_ID,
      frenzyTurnsLeft: 0,
      pendingActionsByPlayer: {},
      _pendingAction: null,
      gameMode: 'casual',
      hasActedThisTurn: false,
      asyncLocks: 0,
      activeCoopEvents: [],
    }) as ReactiveFields;
    // The store owns refs and proxies of its own: wrapping it in another proxy would unwrap them.
    markRaw(this);
    if (options.buildDefaultBoard !== false) this.boardStore.initBoard(DEFAULT_TOPOLOGY_ID);
    void gameRulesStore.initialize();
  }

  // ---- fields -------------------------------------------------------------------------------------

  get isGameStarted(): boolean { return this.f.isGameStarted; }
  set isGameStarted(v: boolean) { this.f.isGameStarted = v; }
  get board(): Space[] { return this.boardStore.board; }
  get players(): ClientPlayer[] { return this.playerStore.players; }
  set players(list: ClientPlayer[]) { this.playerStore.setPlayers(list); }
  get currentTurnIndex(): number { return this.f.currentTurnIndex; }
  set currentTurnIndex(v: number) { this.f.currentTurnIndex = v; }
  get currentTurnCount(): number { return this.f.currentTurnCount; }
  set currentTurnCount(v: number) { this.f.currentTurnCount = v; }
  get maxTurns(): number { return this.f.maxTurns; }
  set maxTurns(v: number) { this.f.maxTurns = v; }
  get cameraFollowPlayer(): boolean { return this.f.cameraFollowPlayer; }
  set cameraFollowPlayer(v: boolean) { this.f.cameraFollowPlayer = v; }
  get cameraIsMoving(): boolean { return this.f.cameraIsMoving; }
  set cameraIsMoving(v: boolean) { this.f.cameraIsMoving = v; }
  get currentTopologyId(): string { return this.f.currentTopologyId; }
  set currentTopologyId(v: string) { this.f.currentTopologyId = v; }
  get frenzyTurnsLeft(): number { return this.f.frenzyTurnsLeft; }
  set frenzyTurnsLeft(v: number) { this.f.frenzyTurnsLeft = Math.max(0, Math.floor(Number(v) || 0)); }
  get logs(): readonly LogEntry[] { return this.logStore.logs; }
  get visualEvents(): readonly VisualEvent[] { return this.logStore.visualEvents; }
  get pendingActionsByPlayer(): Record<string, PendingAction> { return this.f.pendingActionsByPlayer; }
  get _pendingAction(): PendingAction | null { return this.f._pendingAction; }
  set _pendingAction(v: PendingAction | null) { this.f._pendingAction = v; }
  get gameMode(): string { return this.f.gameMode; }
  set gameMode(v: string) { this.f.gameMode = v; }
  get hasActedThisTurn(): boolean { return this.f.hasActedThisTurn; }
  set hasActedThisTurn(v: boolean) { this.f.hasActedThisTurn = v; }
  get asyncLocks(): number { return this.f.asyncLocks; }
  set asyncLocks(v: number) { this.f.asyncLocks = Math.max(0, Math.floor(Number(v) || 0)); }
  get engine(): EngineLike | null { return this.engineRef.value; }
  set engine(v: EngineLike | null) { this.engineRef.value = v; }
  get actionQueue(): ActionQueueLike { return this.queueRef.value; }
  set actionQueue(q: ActionQueueLike) { this.queueRef.value = q; }
  get activeCoopEvents(): unknown[] { return this.f.activeCoopEvents; }

  // ---- queries ------------------------------------------------------------------------------------

  get currentPlayer(): ClientPlayer | undefined {
    return this.players[this.currentTurnIndex];
  }

  /** Derived on every read; never stored. */
  get phase(): GamePhase {
    const q = this.actionQueue;
    if (q.activeVisualPrompt) return 'WAITING_FOR_INPUT';
    if (q.activeMoveAction || Object.values(q.activeMoveByPlayer).some((m) => !!m)) return 'ANIMATING';
    if (!this.isGameStarted) return 'IDLE';
    const current = this.currentPlayer;
    if (current && !current.isBot && !this.hasActedThisTurn && !this.getPlayerPendingAction(current.id)
      && q.queue.length === 0 && !q.isProcessing) {
      return 'WAITING_FOR_INPUT';
    }
    return 'IDLE';
  }

  getLocalPlayerId(): string {
    const players = this.players;
    if (players.some((p) => p.id === LOCAL_PLAYER_ID)) return LOCAL_PLAYER_ID;
    const human = players.find((p) => !p.isBot && !p.id.startsWith('bot_'));
    if (human) return human.id;
    return players[0]?.id ?? LOCAL_PLAYER_ID;
  }

  getLocalPlayer(): ClientPlayer | undefined {
    const id = this.getLocalPlayerId();
    return this.players.find((p) => p.id === id) ?? this.players[0];
  }

  getPlayer(id: string): ClientPlayer | undefined {
    return this.playerStore.getPlayer(id);
  }

  getSpace(id: string): Space | undefined {
    // The board store keeps an index by id, rebuilt only when the board's spaces change.
    if (this.boardStore.getSpace) return this.boardStore.getSpace(id);
    return this.board.find((s) => s.id === id);
  }

  getSpacesByType(type: string): Space[] {
    return this.boardStore.getSpacesByType(type);
  }

  getNearestSpace(fromId: string, type: string): Space | null {
    return this.boardStore.getNearestSpace(fromId, type);
  }

  /** The player's daily tarot buff while it lasts; an expired one is cleared as it is read. */
  getActiveDailyBuff(player: ClientPlayer | null | undefined, now: number = Date.now()): string | null {
    return getActiveDailyBuff(player, now);
  }

  // ---- pending actions ----------------------------------------------------------------------------

  getPlayerPendingAction(id?: string): PendingAction | null {
    if (id === undefined) return this.pendingAction;
    const entry = this.pendingActionsByPlayer[id];
    if (entry) return entry;
    const slot = this._pendingAction;
    return slot && slot.playerId === id ? slot : null;
  }

  get pendingAction(): PendingAction | null {
    const localId = this.getLocalPlayerId();
    const entry = this.pendingActionsByPlayer[localId];
    if (entry) return entry;
    const slot = this._pendingAction;
    return slot && slot.playerId === localId ? slot : null;
  }

  set pendingAction(action: PendingAction | null) {
    if (action) {
      this.setPlayerPendingAction(action.playerId ?? this.getLocalPlayerId(), action);
      return;
    }
    const localId = this.getLocalPlayerId();
    const slotOwner = this._pendingAction?.playerId;
    if (slotOwner !== undefined) delete this.pendingActionsByPlayer[slotOwner];
    delete this.pendingActionsByPlayer[localId];
    this._pendingAction = null;
    this.actionQueue.activeVisualPrompt = null;
    this.afterPendingChange();
  }

  setPlayerPendingAction(id: string, action: PendingAction | null, silent = false): void {
    const localId = this.getLocalPlayerId();
    if (action) {
      action.playerId = id;
      if (typeof action._seqId !== 'number') action._seqId = this.nextActionSeqId++;
      this.pendingActionsByPlayer[id] = action;
      if (id === localId) this._pendingAction = action;
    } else {
      delete this.pendingActionsByPlayer[id];
      const prompt = this.actionQueue.activeVisualPrompt;
      if (prompt && prompt.playerId === id) this.actionQueue.activeVisualPrompt = null;
      if (this._pendingAction && this._pendingAction.playerId === id) {
        this._pendingAction = this.pendingActionsByPlayer[localId] ?? null;
      }
    }
    if (!silent) this.afterPendingChange();
  }

  clearAllPendingActions(): void {
    for (const key of Object.keys(this.pendingActionsByPlayer)) delete this.pendingActionsByPlayer[key];
    this._pendingAction = null;
    this.actionQueue.activeVisualPrompt = null;
  }

  private afterPendingChange(): void {
    this.checkAutoEndTurn();
    this.actionQueue.resume();
  }

  // ---- asynchronous work and sessions -------------------------------------------------------------

  /** Holds one async lock for the duration of `work`, then lets the queue and the turn flow continue. */
  async withAsyncLock<T>(work: () => Promise<T> | T): Promise<T> {
    this.asyncLocks += 1;
    try {
      return await work();
    } finally {
      this.asyncLocks -= 1;
      this.actionQueue.resume();
      this.checkAutoEndTurn();
    }
  }

  /** A named timer whose callback is dropped when an act launch happened in between. */
  scheduleInSession(key: string, ms: number, fn: () => void): void {
    const epoch = this.sessionEpoch;
    this.timers.schedule(key, ms, () => {
      if (epoch === this.sessionEpoch) fn();
    });
  }

  isCurrentSession(epoch: number): boolean {
    return epoch === this.sessionEpoch;
  }

  /** The bookkeeping part of an act launch; building the board and seating players follow it. */
  resetForActLaunch(maxTurns: number): void {
    this.actionQueue.clear();
    this.clearAllPendingActions();
    this.timers.clearAll();
    this.sessionEpoch += 1;
    this.currentTurnCount = 1;
    this.currentTurnIndex = 0;
    this.maxTurns = maxTurns;
    this.frenzyTurnsLeft = 0;
    this.hasActedThisTurn = false;
    this.asyncLocks = 0;
  }

  // ---- notifications ------------------------------------------------------------------------------

  addLog(key: string, params: Record<string, unknown> = {}): void {
    this.logStore.addLog(key, params);
    this.sync();
  }

  emitVisualEvent(type: string, payload: unknown): void {
    this.logStore.emitVisualEvent(type, payload);
    this.sync();
  }

  /** Schedules an autosave; a newer call restarts the delay. */
  sync(): void {
    // Nothing keeps the table's autosave (headless tables, pages before storage is attached): no timer.
    if (this.players.length === 0 || this.autoSaveWriter === discardingAutoSaveWriter) return;
    if (this.autoSaveTimer !== null) clearTimeout(this.autoSaveTimer);
    this.autoSaveTimer = setTimeout(() => {
      this.autoSaveTimer = null;
      this.writeSnapshot();
    }, AUTOSAVE_DELAY_MS);
  }

  /** Writes a scheduled save at once (page hidden or closing). */
  flushAutoSave(): void {
    if (this.autoSaveTimer === null) return;
    clearTimeout(this.autoSaveTimer);
    this.autoSaveTimer = null;
    this.writeSnapshot();
  }

  private writeSnapshot(): void {
    try {
      this.autoSaveWriter.write(this.getSnapshot());
    } catch (error) {
      console.warn('[GameState] autosave failed:', error);
    }
  }

  getSnapshot(): GameSnapshot {
    return {
      isGameStarted: this.isGameStarted,
      board: plainCopy(this.board),
      players: plainCopy(this.players),
      currentTurnIndex: this.currentTurnIndex,
      currentTurnCount: this.currentTurnCount,
      logs: plainCopy([...this.logs]),
      pendingAction: plainCopy(this.pendingAction),
      pendingActionsByPlayer: plainCopy(this.pendingActionsByPlayer),
      visualEvents: plainCopy([...this.visualEvents]),
      prngSeed: this.rng.getSeed(),
      gameMode: this.gameMode,
      currentTopologyId: this.currentTopologyId,
      energyCountdown: 10,
      isGameOver: false,
      leaderboard: [],
      turnEndTime: 0,
      showSeasonSettlement: false,
      currentEra: 1,
      seasonCount: 1,
      lastSettledSeason: 1,
      activeCoopEvents: plainCopy(this.activeCoopEvents),
    };
  }

  // ---- player actions (carried out by the turn flow and the interaction system) -------------------

  playMovementCard(playerId: string, cardId: string, multiplier = 1, fromRemote = false,
    isAutoIgnition = false, isReversed = false): unknown {
    const perform = () => this.delegates.playMovementCard?.(this, playerId, cardId, multiplier, fromRemote, isAutoIgnition, isReversed);
    const player = this.getPlayer(playerId);
    if (fromRemote || isAutoIgnition || !player || player.id !== this.getLocalPlayerId()) return perform();
    const nudge = Math.sign(this.hooks.view.stepDeltaFor?.(this, player) ?? 0) as -1 | 0 | 1;
    return this.journaled({ k: 'card', card: String(cardId), rev: isReversed === true, nudge }, perform);
  }

  /** A decision of the local player (not a bot's, not a remote one) goes through the run's journal. */
  private journaled<T>(entry: JournalEntry, perform: () => T, fromRemote = false, action?: PendingAction | null): T {
    const journal = this.hooks.view.journalInput;
    const owner = action?.playerId ?? this.getLocalPlayerId();
    if (!journal || fromRemote || owner !== this.getLocalPlayerId()) return perform();
    return journal(this, entry, perform);
  }

  resolveSpace(player: ClientPlayer, ignoreRent = false, stealProperty = false, multiplier = 1): unknown {
    return this.delegates.resolveSpace?.(this, player, ignoreRent, stealProperty, multiplier);
  }

  resolvePendingAction(accept: boolean, fromRemote = false, extra?: Record<string, unknown>,
    action?: PendingAction | null): unknown {
    const invest = typeof extra?.investmentAction === 'string' ? extra.investmentAction : undefined;
    const entry: JournalEntry = invest === undefined ? { k: 'answer', accept: !!accept } : { k: 'answer', accept: !!accept, invest };
    return this.journaled(entry, () => this.delegates.resolvePendingAction?.(this, accept, fromRemote, extra, action), fromRemote, action);
  }

  resolvePathSelection(index: number, fromRemote = false, action?: PendingAction | null): unknown {
    return this.journaled({ k: 'path', i: Math.trunc(Number(index) || 0) },
      () => this.delegates.resolvePathSelection?.(this, index, fromRemote, action), fromRemote, action);
  }

  resolveTarget(targetId: string, fromRemote = false, action?: PendingAction | null): unknown {
    return this.journaled({ k: 'target', id: String(targetId) },
      () => this.delegates.resolveTarget?.(this, targetId, fromRemote, action), fromRemote, action);
  }

  resolveEvent(outcome: number, fromRemote = false, action?: PendingAction | null): unknown {
    return this.journaled({ k: 'event', outcome: Math.trunc(Number(outcome) || 0) },
      () => this.delegates.resolveEvent?.(this, outcome, fromRemote, action), fromRemote, action);
  }

  resolveSpaceEvent(fromRemote = false, action?: PendingAction | null): unknown {
    return this.journaled({ k: 'spaceEvent' }, () => this.delegates.resolveSpaceEvent?.(this, fromRemote, action), fromRemote, action);
  }

  upgradeLandmark(playerId: string, topologyId: string, spaceId: string, fromRemote = false): unknown {
    const perform = () => this.delegates.upgradeLandmark?.(this, playerId, topologyId, spaceId, fromRemote);
    if (playerId !== this.getLocalPlayerId()) return perform();
    return this.journaled({ k: 'upgrade', space: String(spaceId) }, perform, fromRemote);
  }

  endCurrentTurn(id: string, fromRemote = false): unknown {
    return this.delegates.endCurrentTurn?.(this, id, fromRemote);
  }

  advanceTurn(fromServer = false): unknown {
    return this.delegates.advanceTurn?.(this, fromServer);
  }

  processAI(): unknown {
    return this.delegates.processAI?.(this);
  }

  checkAutoEndTurn(): void {
    this.delegates.checkAutoEndTurn?.(this);
  }
}
