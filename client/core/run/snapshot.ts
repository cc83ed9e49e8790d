// The save codec of the mid-run record: one field list, one validity rule (core and the platform's
// storage both use it), written after every state-changing run action and read back by a resume.
import type { CardInstance } from '../state/types';
import { ACTS } from './data/acts';
import { MAX_ASCENSION } from './data/ascension';
import { fullTarotDeck, STARTER_DECKS } from './data/decks';
import { PLAYSTYLES } from './data/rivals';
import { MIN_RUN_DECK } from './shop';

export const RUN_SNAPSHOT_VERSION = 1;
/** The shop never destroys a card below this floor, so a smaller saved deck was changed by hand. */
const MIN_SAVED_DECK = MIN_RUN_DECK;

/** The run's counters a save carries (whole numbers, 0 when absent). */
export const SNAPSHOT_COUNTERS = [
  'totalCardsPlayed', 'pranksTriggeredTotal', 'bossesBankrupted', 'sealsImbuedTotal', 'cardsDestroyedThisRun',
  'totalShopRerolls', 'lexicalCharges', 'signsTwistedThisRun',
] as const;
/** The run's lists of ids a save carries. */
export const SNAPSHOT_ID_LISTS = ['relics', 'discoveredThoughts', 'internalizedThoughts'] as const;

export type SnapshotCounter = typeof SNAPSHOT_COUNTERS[number];
export type SnapshotIdList = typeof SNAPSHOT_ID_LISTS[number];

/** A stored record that cannot be resumed; `reason` names the first field that failed. */
export class SnapshotError extends Error {
  constructor(readonly reason: string) {
    super(`saved run refused: ${reason}`);
    this.name = 'SnapshotError';
  }
}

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

export function snapshotCard(card: Pick<CardInstance, 'id' | 'cardId' | 'prankAffix' | 'goldenSeal'>): SnapshotCard {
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

/** Endless acts beyond the campaign a save may name (far past where quotas reach their cap). */
export const MAX_ENDLESS_ACTS = 24;
/** Highest cash a save may carry (the quotas and boss purses stop growing well below it). */
export const MAX_SAVED_CASH = 1e15;
const MAX_RUN_DECK = 120;
const MAX_COUNTER = 1e9;
const KNOWN_CARDS = new Set(fullTarotDeck());
const CONTENT_ID = /^[a-z0-9_]{1,64}$/;
const PRANK_SEALS = new Set(['affair', 'irs', 'raccoon', 'banana', 'detour']);
const CAMPAIGN_ACTS: Record<string, number> = { world_tour_8: ACTS.length, demo_3: 3 };

/** Why a stored record is refused (null when it is usable); every field is checked against the campaign. */
export function snapshotProblem(value: unknown): string | null {
  if (!value || typeof value !== 'object' || Array.isArray(value)) return 'not a record';
  const v = value as Record<string, unknown>;
  if (v.version !== RUN_SNAPSHOT_VERSION) return 'unknown version';
  const acts = CAMPAIGN_ACTS[String(v.campaignMode ?? 'world_tour_8')];
  if (acts === undefined) return 'unknown campaign';
  if (v.tableMode !== undefined && v.tableMode !== 'party_4' && v.tableMode !== 'duel_1v1') return 'unknown table';
  if (v.playstyleMode !== undefined && !Object.hasOwn(PLAYSTYLES, String(v.playstyleMode))) return 'unknown play style';
  if (v.deckId !== undefined && v.deckId !== '' && !STARTER_DECKS.some((d) => d.id === v.deckId)) return 'unknown deck';
  const act = v.actIndex === undefined ? 0 : Number(v.actIndex);
  if (!Number.isInteger(act) || act < 0) return 'bad act';
  if (v.endlessMode === true) {
    if (act < ACTS.length - 1 || act > ACTS.length - 1 + MAX_ENDLESS_ACTS) return 'endless act out of range';
  } else if (act >= acts) {
    return 'act beyond the campaign';
  }
  const asc = v.ascensionLevel === undefined ? 0 : Number(v.ascensionLevel);
  if (!Number.isInteger(asc) || asc < 0 || asc > MAX_ASCENSION) return 'bad ascension';
  const cash = v.cash === undefined ? 1500 : Number(v.cash);
  if (!Number.isFinite(cash) || cash < 0 || cash > MAX_SAVED_CASH) return 'cash out of range';
  if (!Array.isArray(v.runDeck) || v.runDeck.length < MIN_SAVED_DECK || v.runDeck.length > MAX_RUN_DECK) return 'bad run deck size';
  const ids = new Set<string>();
  for (const c of v.runDeck as unknown[]) {
    const card = c as Partial<SnapshotCard> | null;
    if (!card || typeof card !== 'object' || typeof card.cardId !== 'string' || !KNOWN_CARDS.has(card.cardId)) return 'unknown card';
    if (typeof card.id !== 'string' || card.id.length === 0 || card.id.length > 96 || ids.has(card.id)) return 'bad card instance id';
    ids.add(card.id);
    if (card.prankAffix !== null && card.prankAffix !== undefined && !PRANK_SEALS.has(String(card.prankAffix))) return 'unknown seal';
  }
  // Relic ids are checked for their form only: the catalogue is the rules' (an id it lacks does nothing).
  if (v.relics !== undefined && (!Array.isArray(v.relics) || v.relics.length > 64 || !v.relics.every((r) => typeof r === 'string' && CONTENT_ID.test(r)))) {
    return 'bad relic id';
  }
  for (const key of SNAPSHOT_COUNTERS) {
    const n = v[key] === undefined ? 0 : Number(v[key]);
    if (!Number.isInteger(n) || n < 0 || n > MAX_COUNTER) return `${key} out of range`;
  }
  const peak = v.peakNetWorth === undefined ? 0 : Number(v.peakNetWorth);
  if (!Number.isFinite(peak) || peak < 0 || peak > MAX_SAVED_CASH * 10) return 'peak net worth out of range';
  return null;
}

/** Whether a stored record can be resumed (the one rule for core and the platform's storage). */
export function isValidSnapshot(value: unknown): value is MidRunSnapshot {
  return snapshotProblem(value) === null;
}

/** The record when it is usable (version 1, every field within the campaign's ranges), else null. */
export function readSnapshot(value: unknown): MidRunSnapshot | null {
  try {
    return decodeSnapshot(value);
  } catch (error) {
    if (error instanceof SnapshotError) return null;
    throw error;
  }
}

/** The record with every field in its normal form; a `SnapshotError` says why it is refused. */
export function decodeSnapshot(value: unknown): MidRunSnapshot {
  const problem = snapshotProblem(value);
  if (problem !== null) throw new SnapshotError(problem);
  const v = value as Record<string, unknown>;
  const runDeck = (v.runDeck as SnapshotCard[]).map((c) => ({
    id: c.id, cardId: c.cardId, prankAffix: typeof c.prankAffix === 'string' ? c.prankAffix : null, goldenSeal: c.goldenSeal === true,
  }));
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
    runDeck,
    peakNetWorth: num(v.peakNetWorth, 1500),
    thoughtCabinetSlots: Array.isArray(v.thoughtCabinetSlots) ? [...v.thoughtCabinetSlots] : [],
    ...pick(SNAPSHOT_COUNTERS, (key) => num(v[key])),
    ...pick(SNAPSHOT_ID_LISTS, (key) => strings(v[key])),
  } as MidRunSnapshot;
}

