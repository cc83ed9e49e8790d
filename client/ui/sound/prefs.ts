// Audio preferences persisted per device. A storage that throws counts as empty.
import { readStoredRecord } from '../../platform/notices/storageNotices';
import { guardStorage, type KeyValueStorage } from '../../platform/storage/guardedStorage';

export const AUDIO_PREFS_KEY = 'velmora_audio_prefs_v1';

export interface AudioPrefs {
  isMuted: boolean;
  ambientEnabled: boolean;
  volume: number;
}

export const DEFAULT_AUDIO_PREFS: Readonly<AudioPrefs> = { isMuted: false, ambientEnabled: true, volume: 0.5 };

export function clampVolume(v: unknown): number {
  const n = Number(v);
  if (!Number.isFinite(n)) return DEFAULT_AUDIO_PREFS.volume;
  return Math.min(1, Math.max(0, n));
}

function asRecord(value: unknown): Record<string, unknown> | null {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? value as Record<string, unknown> : null;
}

/**
 * Reads the stored record; fields of the wrong type keep their defaults. A record that is not a JSON
 * object is kept aside and announced before the defaults apply.
 */
export function loadAudioPrefs(storage: KeyValueStorage | null = safeStorage()): AudioPrefs {
  const prefs = { ...DEFAULT_AUDIO_PREFS };
  const data = readStoredRecord(guardStorage(() => storage), AUDIO_PREFS_KEY, 'SoundManager', 'sound', asRecord);
  if (!data) return prefs;
  if (typeof data.isMuted === 'boolean') prefs.isMuted = data.isMuted;
  if (typeof data.ambientEnabled === 'boolean') prefs.ambientEnabled = data.ambientEnabled;
  if (typeof data.volume === 'number' && Number.isFinite(data.volume)) prefs.volume = clampVolume(data.volume);
  return prefs;
}

export function saveAudioPrefs(prefs: AudioPrefs, storage: Pick<Storage, 'setItem'> | null = safeStorage()): void {
  try {
    storage?.setItem(AUDIO_PREFS_KEY, JSON.stringify({
      isMuted: prefs.isMuted, ambientEnabled: prefs.ambientEnabled, volume: prefs.volume,
    }));
  } catch {
    // a full or blocked storage loses the preference, nothing else
  }
}

function safeStorage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}
