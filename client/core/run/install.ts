// Plugs a run store into a table: its hook entries, its rule extensions, the interaction system and
// board upgrades. `createGame` does this for the page and the tests; this stays for tables built by hand.
import { installLandmarkUpgrades } from '../economy/landmarkUpgrade';
import { InteractionSystem, installInteractionSystem, type InteractionHooks } from '../interaction/InteractionSystem';
import type { GameState } from '../state/GameState';
import { getTurnFlow } from '../turn/TurnFlow';
import type { RoguelikeRunStore } from './RoguelikeRunState';

export interface InstalledRun {
  run: RoguelikeRunStore;
  interactions: InteractionSystem;
  /** Removes the run's hook entries and extensions from the table again. */
  uninstall(): void;
}

/** Registers the run's entries and its extensions on the table's hook surface. */
export function registerRunHooks(state: GameState, run: RoguelikeRunStore): () => void {
  const offRun = state.hooks.register(run.hookEntries());
  const offExtensions = state.hooks.register(run.extensions);
  return () => { offRun(); offExtensions(); };
}

export function installRun(state: GameState, run: RoguelikeRunStore, interactionExtras: InteractionHooks = {}): InstalledRun {
  const uninstall = registerRunHooks(state, run);
  // Interactions go through the same engine bridge as the table's turn flow (install that first).
  const bridge = getTurnFlow(state)?.bridge;
  const interactions = installInteractionSystem(state, new InteractionSystem(interactionExtras, bridge));
  installLandmarkUpgrades(state);
  return { run, interactions, uninstall };
}
