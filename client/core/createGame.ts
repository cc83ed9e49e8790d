// The composition root: one call wires the table, its engine bridge, action queue, turn flow,
// interactions, landmark upgrades, the run store, the run's rules and the hook surface, for the page,
// the simulator, the replay and tests alike.
// Nothing here touches window or global scope; the page's entry adds its listeners itself.
import { markRaw } from 'vue';
import { BoardStore } from './board/boardStore';
import { installLandmarkUpgrades } from './economy/landmarkUpgrade';
import { WasmBridge } from './engine';
import type { EngineBridge } from './engine/WasmBridge';
import type { GameHooks } from './hooks/GameHooks';
import { HookRegistry } from './hooks/HookRegistry';
import { InteractionSystem, installInteractionSystem } from './interaction/InteractionSystem';
import { ActionQueue } from './queue/ActionQueue';
import { createRunRules, type RunRules } from './relics/runRules';
import { registerRunHooks } from './run/install';
import type { RunMetaPort } from './run/meta';
import { createRoguelikeRunState, type RoguelikeRunStore } from './run/RoguelikeRunState';
import type { RunSaveStore } from './run/snapshot';
import type { BoardStoreLike } from './state/collaborators';
import { DeterministicRngSource } from './state/DeterministicRng';
import { GameState } from './state/GameState';
import type { AutoSaveWriter } from './state/persistence';
import { NamedTimerRegistry } from './state/TimerRegistry';
import { HeadlessDriver } from './turn/HeadlessDriver';
import type { FlowLogger } from './turn/logger';
import { installTurnFlow, type TurnFlow } from './turn/TurnFlow';
import { buildUntracked } from './state/reactivity';

export interface CreateGameOptions {
  /** `headless`: no board view; hop and first-frame waits answered at once, presentation waits zero. */
  mode?: 'page' | 'headless';
  /** The engine bridge (default: the shared `WasmBridge`: one module load per page or worker). */
  bridge?: EngineBridge;
  boardStore?: BoardStoreLike;
  /** The permanent progression (bonuses read, events reported). */
  meta?: RunMetaPort;
  /** Where the mid-run snapshot lives (platform storage; `memoryRunSaveStore()` in tests). */
  saves?: RunSaveStore;
  /**
   * The run's rules (relics with headlines and boss traits, the surreal layer, pranks), wired by default;
   * `false` leaves a bare table (a test that brings its own set: two sets would score every card twice).
   */
  rules?: boolean;
  /**
   * Vue change tracking for screens that draw the table; default: on for the page, off headless (the
   * simulator and replays draw nothing). A headless table that a component renders turns it on.
   */
  tracked?: boolean;
  /** Rule and presentation hooks registered at once, after the run's rules (more can be registered later on `game.hooks`). */
  hooks?: Partial<GameHooks>;
  /** Fixed source of the run's shuffles (tests); normally each run's seed drives them. */
  random?: () => number;
  autoSaveWriter?: AutoSaveWriter;
  logger?: FlowLogger;
  /** Presentation wait multiplier for the page (1 real time). Headless is always 0. */
  delayScale?: number;
  /** Starts the one-second watchdog (page default true, headless false). */
  startWatchdog?: boolean;
  /** Clock for snapshot stamps and offer ids. */
  now?: () => number;
  /** Waits for the board view's first frame at an act launch (page default: the view's event or 250 ms). */
  awaitFirstFrame?: () => Promise<void>;
}

/** Everything a screen or a test drives, created together and wired once. */
export interface Game {
  readonly state: GameState;
  readonly boardStore: BoardStoreLike;
  readonly bridge: EngineBridge;
  readonly queue: ActionQueue;
  readonly flow: TurnFlow;
  readonly interactions: InteractionSystem;
  readonly run: RoguelikeRunStore;
  readonly hooks: HookRegistry;
  /** The run's rules registered on `hooks` and bound to `run` (null with `rules: false`). */
  readonly rules: RunRules | null;
  /** Only in headless mode: waits for the human's turn and lets the table run at full speed. */
  readonly driver: HeadlessDriver | null;
  /** Stops timers, the watchdog and bot work, and frees the engine. */
  dispose(): void;
}

export function createGame(options: CreateGameOptions = {}): Game {
  const tracked = options.tracked ?? options.mode !== 'headless';
  return tracked ? assembleGame(options) : buildUntracked(() => assembleGame(options));
}

function assembleGame(options: CreateGameOptions): Game {
  const headless = options.mode === 'headless';
  const bridge = options.bridge ?? WasmBridge;
  const hooks = new HookRegistry();
  const timers = new NamedTimerRegistry({ immediateZeroDelay: headless });
  const queue = new ActionQueue();
  const boardStore = options.boardStore ?? new BoardStore();
  const state = new GameState({
    boardStore, actionQueue: queue, hooks, timers, rng: new DeterministicRngSource(),
    autoSaveWriter: options.autoSaveWriter, buildDefaultBoard: false,
  });
  const flowOptions = {
    bridge, queue, logger: options.logger, now: options.now,
    startWatchdog: options.startWatchdog ?? !headless,
    ...(options.awaitFirstFrame ? { awaitFirstFrame: options.awaitFirstFrame } : {}),
  };
  let driver: HeadlessDriver | null = null;
  let flow: TurnFlow;
  if (headless) {
    driver = new HeadlessDriver(state, flowOptions);
    flow = driver.flow;
  } else {
    flow = installTurnFlow(state, { ...flowOptions, delayScale: options.delayScale ?? 1 });
  }
  const interactions = installInteractionSystem(state, new InteractionSystem({}, bridge));
  installLandmarkUpgrades(state);
  const run = createRoguelikeRunState({
    meta: options.meta, saves: options.saves, random: options.random, now: options.now,
  });
  registerRunHooks(state, run);
  const rules = options.rules === false ? null : createRunRules();
  if (rules) {
    rules.bind(run);
    hooks.register(rules.hooks);
  }
  if (options.hooks) hooks.register(options.hooks);

  const game: Game = {
    state, boardStore, bridge, queue, flow, interactions, run, hooks, rules, driver,
    dispose() {
      driver?.dispose();
      flow.dispose();
      state.timers.clearAll();
      if (state.autoSaveTimer !== null) clearTimeout(state.autoSaveTimer);
      state.engine?.free();
      state.engine = null;
    },
  };
  // The object holds stores that own their refs: screens may keep it in any reactive container.
  return markRaw(game);
}
