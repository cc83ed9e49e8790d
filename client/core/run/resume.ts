// Resuming a saved run: the act (or shop visit) rebuilt from its base, then its decisions replayed.
import { markRaw, toRaw } from 'vue';
import { type JournalEntry, JournalError, readJournal } from '../journal/entries';
import { replayEntries, type ReplayOptions } from '../journal/replay';
import type { GameState } from '../state/GameState';
import { gameRulesStore } from '../state/gameRulesStore';
import { cancelBotWork } from '../turn/TurnFlow';
import { clampAscension } from './data/ascension';
import { getStarterDeck } from './data/decks';
import { normalizeHeatIds } from './data/heat';
import { PLAYSTYLES, type PlaystyleMode } from './data/rivals';
import { forgetMeta, hooksOf, textsOf } from './derived';
import { launchAct } from './lifecycle';
import { resetRunFields } from './record';
import { createRunCardInstance } from './runCards';
import { loadSavedRun, persistMidRunSnapshot } from './saves';
import { newRunSeed, normalizeSeed } from './seed';
import { openShop } from './shopActions';
import { type MidRunSnapshot, readSnapshot, restoreSnapshotFields } from './snapshot';
import { seedRun } from './streams';
import type { RunHandle } from './types';

/** What a resume does with a saved record: the base to rebuild, the decisions kept before it and those to replay. */
export interface ResumePlan {
  base: MidRunSnapshot;
  before: JournalEntry[];
  replay: JournalEntry[];
  /** Why the journal was refused (the act then restarts from its base); null when it was usable or absent. */
  problem: string | null;
}

export function resumePlan(saved: MidRunSnapshot): ResumePlan {
  const journal = saved.journal as (Record<string, unknown> & { base?: unknown }) | undefined;
  // A record from before journals: its act restarts, as it always did.
  if (journal === undefined) return { base: saved, before: [], replay: [], problem: null };
  const base = readSnapshot(journal && typeof journal === 'object' ? journal.base : null);
  try {
    if (!base) throw new JournalError('journal: its starting point is unreadable');
    // A summary that names another run or act than its journal was changed by hand: the summary counts.
    if (base.seed !== saved.seed || base.actIndex !== saved.actIndex || base.campaignMode !== saved.campaignMode) {
      return { base: saved, before: [], replay: [], problem: 'journal: it belongs to another act' };
    }
    const record = readJournal(journal);
    return { base, before: record.entries.slice(0, record.from), replay: record.entries.slice(record.from), problem: null };
  } catch (error) {
    const problem = error instanceof JournalError ? error.message : String(error);
    return { base: base ?? saved, before: [], replay: [], problem };
  }
}

/**
 * Restores the saved run exactly where it was left: the act (or shop visit) is rebuilt from its start and
 * the decisions made since are replayed at full speed. A damaged journal restarts the act (or shop visit)
 * from its start with a notice; false without a usable snapshot.
 */
export async function resumeSavedRun(run: RunHandle, state: GameState, options: ReplayOptions = {}): Promise<boolean> {
  const saved = loadSavedRun(run);
  if (!saved) return false;
  const plan = resumePlan(saved);
  const t0 = run.now();
  await restoreFrom(run, state, plan.base, plan.before);
  const t1 = run.now();
  toRaw(run).lastResumeTimings = markRaw({ rebuildMs: t1 - t0, replayMs: 0, decisions: plan.replay.length });
  run.resumeNotice = null;
  if (plan.problem) {
    console.warn('[RoguelikeRun] saved journal refused:', plan.problem);
    announceRestart(run, state);
  }
  if (plan.replay.length === 0) return true;
  run.replaying = true;
  let result;
  try {
    result = await replayEntries(state, run, plan.replay, options);
  } finally {
    run.replaying = false;
  }
  toRaw(run).lastResumeTimings = markRaw({ rebuildMs: t1 - t0, replayMs: run.now() - t1, decisions: plan.replay.length });
  if (result.error === null) return true;
  // The decisions do not fit this table: back to the start of the act (or shop visit), nothing else lost.
  console.warn('[RoguelikeRun] journal replay stopped:', result.error);
  await restoreFrom(run, state, plan.base, plan.before);
  announceRestart(run, state);
  persistMidRunSnapshot(run, state, run.phase !== 'playing');
  return true;
}

function announceRestart(run: RunHandle, state: GameState): void {
  const text = textsOf(state).resumeRestarted();
  run.resumeNotice = text;
  state.addLog('log_system', { msg: text });
  hooksOf(state).floatText?.(text);
}

/** Sets the run's fields from a base record and launches its act (or reopens its shop). */
async function restoreFrom(run: RunHandle, state: GameState, saved: MidRunSnapshot, before: JournalEntry[]): Promise<void> {
  state.timers.clearAll();
  cancelBotWork(state);
  forgetMeta(run);
  resetRunFields(run);
  seedRun(run, state, normalizeSeed(saved.seed) ?? newRunSeed());
  run.campaignMode = saved.campaignMode === 'demo_3' ? 'demo_3' : 'world_tour_8';
  run.playstyleMode = PLAYSTYLES[saved.playstyleMode as PlaystyleMode] ? saved.playstyleMode as PlaystyleMode : 'tactician';
  run.tableMode = saved.tableMode === 'duel_1v1' ? 'duel_1v1' : 'party_4';
  run.turnSpeed = run.playstyleMode === 'blitz' ? 2 : 1;
  run.isEndlessMode = saved.endlessMode;
  run.starterDeckId = getStarterDeck(saved.deckId).id;
  run.ascensionLevel = clampAscension(saved.ascensionLevel);
  run.heatModifiers = normalizeHeatIds(saved.heatModifiers as unknown[] | undefined);
  run.dailyDate = typeof saved.dailyDate === 'string' ? saved.dailyDate : null;
  restoreSnapshotFields(run, saved);
  run.reversedCardsPlayedTotal = 0;
  run.lastRunDustAwarded = 0;
  const raw = toRaw(run);
  raw.journal = markRaw([...before]);
  raw.journalFrom = before.length;
  raw.journalBase = null;
  run.active = true;
  run.phase = 'playing';
  const token = ++raw.startToken;
  await gameRulesStore.initialize();
  if (raw.startToken !== token) return;
  run.runDeck = saved.runDeck.map((c) => {
    const card = createRunCardInstance(c.cardId, null, c.id || undefined);
    card.prankAffix = c.prankAffix ?? null;
    card.goldenSeal = c.goldenSeal === true;
    return card;
  });
  run.activeHeadline = null;
  await launchAct(run, state, saved.actIndex, saved.cash, false, saved.activeHeadlineId);
  if (saved.inBlackMarket) {
    // The act was won already: back to its shop with the saved cash, not into its board.
    run.settlementPending = true;
    cancelBotWork(state);
    state.clearAllPendingActions();
    state.actionQueue.clear();
    run.phase = 'act_victory';
    const last = raw.journal[raw.journal.length - 1];
    // Saved at the act's outcome: the way into the shop is part of the run's decisions.
    if (last?.k !== 'market' && last?.k !== 'endless') raw.journal.push({ k: 'market' });
    openShop(run, state);
  }
}
