// The stored history of finished runs (the last 100), kept like the meta record: local storage
// first, then the host file; the host copy is merged back once at start-up.
import { readStoredRecord } from '../notices/storageNotices';
import { type GuardedStorage, isPlainObject, localStore, parseJson } from '../storage/guardedStorage';
import type { HostSaves } from '../meta/RoguelikeMeta';

export const HISTORY_KEY = 'velmora_run_history_v1';
export const HISTORY_FILE = 'steam_cloud_history.json';
export const HISTORY_LIMIT = 100;
/** The newest runs keep their run file (setup and decisions, about 1 KB per act) for export. */
export const REPLAY_LIMIT = 10;

export interface RunHistoryEntry {
  seed: string | null;
  deckId: string;
  campaignMode: string;
  ascensionLevel: number;
  actsCleared: number;
  won: boolean;
  peakNetWorth: number;
  dust: number;
  relics: string[];
  /** Milliseconds since the Unix epoch when the run ended. */
  date: number;
  /** The run's heat and its modifiers (absent: the plain game). */
  heat?: number;
  heatModifiers?: string[];
  /** The day of a daily run ("YYYY-MM-DD"); absent for any other run. */
  daily?: string;
  /** The run's file (checked again whenever it is used). */
  replay?: Record<string, unknown>;
}

const num = (v: unknown): number | null => (typeof v === 'number' && Number.isFinite(v) ? v : null);

/** A well-formed entry, or null for anything malformed. */
export function readHistoryEntry(value: unknown): RunHistoryEntry | null {
  if (!isPlainObject(value)) return null;
  const date = num(value.date);
  const asc = num(value.ascensionLevel);
  const acts = num(value.actsCleared);
  const peak = num(value.peakNetWorth);
  const dust = num(value.dust);
  if (date === null || asc === null || acts === null || peak === null || dust === null) return null;
  if (typeof value.deckId !== 'string' || typeof value.campaignMode !== 'string') return null;
  if (!Array.isArray(value.relics)) return null;
  const seed = value.seed === null || value.seed === undefined ? null : String(value.seed);
  return {
    seed, deckId: value.deckId, campaignMode: value.campaignMode, ascensionLevel: asc, actsCleared: acts,
    won: value.won === true, peakNetWorth: peak, dust, relics: value.relics.filter((r): r is string => typeof r === 'string'),
    date,
    ...(num(value.heat) ? { heat: num(value.heat)! } : {}),
    ...(Array.isArray(value.heatModifiers)
      ? { heatModifiers: value.heatModifiers.filter((r): r is string => typeof r === 'string') } : {}),
    ...(typeof value.daily === 'string' ? { daily: value.daily } : {}),
    ...(isPlainObject(value.replay) ? { replay: value.replay } : {}),
  };
}

export function readHistory(value: unknown): RunHistoryEntry[] {
  if (!Array.isArray(value)) return [];
  return value.map(readHistoryEntry).filter((e): e is RunHistoryEntry => e !== null);
}

const identity = (e: RunHistoryEntry) => `${e.date}|${e.seed ?? ''}|${e.deckId}|${e.campaignMode}`;

/** Both lists as one, oldest first, without repeats, the newest 100 kept. */
export function mergeHistories(local: readonly RunHistoryEntry[], host: readonly RunHistoryEntry[]): RunHistoryEntry[] {
  const byId = new Map<string, RunHistoryEntry>();
  for (const e of [...local, ...host]) if (!byId.has(identity(e))) byId.set(identity(e), e);
  return [...byId.values()].sort((a, b) => a.date - b.date).slice(-HISTORY_LIMIT);
}

export class RunHistory {
  entries: RunHistoryEntry[] = [];
  cloudMerged: Promise<void> = Promise.resolve();

  /** `mergeNow` false leaves the host merge to the caller (e.g. to run it through a reactive proxy). */
  constructor(private readonly storage: GuardedStorage = localStore, private readonly host: HostSaves | null = null,
    mergeNow = true) {
    this.entries = this.stored();
    if (host && mergeNow) this.cloudMerged = this.mergeFromHost();
  }

  /** The stored list; unreadable text is kept aside and announced. */
  private stored(): RunHistoryEntry[] {
    const list = readStoredRecord(this.storage, HISTORY_KEY, 'RunHistory', 'history',
      (value) => (Array.isArray(value) ? readHistory(value) : null));
    return (list ?? []).slice(-HISTORY_LIMIT);
  }

  async mergeFromHost(): Promise<void> {
    if (!this.host) return;
    try {
      const hostEntries = readHistory(parseJson(await this.host.read(HISTORY_FILE)));
      if (hostEntries.length === 0) return;
      this.entries = mergeHistories(this.entries, hostEntries);
      this.storage.set(HISTORY_KEY, JSON.stringify(this.entries));
    } catch (error) {
      console.warn('[RunHistory] host merge skipped:', error);
    }
  }

  append(entry: RunHistoryEntry): void {
    const checked = readHistoryEntry(entry);
    if (!checked) return;
    // Another tab may have appended meanwhile: its entries stay.
    const entries = mergeHistories([...this.entries, checked], this.stored()).slice(-HISTORY_LIMIT);
    // Older runs drop their file: the history stays small in local storage.
    this.entries = entries.map((e, i) => (i < entries.length - REPLAY_LIMIT && e.replay ? { ...e, replay: undefined } : e))
      .map((e) => (e.replay === undefined ? (({ replay: _r, ...rest }) => rest)(e) : e));
    const text = JSON.stringify(this.entries);
    this.storage.set(HISTORY_KEY, text);
    if (this.host) void this.host.write(HISTORY_FILE, text);
  }
}
