// The run's input journal: every decision of the player, recorded and saved before it runs.
import { toRaw } from 'vue';
import { type JournalEntry, OUTCOME_KINDS, PROMPT_KINDS, SHOP_KINDS } from '../journal/entries';
import type { GameState } from '../state/GameState';
import { persistMidRunSnapshot } from './saves';
import { reseedStreams } from './streams';
import type { RunRecord } from './types';

/** The player is expected to play a card now (nothing else moves on the table). */
function atTurnPoint(state: GameState): boolean {
  const local = state.getLocalPlayerId();
  return state.phase === 'WAITING_FOR_INPUT' && state.currentPlayer?.id === local && !state.hasActedThisTurn
    && !state.actionQueue.activeVisualPrompt;
}

/** Whether a decision of this kind is being made where the table stands still (its streams may restart). */
function atDecisionPoint(run: RunRecord, state: GameState, entry: JournalEntry): boolean {
  if (PROMPT_KINDS.has(entry.k)) return true;
  if (SHOP_KINDS.has(entry.k) || OUTCOME_KINDS.has(entry.k)) return run.phase !== 'playing';
  return run.phase === 'playing' && atTurnPoint(state);
}

/**
 * One decision of the player: its streams restarted (at a still point), appended to the journal and
 * saved before it runs, taken out again when it was refused. `accepted` reads the operation's result.
 */
export function journalInput<T>(run: RunRecord, state: GameState | null, entry: JournalEntry, perform: () => T,
  accepted: (result: Awaited<T>) => boolean = (r) => !!r): T {
  if (!run.active) return perform();
  const raw = toRaw(run);
  if (state && atDecisionPoint(run, state, entry)) reseedStreams(run, state, `in/${raw.journal.length}`);
  raw.journal.push(entry);
  const saves = raw.persistCount;
  // A finished run has no slot any more; a decision that already saved the run is not saved twice.
  const save = () => {
    if (state && raw.journalBase && run.active && run.phase !== 'run_defeat' && run.phase !== 'run_victory') {
      persistMidRunSnapshot(run, state, run.phase !== 'playing');
    }
  };
  const drop = (persist: boolean) => {
    const i = raw.journal.lastIndexOf(entry);
    if (i >= 0 && i >= raw.journalFrom) raw.journal.splice(i, 1);
    if (persist) save();
  };
  let result: T;
  try {
    result = perform();
  } catch (error) {
    drop(true);
    throw error;
  }
  if (result instanceof Promise) {
    // Saved while it runs: a page closed in the middle of a play resumes with the play made.
    if (raw.persistCount === saves) save();
    return result.then((r: Awaited<T>) => {
      if (!accepted(r)) drop(true);
      return r;
    }, (error: unknown) => {
      drop(true);
      throw error;
    }) as T;
  }
  if (!accepted(result as Awaited<T>)) drop(raw.persistCount !== saves);
  else if (raw.persistCount === saves) save();
  return result;
}
