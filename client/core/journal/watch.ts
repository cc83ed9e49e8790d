// Watching a finished (or imported) run again on the page's own table: the run is dealt from its file's
// seed and setup and its decisions are played back at the table's pace times the chosen speed. While it
// plays, the run's ports are sealed: no snapshot, history entry, achievement, dust or meta record leaves
// the table, so the player's saved run and progress stay as they were. The screen only shows `view` and
// calls `setSpeed`, `togglePause` and `exit`.
import { markRaw, reactive, toRaw } from 'vue';
import type { Game } from '../createGame';
import { memoryRunSaveStore } from '../run/snapshot';
import { discardingAutoSaveWriter } from '../state/persistence';
import { getTurnFlow } from '../turn/TurnFlow';
import { replayEntries } from './replay';
import type { RunFile } from './runFile';

export const WATCH_SPEEDS = [1, 4, 16] as const;
export type WatchSpeed = (typeof WATCH_SPEEDS)[number];

export interface WatchView {
  /** A replay holds the table (input is locked). */
  active: boolean;
  seed: string;
  speed: WatchSpeed;
  paused: boolean;
  /** Decisions played back so far, of `total`. */
  done: number;
  total: number;
  /** Every decision is played back (the final table stands). */
  finished: boolean;
  /** Why the playback stopped early (a file the table refuses), null otherwise. */
  error: string | null;
}

const PACED_MAX_TICKS = 50_000_000;

/** Thrown into the playback by `exit` so it stops before its next decision. */
class WatchStopped extends Error {}

type Ports = { meta: Record<string, unknown>; saves: unknown; writer: unknown };

/** Cuts the run off from the player's meta and slot; returns the way back. */
function sealPorts(game: Game, bonuses: RunFile['bonuses']): () => void {
  const run = toRaw(game.run) as unknown as { meta: Record<string, unknown>; saves: unknown; metaCache: unknown };
  const state = toRaw(game.state) as unknown as { autoSaveWriter: unknown; flushAutoSave(): void };
  // A pending autosave is the player's own table: it lands before the replay takes over.
  state.flushAutoSave();
  const kept: Ports = { meta: { ...run.meta }, saves: run.saves, writer: state.autoSaveWriter };
  // The meta object is shared with the platform (it was filled in place): empty it in place too.
  for (const key of Object.keys(run.meta)) delete run.meta[key];
  run.meta.metaBonuses = () => bonuses;
  run.saves = markRaw(memoryRunSaveStore());
  run.metaCache = null;
  state.autoSaveWriter = discardingAutoSaveWriter;
  return () => {
    for (const key of Object.keys(run.meta)) delete run.meta[key];
    Object.assign(run.meta, kept.meta);
    run.saves = kept.saves;
    run.metaCache = null;
    state.autoSaveWriter = kept.writer;
  };
}

export interface RunWatcherOptions {
  /** After the exit, when no saved run is waiting: deal the table the player sees next (the setup dialog). */
  dealAfterExit?(game: Game): Promise<void>;
}

/** Plays a run file back on a game's table; one watcher per page. */
export class RunWatcher {
  readonly view: WatchView = reactive({
    active: false, seed: '', speed: 1, paused: false, done: 0, total: 0, finished: false, error: null,
  });
  private playing: Promise<void> | null = null;
  private unseal: (() => void) | null = null;
  private game: Game | null = null;
  private stopping = false;
  private release: (() => void) | null = null;
  private baseScale = 1;

  constructor(private readonly options: RunWatcherOptions = {}) {}

  /** Deals the file's run with the ports sealed and starts the playback (resolves once it plays). */
  async start(game: Game, file: RunFile, speed: WatchSpeed = 1): Promise<void> {
    if (this.view.active) throw new Error('a replay is already playing');
    this.game = game;
    this.stopping = false;
    Object.assign(this.view, { active: true, seed: file.seed, speed, paused: false, done: 0, total: file.entries.length, finished: false, error: null });
    this.unseal = sealPorts(game, file.bonuses);
    const flow = getTurnFlow(game.state);
    this.baseScale = flow?.delayScale ?? 1;
    try {
      await game.run.startNewRun(game.state, {
        seed: file.seed, deckId: file.deckId, campaignMode: file.campaignMode, tableMode: file.tableMode,
        ascensionLevel: file.ascensionLevel, playstyleMode: file.playstyleMode,
      });
    } catch (error) {
      this.unseal();
      this.unseal = null;
      this.view.active = false;
      throw error;
    }
    this.applyPace();
    this.playing = this.play(game, file);
  }

  setSpeed(speed: WatchSpeed): void {
    if (!WATCH_SPEEDS.includes(speed)) return;
    this.view.speed = speed;
    this.applyPace();
  }

  togglePause(): void {
    if (!this.view.active || this.view.finished) return;
    this.view.paused = !this.view.paused;
    if (!this.view.paused) this.wake();
  }

  /** Stops the playback, gives the run its ports back and puts the player's own run on the table again. */
  async exit(): Promise<void> {
    const game = this.game;
    if (!game || !this.view.active) return;
    this.stopping = true;
    this.view.paused = false;
    this.wake();
    const flow = getTurnFlow(game.state);
    if (flow) flow.delayScale = 0;
    await this.playing;
    if (flow) flow.delayScale = this.baseScale;
    this.unseal?.();
    this.unseal = null;
    this.playing = null;
    let resumed = false;
    try {
      resumed = await game.run.resumeSavedRun(game.state);
    } catch (error) {
      console.warn('[RunWatcher] resuming the saved run failed', error);
    }
    if (!resumed && this.options.dealAfterExit) {
      // The table behind the setup dialog is a placeholder: dealt sealed, so it counts nowhere.
      const unseal = sealPorts(game, game.run.metaBonuses);
      try {
        await this.options.dealAfterExit(game);
      } finally {
        unseal();
      }
    }
    this.view.active = false;
    this.view.finished = false;
    this.game = null;
  }

  private applyPace(): void {
    const flow = this.game ? getTurnFlow(this.game.state) : null;
    if (flow && !this.stopping) flow.delayScale = this.baseScale / this.view.speed;
  }

  private wake(): void {
    const release = this.release;
    this.release = null;
    release?.();
  }

  private async beforeEntry(): Promise<void> {
    while (this.view.paused && !this.stopping) await new Promise<void>((resolve) => { this.release = resolve; });
    if (this.stopping) throw new WatchStopped();
  }

  private async play(game: Game, file: RunFile): Promise<void> {
    try {
      const result = await replayEntries(game.state, game.run, file.entries, {
        paced: true,
        // At the table's own pace a rivals' round takes seconds of event-loop turns, not the full-speed few.
        maxTicks: PACED_MAX_TICKS,
        beforeEntry: () => this.beforeEntry(),
        onProgress: (done) => { this.view.done = done; },
      });
      this.view.error = result.error;
      this.view.finished = result.error === null;
    } catch (error) {
      if (!(error instanceof WatchStopped)) this.view.error = error instanceof Error ? error.message : String(error);
    }
  }
}

