// Audio preferences persisted per device. A storage that throws counts as empty.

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

/** Reads the stored record; fields of the wrong type keep their defaults. */
export function loadAudioPrefs(storage: Pick<Storage, 'getItem'> | null = safeStorage()): AudioPrefs {
  const prefs = { ...DEFAULT_AUDIO_PREFS };
  try {
    const raw = storage?.getItem(AUDIO_PREFS_KEY);
    if (!raw) return prefs;
    const data = JSON.parse(raw) as Record<string, unknown>;
    if (typeof data.isMuted === 'boolean') prefs.isMuted = data.isMuted;
    if (typeof data.ambientEnabled === 'boolean') prefs.ambientEnabled = data.ambientEnabled;
    if (typeof data.volume === 'number' && Number.isFinite(data.volume)) prefs.volume = clampVolume(data.volume);
  } catch {
    // unreadable storage or record: defaults
  }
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