function pick<K extends string, T>(keys: readonly K[], read: (key: K) => T): Record<K, T> {
  return Object.fromEntries(keys.map((key) => [key, read(key)])) as Record<K, T>;
}

/** The run's fields a save carries, as the run record holds them. */
export type SnapshotSource = Record<SnapshotCounter, number> & Record<SnapshotIdList, readonly string[]> & {
  seed: string;
  campaignMode: string;
  playstyleMode: string;
  tableMode: string;
  isEndlessMode: boolean;
  activeHeadline: { id: string } | null;
  starterDeckId: string;
  ascensionLevel: number;
  actIndex: number;
  runDeck: readonly Pick<CardInstance, 'id' | 'cardId' | 'prankAffix' | 'goldenSeal'>[];
  peakNetWorth: number;
  thoughtCabinetSlots: readonly unknown[];
  heatModifiers: readonly string[];
  dailyDate: string | null;
};

/** The record of a run as it stands: `cash` is the human's purse, `inShop` whether the shop is open. */
export function encodeSnapshot(run: SnapshotSource, cash: number, inShop: boolean, savedAt: number): MidRunSnapshot {
  return {
    version: RUN_SNAPSHOT_VERSION, savedAt, seed: run.seed || null, campaignMode: run.campaignMode,
    playstyleMode: run.playstyleMode, tableMode: run.tableMode, endlessMode: run.isEndlessMode,
    activeHeadlineId: run.activeHeadline?.id ?? null, deckId: run.starterDeckId, ascensionLevel: run.ascensionLevel,
    actIndex: run.actIndex, inBlackMarket: inShop, cash: Math.round(cash),
    runDeck: run.runDeck.map(snapshotCard), peakNetWorth: run.peakNetWorth,
    thoughtCabinetSlots: JSON.parse(JSON.stringify(run.thoughtCabinetSlots)) as unknown[],
    ...pick(SNAPSHOT_COUNTERS, (key) => run[key]),
    ...pick(SNAPSHOT_ID_LISTS, (key) => [...run[key]]),
    ...(run.heatModifiers.length > 0 ? { heatModifiers: [...run.heatModifiers] } : {}),
    ...(run.dailyDate ? { dailyDate: run.dailyDate } : {}),
  } as MidRunSnapshot;
}

/** Copies the saved counters and id lists onto a run record (the rest is set by the resume itself). */
export function restoreSnapshotFields(run: Record<SnapshotCounter, number> & Record<SnapshotIdList, string[]> & {
  peakNetWorth: number; thoughtCabinetSlots: unknown[];
}, saved: MidRunSnapshot): void {
  for (const key of SNAPSHOT_COUNTERS) run[key] = saved[key];
  for (const key of SNAPSHOT_ID_LISTS) run[key] = [...saved[key]];
  run.peakNetWorth = saved.peakNetWorth;
  run.thoughtCabinetSlots = JSON.parse(JSON.stringify(saved.thoughtCabinetSlots)) as unknown[];
}

/** A save store in memory (tests, the simulator, pages without storage). */
export function memoryRunSaveStore(): RunSaveStore & { saves: number } {
  // Kept as text, as a storage slot keeps it: nothing the run changes later reaches the saved copy.
  let kept: string | null = null;
  return {
    saves: 0,
    load: () => (kept ? (JSON.parse(kept) as MidRunSnapshot) : null),
    save(snapshot) {
      kept = JSON.stringify(snapshot);
      this.saves += 1;
    },
    clear: () => { kept = null; },
  };
}
