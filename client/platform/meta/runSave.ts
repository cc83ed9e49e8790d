// The mid-run record (one slot): the names it is stored under; its fields and validity are the core's codec.
import { isValidSnapshot, type MidRunSnapshot } from '../../core/run/snapshot';
import { parseJson } from '../storage/guardedStorage';

export const RUN_SAVE_KEY = 'velmora_steam_run_save_v1';
export const RUN_SAVE_FILE = 'steam_cloud_run.json';

/** The stored record is the core's save record; core's codec decides what can be resumed. */
export type MidRunRecord = MidRunSnapshot;

/** The one validity rule of a saved run (shared with the core's resume). */
export function isValidRunRecord(value: unknown): value is MidRunRecord {
  return isValidSnapshot(value);
}

/** The record in the text, or null when it is unreadable or invalid. */
export function parseRunRecord(text: string | null | undefined): MidRunRecord | null {
  const value = parseJson(text);
  return isValidRunRecord(value) ? value : null;
}

export function savedAtOf(record: MidRunRecord): number {
  return typeof record.savedAt === 'number' && Number.isFinite(record.savedAt) ? record.savedAt : 0;
}
