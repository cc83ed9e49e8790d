// The page's run watcher: the history's "watch" buttons start it on the page's table, the replay bar shows
// its view and sends its controls here. The playback itself lives in core (`core/journal/watch.ts`).
import type { Game } from '../../core/createGame';
import { RunWatcher, type WatchSpeed } from '../../core/journal/watch';
import type { RunFile } from '../../core/journal/runFile';
import { loadSetupChoices } from '../../platform/persistence/setupChoices';
import { uiState } from '../state/uiState';
import { startPlaySession } from './session';

/** After a replay with no saved run waiting, the table behind the setup dialog (as a fresh page deals it). */
async function dealForSetup(game: Game): Promise<void> {
  const chosen = loadSetupChoices();
  await game.run.startNewRun(game.state, {
    deckId: chosen.deckId, ascensionLevel: chosen.ascensionLevel ?? 0, campaignMode: chosen.campaignMode ?? 'world_tour_8',
    tableMode: chosen.tableMode, playstyleMode: chosen.playstyleMode,
  });
  uiState.showRunSetup = true;
}

export const pageWatcher = new RunWatcher({ dealAfterExit: dealForSetup });

/** Watches a run file on the page's table (the dialogs close; input stays locked until the exit). */
export async function watchRun(file: RunFile, speed: WatchSpeed = 1): Promise<void> {
  const session = await startPlaySession();
  uiState.showRunHistory = false;
  uiState.showMenu = false;
  await pageWatcher.start(session.game, file, speed);
  uiState.showRunSetup = false;
}

export function setWatchSpeed(speed: WatchSpeed): void {
  pageWatcher.setSpeed(speed);
}

export function toggleWatchPause(): void {
  pageWatcher.togglePause();
}

/** Leaves the replay: the player's own run is back on the table and the menu opens over it. */
export async function exitWatch(): Promise<void> {
  await pageWatcher.exit();
  // Without a saved run the setup dialog is what opens.
  await startPlaySession();
  uiState.showMenu = !uiState.showRunSetup;
}
