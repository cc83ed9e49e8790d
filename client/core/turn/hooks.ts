// Reading the hook surface from the turn flow's side (phase and speed), and the older per-table setters.
import type { GameHooks } from '../hooks/GameHooks';
import type { GameState } from '../state/GameState';

export type { BotWordplayCheck } from '../hooks/GameHooks';
/** The turn flow reads the one hook surface; the name stays for older imports. */
export type TurnHooks = GameHooks;

/** Sets hooks of a table's base layer (`undefined` removes one). */
export function setTurnHooks(state: GameState, hooks: Partial<GameHooks>): void {
  state.hooks.set(hooks);
}

export function clearTurnHooks(state: GameState): void {
  state.hooks.clear();
}

export function getTurnHooks(state: GameState): GameHooks {
  return state.hooks.view;
}

export function runPhaseOf(state: GameState): string {
  return state.hooks.view.runPhase?.(state) ?? 'playing';
}

export function isFastSpeed(state: GameState): boolean {
  return state.hooks.view.turnSpeed?.(state) === 2;
}

/** Whether the run's rules may react now (no settlement pending). */
export function rulesActive(state: GameState): boolean {
  return state.hooks.view.rulesActive?.(state) ?? true;
}
