// The meta-progression record: defaults, the load rules, the merge with the host copy and the
// written form (members in their fixed order).
import { isPlainObject } from '../storage/guardedStorage';

export const META_KEY = 'velmora_steam_meta_v1';
export const META_FILE = 'steam_cloud_meta.json';
export const MAX_ASCENSION_UNLOCK = 8;

export const STARTER_DECK_IDS = [
  'wall_st_standard', 'property_tycoon', 'paparazzi_bandit', 'arcana_minimalist',
  'major_arcana_oracle', 'high_roller_whale', 'prank_syndicate', 'golden_midas_deck',
] as const;

/** Maximum rank per Tree of Life node id. */
export const TREE_MAX_RANK: Readonly<Record<string, number>> = {
  1: 2, 2: 3, 3: 3, 4: 3, 5: 3, 6: 3, 7: 3, 8: 2, 9: 3, 10: 3,
};
export const WONDER_ERAS = ['1', '2', '3', '4'] as const;
export const WONDERS_PER_ERA = 5;

export interface MetaRecord {
  unlockedAchievements: string[];
  highestAscensionUnlocked: number;
  deckClears: Record<string, number>;
  deckHighestAscension: Record<string, number>;
  bestNetWorth: number;
  bestEndlessAct: number;
  totalRuns: number;
  totalWins: number;
  totalBossKos: number;
  discoveredRelics: string[];
  discoveredCards: string[];
  discoveredEchoes: string[];
  defeatedCities: string[];
  arcanaDust: number;
  totalArcanaDustEarned: number;
  treeOfLifeRanks: Record<string, number>;
  worldWonders: Record<string, number[]>;
}

export const META_MEMBERS: readonly (keyof MetaRecord)[] = [
  'unlockedAchievements', 'highestAscensionUnlocked', 'deckClears', 'deckHighestAscension', 'bestNetWorth',
  'bestEndlessAct', 'totalRuns', 'totalWins', 'totalBossKos', 'discoveredRelics', 'discoveredCards',
  'discoveredEchoes', 'defeatedCities', 'arcanaDust', 'totalArcanaDustEarned', 'treeOfLifeRanks', 'worldWonders',
];

const LIST_MEMBERS = ['unlockedAchievements', 'discoveredRelics', 'discoveredCards', 'discoveredEchoes', 'defeatedCities'] as const;
const COUNT_MEMBERS = ['bestNetWorth', 'bestEndlessAct', 'totalRuns', 'totalWins', 'totalBossKos'] as const;

export function emptyWonders(): Record<string, number[]> {
  return Object.fromEntries(WONDER_ERAS.map((era) => [era, [0, 0, 0, 0, 0]]));
}

export function defaultMetaRecord(): MetaRecord {
  return {
    unlockedAchievements: [], highestAscensionUnlocked: 1, deckClears: {}, deckHighestAscension: {}, bestNetWorth: 0,
    bestEndlessAct: 0, totalRuns: 0, totalWins: 0, totalBossKos: 0, discoveredRelics: [], discoveredCards: [],
    discoveredEchoes: [], defeatedCities: [], arcanaDust: 0, totalArcanaDustEarned: 0, treeOfLifeRanks: {},
    worldWonders: emptyWonders(),
  };
}

function finite(value: unknown): number | null {
  const n = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;
  return Number.isFinite(n) ? n : null;
}

/** Distinct entries, first occurrence kept; non-text entries are dropped. */
export function distinctIds(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return [...new Set(value.filter((v): v is string => typeof v === 'string'))];
}

function numberMap(value: unknown): Record<string, number> {
  if (!isPlainObject(value)) return {};
  const out: Record<string, number> = {};
  for (const [k, v] of Object.entries(value)) {
    const n = finite(v);
    if (n !== null) out[k] = n;
  }
  return out;
}

export function clampAscensionUnlock(value: unknown): number {
  const n = finite(value);
  if (n === null) return 1;
  return Math.min(MAX_ASCENSION_UNLOCK, Math.max(1, Math.floor(n)));
}

export function normaliseDust(value: unknown): number {
  const n = finite(value);
  return n === null ? 0 : Math.max(0, Math.floor(n));
}

