// The only road from the game state to the rules engine: loading, guarded calls and command dispatch.
import { toRaw } from 'vue';
import type { GameState } from '../state/GameState';
import { gameRulesStore } from '../state/gameRulesStore';
import { plainCopy } from '../state/plain';
import { engineData, sanitizePlayersForWasm } from './sanitize';
import type { CommandResult, EngineLike, EngineModule, EngineQuote, GameCommand } from './types';

export const LOAD_ATTEMPTS = 3;
export const LOAD_BACKOFF_MS = 800;

export type EngineModuleLoader = () => Promise<EngineModule>;

export interface WasmBridgeOptions {
  /** Imports the engine's loader module (its default export instantiates the binary). */
  loader?: EngineModuleLoader;
  sleep?: (ms: number) => Promise<void>;
}

const defaultLoader: EngineModuleLoader = async () =>
  (await import('@wasm/velmora_core.js')) as unknown as EngineModule;

const defaultSleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/**
 * The board as the engine reads it: the raw records, not a copy. The module serialises its arguments
 * at once and keeps nothing of them, so copying first only doubled the work of every board push.
 */
export function boardForEngine(state: GameState): unknown[] {
  return toRaw(state.board);
}

type EngineMethod = {
  [K in keyof EngineLike]-?: EngineLike[K] extends ((...args: never[]) => unknown) | undefined ? K : never
}[keyof EngineLike];

export class EngineBridge {
  private module: EngineModule | null = null;
  private loading: Promise<EngineModule> | null = null;
  private readonly initialising = new WeakMap<GameState, Promise<EngineLike | null>>();
  private inUse = false;
  private readonly loader: EngineModuleLoader;
  private readonly sleep: (ms: number) => Promise<void>;
  /** The last command sent for each player, used to read its result. */
  readonly _lastCommandByPlayer: Record<string, GameCommand> = {};
  /** The seats as the engine reads them, held for a run of quotes (see `withSeatsHeld`). */
  private heldSeats: { state: GameState; seats: Record<string, unknown>[] } | null = null;

  constructor(options: WasmBridgeOptions = {}) {
    this.loader = options.loader ?? defaultLoader;
    this.sleep = options.sleep ?? defaultSleep;
  }

  isEngineInUse(): boolean {
    return this.inUse;
  }

  getWasmModule(): EngineModule | null {
    return this.module;
  }

  /** Calls an engine method unless another engine call is on the stack (then returns nothing). */
  callEngine<M extends EngineMethod>(engine: EngineLike, method: M,
    ...args: Parameters<NonNullable<EngineLike[M]>>): ReturnType<NonNullable<EngineLike[M]>> | undefined {
    if (this.inUse) {
      console.warn(`[WasmBridge] Re-entrant engine.${String(method)}() blocked! Skipping.`);
      return undefined;
    }
    this.inUse = true;
    try {
      const fn = engine[method] as unknown as (...a: unknown[]) => ReturnType<NonNullable<EngineLike[M]>>;
      return fn.apply(engine, args as unknown[]);
    } finally {
      this.inUse = false;
    }
  }

  /** Loads the module once; concurrent callers share one load, and a failed load may be retried later. */
  loadBoardEngine(): Promise<EngineModule> {
    if (this.module) return Promise.resolve(this.module);
    if (!this.loading) {
      this.loading = this.loadWithRetries().finally(() => {
        this.loading = null;
      });
    }
    return this.loading;
  }

  private async loadWithRetries(): Promise<EngineModule> {
    let lastError: unknown;
    for (let attempt = 1; attempt <= LOAD_ATTEMPTS; attempt++) {
      try {
        const mod = await this.loader();
        await mod.default();
        mod.init_core();
        this.module = mod;
        return mod;
      } catch (error) {
        lastError = error;
        console.warn(`[WasmBridge] loadBoardEngine attempt ${attempt}/${LOAD_ATTEMPTS} failed:`, error);
        if (attempt < LOAD_ATTEMPTS) await this.sleep(LOAD_BACKOFF_MS * attempt);
      }
    }
    throw lastError;
  }

