// The mid-run snapshot: written after every state-changing run action, read back by `resumeSavedRun`.
import type { CardInstance } from '../state/types';

export const RUN_SNAPSHOT_VERSION = 1;

export interface SnapshotCard {
  id: string;
  cardId: string;
  prankAffix: string | null;
  goldenSeal: boolean;
}

export interface MidRunSnapshot {
  version: number;
  savedAt: number;
  /** The run's seed (a run started before seeds existed has none). */
  seed?: string | null;
  campaignMode: string;
  playstyleMode: string;
  tableMode: string;
  endlessMode: boolean;
  activeHeadlineId: string | null;
  deckId: string;
  ascensionLevel: number;
  actIndex: number;
  inBlackMarket: boolean;
  cash: number;
  relics: string[];
  runDeck: SnapshotCard[];
  totalCardsPlayed: number;
  pranksTriggeredTotal: number;
  bossesBankrupted: number;
  sealsImbuedTotal: number;
  cardsDestroyedThisRun: number;
  totalShopRerolls: number;
  peakNetWorth: number;
  discoveredThoughts: string[];
  thoughtCabinetSlots: unknown[];
  internalizedThoughts: string[];
  lexicalCharges: number;
  signsTwistedThisRun: number;
  [extra: string]: unknown;
}

/** Where the snapshot is kept (the platform's storage; an in-memory one in tests and the simulator). */
export interface RunSaveStore {
  load(): MidRunSnapshot | null;
  save(snapshot: MidRunSnapshot): void;
  clear(): void;
}

export function snapshotCard(card: CardInstance): SnapshotCard {
  return {
    id: card.id,
    cardId: card.cardId,
    prankAffix: typeof card.prankAffix === 'string' ? card.prankAffix : null,
    goldenSeal: card.goldenSeal === true,
  };
}

function num(v: unknown, fallback = 0): number {
  const n = Number(v);
  return Number.isFinite(n) ? n : fallback;
}

/** The record when it is usable (version 1 with a run deck), else null. */
export function readSnapshot(value: unknown): MidRunSnapshot | null {
  if (!value || typeof value !== 'object') return null;
  const v = value as Record<string, unknown>;
  if (v.version !== RUN_SNAPSHOT_VERSION || !Array.isArray(v.runDeck)) return null;
  const runDeck = (v.runDeck as unknown[]).filter((c): c is SnapshotCard =>
    !!c && typeof c === 'object' && typeof (c as SnapshotCard).cardId === 'string');
  if (runDeck.length === 0) return null;
  const strings = (x: unknown) => (Array.isArray(x) ? x.filter((s): s is string => typeof s === 'string') : []);
  return {
    ...v,
    version: RUN_SNAPSHOT_VERSION,
    savedAt: num(v.savedAt),
    seed: typeof v.seed === 'string' ? v.seed : null,
    campaignMode: typeof v.campaignMode === 'string' ? v.campaignMode : 'world_tour_8',
    playstyleMode: typeof v.playstyleMode === 'string' ? v.playstyleMode : 'tactician',
    tableMode: typeof v.tableMode === 'string' ? v.tableMode : 'party_4',
    endlessMode: v.endlessMode === true,
    activeHeadlineId: typeof v.activeHeadlineId === 'string' ? v.activeHeadlineId : null,
    deckId: typeof v.deckId === 'string' ? v.deckId : '',
    ascensionLevel: num(v.ascensionLevel),
    actIndex: Math.max(0, Math.floor(num(v.actIndex))),
    inBlackMarket: v.inBlackMarket === true,
    cash: num(v.cash, 1500),
    relics: strings(v.relics),
    runDeck,
    totalCardsPlayed: num(v.totalCardsPlayed),
    pranksTriggeredTotal: num(v.pranksTriggeredTotal),
    bossesBankrupted: num(v.bossesBankrupted),
    sealsImbuedTotal: num(v.sealsImbuedTotal),
    cardsDestroyedThisRun: num(v.cardsDestroyedThisRun),
    totalShopRerolls: num(v.totalShopRerolls),
    peakNetWorth: num(v.peakNetWorth, 1500),
    discoveredThoughts: strings(v.discoveredThoughts),
    thoughtCabinetSlots: Array.isArray(v.thoughtCabinetSlots) ? [...v.thoughtCabinetSlots] : [],
    internalizedThoughts: strings(v.internalizedThoughts),
    lexicalCharges: num(v.lexicalCharges),
    signsTwistedThisRun: num(v.signsTwistedThisRun),
  };
}

/** A save store in memory (tests, the simulator, pages without storage). */
export function memoryRunSaveStore(): RunSaveStore & { saves: number } {
  let kept: MidRunSnapshot | null = null;
  return {
    saves: 0,
    load: () => (kept ? (JSON.parse(JSON.stringify(kept)) as MidRunSnapshot) : null),
    save(snapshot) {
      kept = JSON.parse(JSON.stringify(snapshot)) as MidRunSnapshot;
      this.saves += 1;
    },
    clear: () => { kept = null; },
  };
}
