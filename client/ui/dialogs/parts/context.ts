// What the run's dialogs read and drive: the table, the run store, the permanent progression and the
// play screen's dialog flags. The play screen hands it over once (`setDialogGame`); a dialog may also
// receive it as its `game` property (tests, previews).
import { shallowRef } from 'vue';
import type { RoguelikeRunStore } from '../../../core/run';
import type { GameState } from '../../../core/state/GameState';
import type { RunHistory } from '../../../platform/history/RunHistory';
import { platformServices } from '../../../platform/startup/platformServices';
import type { RoguelikeMeta } from '../../../platform/meta/RoguelikeMeta';
import { uiState } from '../../state/uiState';

export type DialogMeta = Pick<RoguelikeMeta,
  'arcanaDust' | 'defeatedCities' | 'deckClears' | 'highestAscensionUnlocked' | 'savedRun' | 'unlockedAchievements'
  | 'treeOfLifeRanks' | 'getSephirahRank' | 'upgradeSephirah' | 'getWorldWonderBuiltArray' | 'buildWorldWonder'>;

export type DialogHistory = Pick<RunHistory, 'entries'>;

/** The play screen's dialog flags. */
export interface DialogUiFlags {
  showTreeOfLife: boolean;
  showRealms: boolean;
  showQuickFeedback: boolean;
  quickFeedbackEntry: 'menu' | 'outcome';
  showRunHistory: boolean;
  showDeckViewer: boolean;
  showRunSetup: boolean;
  showAchievements: boolean;
  showThoughtCabinet: boolean;
}

export interface DialogGame {
  state: GameState;
  run: RoguelikeRunStore;
  meta?: DialogMeta | null;
  history?: DialogHistory | null;
  ui?: DialogUiFlags;
  /** Deals a new run from a seed (the core's seeded start); absent until the core offers it. */
  startSeededRun?(options: Record<string, unknown>): Promise<unknown>;
}

/** The play screen's own screen state: one record, so a flag set by a dialog is the one the layout reads. */
export const dialogUi: DialogUiFlags = uiState;

const current = shallowRef<DialogGame | null>(null);

export function setDialogGame(game: DialogGame | null): void {
  current.value = game ? { ui: dialogUi, ...game } : null;
}

export function dialogGame(): DialogGame | null {
  return current.value;
}

/**
 * The dialog's game: its own property first, else the one handed over; the permanent progression and the
 * run history default to the page's platform services.
 */
export function resolveGame(prop: DialogGame | null | undefined): DialogGame | null {
  const base = prop ?? current.value;
  if (!base) return null;
  if (base.meta !== undefined && base.history !== undefined) return base;
  const services = platformServices();
  return { ...base, meta: base.meta === undefined ? services.meta : base.meta, history: base.history === undefined ? services.history : base.history };
}
