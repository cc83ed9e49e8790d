// What the page tells the player about its own storage: a stored record that could not be read (kept
// aside under a ".corrupt-<time>" name, never dropped in silence) and a run held by another tab.
import { reactive } from 'vue';
import { parseJson, type GuardedStorage } from '../storage/guardedStorage';

export type UnreadableRecord = 'profile' | 'run' | 'history' | 'game' | 'settings' | 'sound';

export interface StorageNotices {
  /** Records found unreadable in this page, each told once. */
  unreadable: UnreadableRecord[];
  /** The run is held by another tab of this profile: this tab neither saves nor clears the run slot. */
  runHeldElsewhere: boolean;
}

export const storageNotices: StorageNotices = reactive({ unreadable: [], runHeldElsewhere: false });

/** The text kept aside under `<key>.corrupt-<time>`. */
export function corruptCopyKey(key: string, time: number): string {
  return `${key}.corrupt-${time}`;
}

export function announceUnreadable(record: UnreadableRecord): void {
  if (!storageNotices.unreadable.includes(record)) storageNotices.unreadable.push(record);
}

export function dismissUnreadable(): void {
  storageNotices.unreadable.splice(0);
}

/**
 * Stored text that a reader cannot use: a copy is kept beside it, the module logs it under its tag and
 * the player is told once. Returns the key of the copy (null when storage refused it).
 */
export function keepUnreadableAside(storage: GuardedStorage, key: string, text: string, tag: string,
  record: UnreadableRecord, now: number = Date.now()): string | null {
  const copy = corruptCopyKey(key, now);
  const kept = storage.set(copy, text);
  // Moved, not copied: the next start finds no unreadable record and says nothing more.
  if (kept) storage.remove(key);
  console.warn(`[${tag}] stored record "${key}" could not be read; ${kept ? `a copy was kept as "${copy}"` : 'storage refused a copy'}`);
  announceUnreadable(record);
  return kept ? copy : null;
}

/**
 * Reads a stored record: the value when `accept` takes it, null when there is none; unreadable text
 * (not JSON, or refused by `accept`) is kept aside and announced before null is returned.
 */
export function readStoredRecord<T>(storage: GuardedStorage, key: string, tag: string, record: UnreadableRecord,
  accept: (value: unknown) => T | null): T | null {
  const text = storage.get(key);
  if (text === null || text === '') return null;
  const value = accept(parseJson(text));
  if (value !== null) return value;
  keepUnreadableAside(storage, key, text, tag, record);
  return null;
}