export function normaliseTreeRanks(value: unknown): Record<string, number> {
  const out: Record<string, number> = {};
  if (!isPlainObject(value)) return out;
  for (const [id, raw] of Object.entries(value)) {
    const max = TREE_MAX_RANK[id];
    const n = finite(raw);
    if (max === undefined || n === null) continue;
    const rank = Math.floor(n);
    if (rank > 0) out[id] = Math.min(max, rank);
  }
  return out;
}

export function normaliseWonders(value: unknown): Record<string, number[]> {
  const source = isPlainObject(value) ? value : {};
  const out: Record<string, number[]> = {};
  for (const era of WONDER_ERAS) {
    const slots = source[era];
    out[era] = Array.from({ length: WONDERS_PER_ERA }, (_, i) =>
      Array.isArray(slots) && (finite(slots[i]) ?? 0) >= 1 ? 1 : 0);
  }
  return out;
}

/** Applies the load rules member by member; anything unreadable keeps its default. */
export function loadMetaRecord(value: unknown): MetaRecord {
  const m = defaultMetaRecord();
  if (!isPlainObject(value)) return m;
  for (const key of LIST_MEMBERS) m[key] = distinctIds(value[key]);
  m.highestAscensionUnlocked = clampAscensionUnlock(value.highestAscensionUnlocked ?? 1);
  m.deckClears = numberMap(value.deckClears);
  m.deckHighestAscension = numberMap(value.deckHighestAscension);
  for (const key of COUNT_MEMBERS) m[key] = finite(value[key]) ?? 0;
  m.bestNetWorth = Math.max(0, m.bestNetWorth);
  m.arcanaDust = normaliseDust(value.arcanaDust);
  m.totalArcanaDustEarned = Math.max(normaliseDust(value.totalArcanaDustEarned), m.arcanaDust);
  m.treeOfLifeRanks = normaliseTreeRanks(value.treeOfLifeRanks);
  m.worldWonders = normaliseWonders(value.worldWonders);
  return m;
}

function union(local: readonly string[], host: readonly string[]): string[] {
  const out = [...local];
  const seen = new Set(out);
  for (const id of host) {
    if (!seen.has(id)) {
      seen.add(id);
      out.push(id);
    }
  }
  return out;
}

/**
 * Folds the host copy into the local record so that no progress is lost: unions and maxima.
 * `deckHighestAscension` stays local.
 */
export function mergeMetaRecords(local: MetaRecord, hostValue: unknown): MetaRecord {
  if (!isPlainObject(hostValue)) return local;
  const merged: MetaRecord = { ...local };
  for (const key of LIST_MEMBERS) merged[key] = union(local[key], distinctIds(hostValue[key]));
  merged.highestAscensionUnlocked = Math.min(MAX_ASCENSION_UNLOCK,
    Math.max(local.highestAscensionUnlocked, finite(hostValue.highestAscensionUnlocked) ?? 1));
  const clears = { ...local.deckClears };
  for (const [deck, n] of Object.entries(numberMap(hostValue.deckClears))) clears[deck] = Math.max(clears[deck] ?? 0, n);
  merged.deckClears = clears;
  for (const key of COUNT_MEMBERS) merged[key] = Math.max(local[key], finite(hostValue[key]) ?? 0);
  const ranks = { ...local.treeOfLifeRanks };
  for (const [id, rank] of Object.entries(normaliseTreeRanks(hostValue.treeOfLifeRanks))) ranks[id] = Math.max(ranks[id] ?? 0, rank);
  merged.treeOfLifeRanks = ranks;
  const hostWonders = normaliseWonders(hostValue.worldWonders);
  const localWonders = normaliseWonders(local.worldWonders);
  merged.worldWonders = Object.fromEntries(WONDER_ERAS.map((era) =>
    [era, localWonders[era]!.map((flag, i) => Math.max(flag, hostWonders[era]![i]!))]));
  merged.arcanaDust = Math.max(local.arcanaDust, normaliseDust(hostValue.arcanaDust));
  merged.totalArcanaDustEarned = Math.max(local.totalArcanaDustEarned, normaliseDust(hostValue.totalArcanaDustEarned));
  return merged;
}

