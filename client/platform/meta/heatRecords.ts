// Records of the heat modifiers, kept in their own entry beside the meta record (whose fields and
// format stay as they are): per deck the highest heat won, and the days whose daily run was attempted.
import { type GuardedStorage, isPlainObject, localStore, parseJson } from '../storage/guardedStorage';
import type { HostSaves } from './RoguelikeMeta';

export const HEAT_RECORDS_KEY = 'velmora_heat_records_v1';
export const HEAT_RECORDS_FILE = 'steam_cloud_heat.json';
/** Days kept in the attempt list (older days can no longer be played anyway). */
const DAYS_KEPT = 60;

export interface HeatRecordData {
  deckHighestHeat: Record<string, number>;
  /** "YYYY-MM-DD" days whose daily run was started, oldest first. */
  dailyAttempts: string[];
}

const DAY = /^\d{4}-\d{2}-\d{2}$/;

/** A usable record from anything stored; malformed parts read as empty. */
export function readHeatRecords(value: unknown): HeatRecordData {
  const out: HeatRecordData = { deckHighestHeat: {}, dailyAttempts: [] };
  if (!isPlainObject(value)) return out;
  if (isPlainObject(value.deckHighestHeat)) {
    for (const [deck, heat] of Object.entries(value.deckHighestHeat)) {
      if (typeof heat === 'number' && Number.isFinite(heat) && heat > 0) out.deckHighestHeat[deck] = Math.floor(heat);
    }
  }
  if (Array.isArray(value.dailyAttempts)) {
    out.dailyAttempts = [...new Set(value.dailyAttempts.filter((d): d is string => typeof d === 'string' && DAY.test(d)))].sort();
  }
  return out;
}

/** Both records as one: the higher heat per deck, every attempted day. */
export function mergeHeatRecords(a: HeatRecordData, b: HeatRecordData): HeatRecordData {
  const deckHighestHeat = { ...a.deckHighestHeat };
  for (const [deck, heat] of Object.entries(b.deckHighestHeat)) deckHighestHeat[deck] = Math.max(deckHighestHeat[deck] ?? 0, heat);
  const dailyAttempts = [...new Set([...a.dailyAttempts, ...b.dailyAttempts])].sort().slice(-DAYS_KEPT);
  return { deckHighestHeat, dailyAttempts };
}

export class HeatRecords implements HeatRecordData {
  deckHighestHeat: Record<string, number> = {};
  dailyAttempts: string[] = [];
  cloudMerged: Promise<void> = Promise.resolve();

  constructor(private readonly storage: GuardedStorage = localStore, private readonly host: HostSaves | null = null) {
    this.assign(readHeatRecords(parseJson(this.storage.get(HEAT_RECORDS_KEY))));
  }

  private assign(data: HeatRecordData): void {
    this.deckHighestHeat = data.deckHighestHeat;
    this.dailyAttempts = data.dailyAttempts;
  }

  async mergeFromHost(): Promise<void> {
    if (!this.host) return;
    try {
      const hostData = readHeatRecords(parseJson(await this.host.read(HEAT_RECORDS_FILE)));
      this.assign(mergeHeatRecords(this, hostData));
      this.storage.set(HEAT_RECORDS_KEY, JSON.stringify(this.data()));
    } catch (error) {
      console.warn('[HeatRecords] host merge skipped:', error);
    }
  }

  data(): HeatRecordData {
    return { deckHighestHeat: { ...this.deckHighestHeat }, dailyAttempts: [...this.dailyAttempts] };
  }

  private persist(): void {
    const text = JSON.stringify(this.data());
    this.storage.set(HEAT_RECORDS_KEY, text);
    if (this.host) void this.host.write(HEAT_RECORDS_FILE, text);
  }

  highestHeatWon(deckId: string): number {
    return this.deckHighestHeat[deckId] ?? 0;
  }

  recordHeatVictory(deckId: string, heat: number): void {
    const h = Math.floor(Number(heat) || 0);
    if (h <= this.highestHeatWon(deckId)) return;
    this.deckHighestHeat = { ...this.deckHighestHeat, [deckId]: h };
    this.persist();
  }

  dailyAttempted(day: string): boolean {
    return this.dailyAttempts.includes(day);
  }

  /** Counts the day's one attempt; false when it was already used. */
  recordDailyAttempt(day: string): boolean {
    if (!DAY.test(day) || this.dailyAttempted(day)) return false;
    this.dailyAttempts = mergeHeatRecords(this, { deckHighestHeat: {}, dailyAttempts: [day] }).dailyAttempts;
    this.persist();
    return true;
  }
}
