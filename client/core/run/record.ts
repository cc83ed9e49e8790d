// The run record: the run's data fields and their start values. Rules live in the modules beside it.
import { markRaw } from 'vue';
import type { GameHooks } from '../hooks/GameHooks';
import { DEFAULT_DECK_ID } from './data/decks';
import { createRelicState } from '../relics/state';
import type { RunMetaPort } from './meta';
import type { RunSaveStore } from './snapshot';
import type { RunRecord } from './types';

export interface RunOptions {
  meta?: RunMetaPort;
  /** Where the mid-run snapshot is kept; without one the meta port's save entries are used. */
  saves?: RunSaveStore;
  /** Fixed source of the run's shuffles (tests); by default each run's seed starts its own generator. */
  random?: () => number;
  /** Wall clock for snapshot stamps and offer ids. */
  now?: () => number;
  /** Rule hooks registered on the table together with the run (relics, surreal layer, pranks). */
  extensions?: Partial<GameHooks>;
}

/** A fresh record: no run active, every field at its start value. */
export function createRunRecord(options: RunOptions = {}): RunRecord {
  return {
    active: false,
    phase: 'inactive',
    campaignMode: 'world_tour_8',
    playstyleMode: 'tactician',
    tableMode: 'party_4',
    turnSpeed: 1,
    isEndlessMode: false,
    starterDeckId: DEFAULT_DECK_ID,
    ascensionLevel: 0,
    actIndex: 0,
    turnsRemaining: 12,
    discardsRemaining: 3,
    cardsPlayedThisAct: 0,
    totalCardsPlayed: 0,
    pranksTriggeredTotal: 0,
    sealsImbuedTotal: 0,
    cardsDestroyedThisRun: 0,
    reversedCardsPlayedTotal: 0,
    totalShopRerolls: 0,
    bossesBankrupted: 0,
    peakNetWorth: 1500,
    runDeck: [],
    relics: [],
    activeHeadline: null,
    turfChainSizeBySpaceId: {},
    turfChainEdges: [],
    reversedToggledCount: 0,
    fateNudgesRemaining: 0,
    pendingStepDelta: 0,
    freeShopRerollsRemaining: 0,
    evolvedMonumentsBySpaceId: {},
    lastRunDustAwarded: 0,
    shopRerollCount: 0,
    lastSettlement: null,
    settlementPending: false,
    seed: '',
    shopRelics: [],
    shopCards: [],
    journal: markRaw([]),
    journalFrom: 0,
    journalBase: null,
    resumeNotice: null,
    replaying: false,
    lastResumeTimings: null,
    heatModifiers: [],
    dailyDate: null,
    actGoalBaseline: 0,

    relicState: createRelicState(),
    // ---- slots the surreal rules write and the screens read ----
    surrealWorld: null,
    discoveredThoughts: [],
    thoughtCabinetSlots: [],
    internalizedThoughts: [],
    lexicalCharges: 0,
    signsTwistedThisRun: 0,

    meta: markRaw(options.meta ?? {}),
    saves: options.saves ? markRaw(options.saves) : null,
    random: options.random ?? Math.random,
    fixedRandom: options.random ?? null,
    now: options.now ?? Date.now,

    persistCount: 0,
    startToken: 0,
    metaCache: null,
    heatCache: null,
    relicCatalogSource: null,
  };
}

/** Every per-run field back to its start value (nothing of a previous run carries over). */
export function resetRunFields(run: RunRecord): void {
  run.activeHeadline = null;
  run.reversedToggledCount = 0;
  run.pendingStepDelta = 0;
  run.shopRelics = [];
  run.shopCards = [];
  run.shopRerollCount = 0;
  run.surrealWorld = null;
  run.discoveredThoughts = [];
  run.thoughtCabinetSlots = [];
  run.internalizedThoughts = [];
  run.lexicalCharges = 0;
  run.signsTwistedThisRun = 0;
  run.lastSettlement = null;
}

/** The per-act fields back to their start values. */
export function clearActFields(run: RunRecord): void {
  run.pendingStepDelta = 0;
  run.cardsPlayedThisAct = 0;
  run.evolvedMonumentsBySpaceId = {};
  run.turfChainSizeBySpaceId = {};
  run.turfChainEdges = [];
  run.settlementPending = false;
}