/** The written form: copies of every member in the fixed order, wonders always complete. */
export function serialiseMetaRecord(m: MetaRecord): string {
  const out: Record<string, unknown> = {};
  for (const key of META_MEMBERS) {
    const v = m[key];
    out[key] = key === 'worldWonders' ? normaliseWonders(v) : Array.isArray(v) ? [...v] : isPlainObject(v) ? { ...v } : v;
  }
  return JSON.stringify(out);
}

const EVENT_COUNTERS = ['totalRuns', 'totalWins', 'totalBossKos', 'arcanaDust', 'totalArcanaDustEarned'] as const;
const GROWING_COUNTERS = ['totalRuns', 'totalWins', 'totalBossKos', 'totalArcanaDustEarned'] as const;
const BEST_VALUES = ['bestNetWorth', 'bestEndlessAct'] as const;

function maxMap(a: Record<string, number>, b: Record<string, number>): Record<string, number> {
  const out = { ...a };
  for (const [k, v] of Object.entries(b)) out[k] = Math.max(out[k] ?? v, v);
  return out;
}

/**
 * Folds this page's changes into the record another page (tab) may have stored meanwhile, so that
 * neither page's progress is lost. `base` is the record this page last read or wrote, `mine` its
 * current record, `stored` what storage holds now. Counters add this page's events (mine − base)
 * to the stored value, so two pages that each start a run count two runs; bests, ranks and wonders
 * take the maximum; lists take the union.
 */
export function mergeMetaEvents(base: MetaRecord, mine: MetaRecord, stored: MetaRecord): MetaRecord {
  const merged: MetaRecord = { ...stored };
  for (const key of LIST_MEMBERS) merged[key] = union(stored[key], mine[key]);
  for (const key of EVENT_COUNTERS) merged[key] = Math.max(0, stored[key] + mine[key] - base[key]);
  // Counters that only grow never fall below this page's own figure, even when another page wrote
  // over this page's last write from a stale copy (storage reaches other tabs asynchronously).
  for (const key of GROWING_COUNTERS) merged[key] = Math.max(merged[key], mine[key]);
  merged.totalArcanaDustEarned = Math.max(merged.totalArcanaDustEarned, merged.arcanaDust);
  for (const key of BEST_VALUES) merged[key] = Math.max(stored[key], mine[key]);
  merged.highestAscensionUnlocked = Math.max(stored.highestAscensionUnlocked, mine.highestAscensionUnlocked);
  const clears = { ...stored.deckClears };
  for (const [deck, n] of Object.entries(mine.deckClears)) {
    clears[deck] = Math.max(n, (clears[deck] ?? 0) + n - (base.deckClears[deck] ?? 0));
  }
  merged.deckClears = clears;
  merged.deckHighestAscension = maxMap(stored.deckHighestAscension, mine.deckHighestAscension);
  merged.treeOfLifeRanks = maxMap(stored.treeOfLifeRanks, mine.treeOfLifeRanks);
  const a = normaliseWonders(stored.worldWonders);
  const b = normaliseWonders(mine.worldWonders);
  merged.worldWonders = Object.fromEntries(WONDER_ERAS.map((era) => [era, a[era]!.map((f, i) => Math.max(f, b[era]![i]!))]));
  return merged;
}

/**
 * Another page wrote `stored` over `seenByWriter`, its copy of the record, which may have been older
 * than `written`, this page's last write (storage reaches other tabs asynchronously). The growing
 * counters this page had added and the writer never saw are added back.
 */
export function restoreOverwrittenEvents(stored: MetaRecord, seenByWriter: MetaRecord, written: MetaRecord): MetaRecord {
  const out: MetaRecord = { ...stored, deckClears: { ...stored.deckClears } };
  for (const key of GROWING_COUNTERS) out[key] = stored[key] + Math.max(0, written[key] - seenByWriter[key]);
  for (const [deck, n] of Object.entries(written.deckClears)) {
    out.deckClears[deck] = (stored.deckClears[deck] ?? 0) + Math.max(0, n - (seenByWriter.deckClears[deck] ?? 0));
  }
  return out;
}

/** Two records with the same written form. */
export function sameMetaRecord(a: MetaRecord, b: MetaRecord): boolean {
  return serialiseMetaRecord(a) === serialiseMetaRecord(b);
}
