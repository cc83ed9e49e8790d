// Key-value storage that never throws: a storage that is missing or refuses (private mode, quota,
// no window) reads as empty and drops writes.

export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export interface GuardedStorage {
  get(key: string): string | null;
  /** True when the value was stored. */
  set(key: string, value: string): boolean;
  remove(key: string): void;
}

type StorageSource = () => KeyValueStorage | null | undefined;

export function guardStorage(source: StorageSource): GuardedStorage {
  const storage = (): KeyValueStorage | null => {
    try {
      return source() ?? null;
    } catch {
      return null;
    }
  };
  return {
    get(key) {
      try {
        return storage()?.getItem(key) ?? null;
      } catch {
        return null;
      }
    },
    set(key, value) {
      try {
        const s = storage();
        if (!s) return false;
        s.setItem(key, value);
        return true;
      } catch {
        return false;
      }
    },
    remove(key) {
      try {
        storage()?.removeItem(key);
      } catch {
        // Dropped like a refused write.
      }
    },
  };
}

const pageGlobal = globalThis as typeof globalThis & { localStorage?: KeyValueStorage; sessionStorage?: KeyValueStorage };

/** The page's local storage (read lazily, so tests can swap it). */
export const localStore: GuardedStorage = guardStorage(() => pageGlobal.localStorage);
/** The page's per-tab storage. */
export const sessionStore: GuardedStorage = guardStorage(() => pageGlobal.sessionStorage);

/** Parses JSON text; null for missing or unreadable text. */
export function parseJson(text: string | null | undefined): unknown {
  if (typeof text !== 'string' || text === '') return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}