  /** One engine per state, even for concurrent callers; null when the module cannot be loaded. */
  ensureEngineInitialized(state: GameState): Promise<EngineLike | null> {
    if (state.engine) return Promise.resolve(state.engine);
    let pending = this.initialising.get(state);
    if (!pending) {
      pending = this.initialise(state).finally(() => this.initialising.delete(state));
      this.initialising.set(state, pending);
    }
    return pending;
  }

  private async initialise(state: GameState): Promise<EngineLike | null> {
    let mod: EngineModule | null;
    try {
      mod = await this.loadBoardEngine();
    } catch (error) {
      console.error('[WasmBridge] engine module unavailable:', error);
      return null;
    }
    if (!mod) return null;
    if (!state.engine) {
      const engine = new mod.Engine();
      this.callEngine(engine, 'set_board', boardForEngine(state));
      this.callEngine(engine, 'set_game_data', plainCopy(gameRulesStore.rules));
      state.engine = engine;
    }
    const engine = state.engine;
    if (engine && typeof engine.set_game_mode === 'function') this.callEngine(engine, 'set_game_mode', state.gameMode);
    console.info('[GameState] WASM Engine initialized with Board and Game Data Resources.');
    return engine;
  }

  /** Pushes the client's board; while an engine call runs, retries once on the next microtask. */
  syncBoardToEngine(state: GameState): void {
    if (!state.engine) return;
    if (this.inUse) {
      queueMicrotask(() => {
        const engine = state.engine;
        if (engine && !this.inUse) this.callEngine(engine, 'set_board', boardForEngine(state));
      });
      return;
    }
    this.callEngine(state.engine, 'set_board', boardForEngine(state));
  }

  /** Sends one command for a player; engine failures (thrown strings) reach the caller. */
  dispatchWasmCommand(state: GameState, playerId: string, command: GameCommand): CommandResult | null {
    this.heldSeats = null; // a command changes the table
    const copy = engineData(command);
    this._lastCommandByPlayer[playerId] = copy;
    const engine = state.engine;
    if (!this.module || !engine) return null;
    if (this.inUse) {
      console.warn(`[WasmBridge] Re-entrant send_command detected! Blocking for ${playerId}:`, copy);
      return null;
    }
    this.inUse = true;
    try {
      return engine.send_command(sanitizePlayersForWasm(state.players), playerId, copy) as CommandResult;
    } finally {
      this.inUse = false;
    }
  }

  /**
   * What a command would do, asked of the engine without changing anything: the one source of every
   * preview and dialog figure. Null without an engine, during another engine call, or when it fails.
   */
  quoteCommand(state: GameState, playerId: string, command: GameCommand): EngineQuote | null {
    const engine = state.engine;
    if (!this.module || !engine?.quote_command || this.inUse) return null;
    this.inUse = true;
    try {
      return engine.quote_command(this.seatsFor(state), playerId, engineData(command)) as EngineQuote;
    } catch (e) {
      console.warn('[WasmBridge] quote_command failed:', e);
      return null;
    } finally {
      this.inUse = false;
    }
  }

  /**
   * Runs `work` with one copy of the seats for every quote it asks: a quote changes nothing, so a run of
   * them (a hand weighed card by card, a dialog's answers) can share it. A command sent meanwhile drops it.
   */
  withSeatsHeld<T>(state: GameState, work: () => T): T {
    if (this.heldSeats) return work();
    this.heldSeats = { state, seats: sanitizePlayersForWasm(state.players) };
    try {
      return work();
    } finally {
      this.heldSeats = null;
    }
  }

  private seatsFor(state: GameState): Record<string, unknown>[] {
    const held = this.heldSeats;
    return held && held.state === state ? held.seats : sanitizePlayersForWasm(state.players);
  }

  lastCommandFor(playerId: string): GameCommand | null {
    return this._lastCommandByPlayer[playerId] ?? null;
  }

  /** Lets a caller adopt an already loaded module (the module loads once per page). */
  adoptModule(mod: EngineModule): void {
    this.module = mod;
  }
}
