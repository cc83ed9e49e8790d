// Saving the run: the snapshot of where it stands, the base a resume replays from, the slot itself.
import { markRaw, toRaw } from 'vue';
import { JOURNAL_VERSION } from '../journal/entries';
import type { GameState } from '../state/GameState';
import { encodeSnapshot, type MidRunSnapshot, readSnapshot } from './snapshot';
import { getLocalPlayer } from './standing';
import type { RunRecord } from './types';

export function buildMidRunSnapshot(run: RunRecord, state: GameState, inShop: boolean): MidRunSnapshot {
  const human = getLocalPlayer(state);
  return encodeSnapshot(run, human ? human.money : 1500, inShop, run.now());
}

export function persistMidRunSnapshot(run: RunRecord, state: GameState, inShop: boolean): void {
  const raw = toRaw(run);
  raw.persistCount += 1;
  try {
    const snapshot = buildMidRunSnapshot(run, state, inShop);
    if (raw.journalBase) {
      // The summary above is what the menu shows; the base and the decisions since are what a resume replays.
      snapshot.journal = { v: JOURNAL_VERSION, from: raw.journalFrom, entries: raw.journal, base: raw.journalBase };
    }
    if (run.saves) run.saves.save(snapshot);
    else run.meta.saveRunSnapshot?.(snapshot);
  } catch (error) {
    console.warn('[RoguelikeRun] snapshot failed:', error);
  }
}

export function deleteSavedRun(run: RunRecord): void {
  try {
    if (run.saves) run.saves.clear();
    run.meta.deleteSavedRun?.();
  } catch (error) {
    console.warn('[RoguelikeRun] deleting the saved run failed:', error);
  }
}

/** The stored snapshot when there is a usable one. */
export function loadSavedRun(run: RunRecord): MidRunSnapshot | null {
  try {
    return readSnapshot(run.saves ? run.saves.load() : run.meta.loadSavedRun?.() ?? null);
  } catch (error) {
    console.warn('[RoguelikeRun] reading the saved run failed:', error);
    return null;
  }
}

/** The current act (or shop visit) begins here: what a resume rebuilds from. */
export function markJournalBase(run: RunRecord, state: GameState, inShop: boolean): void {
  const raw = toRaw(run);
  raw.journalFrom = raw.journal.length;
  raw.journalBase = markRaw(buildMidRunSnapshot(run, state, inShop));
}
