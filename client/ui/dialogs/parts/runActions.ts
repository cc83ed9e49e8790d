// The run-store operations the dialogs call. Some belong to later stages of the run (shop, endless mode,
// seeds); a missing operation answers like a refusal, so a control stays harmless until it exists.
import type { StartRunOptions } from '../../../core/run';
import type { RunRules as RunRulesShape } from '../../../core/relics/runRules';
import { pageGame } from '../../game/pageGame';
import type { DialogGame } from './context';

export interface SeededStartOptions extends StartRunOptions {
  seed?: string | null;
}

type Op = (...args: unknown[]) => unknown;

/** Calls `run[name](state, ...args)` when the run store has it; undefined otherwise. */
export function callRun<T = unknown>(game: DialogGame, name: string, ...args: unknown[]): T | undefined {
  const fn = (game.run as unknown as Record<string, unknown>)[name];
  if (typeof fn !== 'function') {
    console.warn(`[RunDialogs] run store has no ${name}`);
    return undefined;
  }
  return (fn as Op).call(game.run, game.state, ...args) as T;
}

/** Calls a run-store method that takes no table (price queries, cabinet slots). */
export function callRunPlain<T = unknown>(game: DialogGame, name: string, ...args: unknown[]): T | undefined {
  const fn = (game.run as unknown as Record<string, unknown>)[name];
  return typeof fn === 'function' ? ((fn as Op).call(game.run, ...args) as T) : undefined;
}

/** A seed as typed or pasted: trimmed, inner white space dropped, at most 24 characters; empty → null. */
export function normaliseSeed(text: string | null | undefined): string | null {
  const s = String(text ?? '').replace(/\s+/g, '').slice(0, 24);
  return s === '' ? null : s;
}

/** The run's seed as the run store reports it, or null. */
export function runSeed(game: DialogGame | null): string | null {
  const run = game?.run as unknown as { seed?: unknown; runSeed?: unknown } | undefined;
  const s = run?.seed ?? run?.runSeed;
  return s === undefined || s === null || s === '' ? null : String(s);
}

/** Deals a new run; with a seed through the seeded start when the game offers one. */
export async function startRun(game: DialogGame, options: SeededStartOptions): Promise<void> {
  const { seed, ...rest } = options;
  if (seed && game.startSeededRun) {
    await game.startSeededRun({ ...rest, seed });
    return;
  }
  await game.run.startNewRun(game.state, seed ? ({ ...rest, seed } as StartRunOptions) : rest);
}

/** The run's rule systems: the game's own when it carries them, else the page game's; null without either. */
export function runRules(game: DialogGame): Pick<RunRulesShape, 'relics' | 'surreal'> | null {
  return (game as DialogGame & { rules?: Pick<RunRulesShape, 'relics' | 'surreal'> }).rules ?? pageGame()?.rules ?? null;
}

export function buyLexicalCharge(game: DialogGame): boolean {
  return runRules(game)?.surreal.buyLexicalPrismCharge(game.state, game.run) ?? false;
}

export function resolveMonument(game: DialogGame, kind: 'wealth_monolith' | 'spirit_spire'): boolean {
  return runRules(game)?.relics.resolveMonumentEvolution(game.state, game.run, kind) ?? false;
}

export function twistSignboard(game: DialogGame, spaceId: string): boolean {
  return runRules(game)?.surreal.twistSignboardOnSpace(game.state, game.run, spaceId) ?? false;
}

export function equipThought(game: DialogGame, thoughtId: string): boolean {
  return runRules(game)?.surreal.equipThoughtInCabinet(game.run, thoughtId) ?? false;
}

export function unequipThought(game: DialogGame, slot: number): boolean {
  return runRules(game)?.surreal.unequipThoughtSlot(game.run, slot) ?? false;
}
