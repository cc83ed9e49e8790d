// The run's random streams: every one starts from the run's seed and a label, so a replay meets the same draws.
import { seedCardInstanceIds } from '../state/CardCatalog';
import type { GameState } from '../state/GameState';
import { seedModifierIds } from '../state/ModifierSystem';
import { hashSeed, seededRandom } from './seed';
import type { RunRecord } from './types';

/** Starts the run's generators from its seed (the table's rng too, for the catalogue and bot draws). */
export function seedRun(run: RunRecord, state: GameState, seed: string): void {
  run.seed = seed;
  run.random = run.fixedRandom ?? seededRandom(hashSeed(seed, 'run'));
  state.rng.setSeed(hashSeed(seed, 'table'));
  // Card instance ids too: bots' natural pranks are hashed from them.
  seedCardInstanceIds(seededRandom(hashSeed(seed, 'cards')));
  seedModifierIds(seededRandom(hashSeed(seed, 'modifiers')));
}

/**
 * Restarts every stream of the run (shuffles, the table's rng, card and modifier ids, the engine's rules
 * generator and its bots' noise) from the seed and a label: each act, shop visit and decision starts its
 * streams afresh, so a replay of the journal meets the same draws whatever ran in between.
 */
export function reseedStreams(run: RunRecord, state: GameState, label: string): void {
  if (!run.seed) return;
  if (!run.fixedRandom) run.random = seededRandom(hashSeed(run.seed, `run/${label}`));
  state.rng.setSeed(hashSeed(run.seed, `table/${label}`));
  seedCardInstanceIds(seededRandom(hashSeed(run.seed, `cards/${label}`)));
  seedModifierIds(seededRandom(hashSeed(run.seed, `modifiers/${label}`)));
  seedEngine(run, state, label);
}

export function seedEngine(run: RunRecord, state: GameState, label: string): void {
  const engine = state.engine;
  if (!engine || !run.seed) return;
  try {
    engine.set_seed?.(BigInt(hashSeed(run.seed, `engine/${label}`)));
    engine.set_bot_noise_seed?.(BigInt(hashSeed(run.seed, `bots/${label}`)));
  } catch (error) {
    console.warn('[RoguelikeRun] seeding the engine failed:', error);
  }
}
