// A small key-value wrapper over one IndexedDB database; when IndexedDB is missing or fails, the
// value goes to local storage under "idb_" + key instead.
import { readStoredRecord } from '../notices/storageNotices';
import { type GuardedStorage, localStore } from '../storage/guardedStorage';

export const IDB_NAME = 'velmora-db';
export const IDB_VERSION = 1;
export const IDB_STORE = 'store';

export class IdbStoreImpl {
  private db: Promise<IDBDatabase> | null = null;

  constructor(private readonly factory: () => IDBFactory | undefined = () => (globalThis as { indexedDB?: IDBFactory }).indexedDB,
    private readonly fallback: GuardedStorage = localStore) {}

  private open(): Promise<IDBDatabase> {
    if (this.db) return this.db;
    const opening = new Promise<IDBDatabase>((resolve, reject) => {
      const idb = this.factory();
      if (!idb) {
        reject(new Error('IndexedDB unavailable'));
        return;
      }
      const request = idb.open(IDB_NAME, IDB_VERSION);
      request.onupgradeneeded = () => {
        if (!request.result.objectStoreNames.contains(IDB_STORE)) request.result.createObjectStore(IDB_STORE);
      };
      request.onsuccess = () => {
        const db = request.result;
        // Forget the connection when it closes or another version needs the database.
        db.onclose = () => { this.db = null; };
        db.onversionchange = () => { db.close(); this.db = null; };
        resolve(db);
      };
      request.onerror = () => reject(request.error ?? new Error('IndexedDB open failed'));
      request.onblocked = () => reject(new Error('IndexedDB open blocked'));
    });
    this.db = opening;
    opening.catch(() => { if (this.db === opening) this.db = null; });
    return opening;
  }

  private async run<T>(mode: IDBTransactionMode, op: (store: IDBObjectStore) => IDBRequest): Promise<T> {
    const db = await this.open();
    return new Promise<T>((resolve, reject) => {
      const tx = db.transaction(IDB_STORE, mode);
      const request = op(tx.objectStore(IDB_STORE));
      let result: T;
      request.onsuccess = () => { result = request.result as T; };
      tx.oncomplete = () => resolve(result);
      tx.onerror = () => reject(tx.error ?? request.error ?? new Error('IndexedDB operation failed'));
      tx.onabort = () => reject(tx.error ?? new Error('IndexedDB transaction aborted'));
    });
  }

  async get<T = unknown>(key: string): Promise<T | undefined> {
    try {
      return await this.run<T | undefined>('readonly', (s) => s.get(key));
    } catch {
      // Unreadable text under the fallback key is kept aside and announced, never dropped in silence.
      const value = readStoredRecord(this.fallback, `idb_${key}`, 'IdbStore', 'game', (v) => v);
      return value === null ? undefined : (value as T);
    }
  }

  async set(key: string, value: unknown): Promise<void> {
    try {
      await this.run('readwrite', (s) => s.put(value, key));
    } catch {
      try {
        this.fallback.set(`idb_${key}`, JSON.stringify(value));
      } catch {
        // Values that cannot be written as JSON are dropped like a refused write.
      }
    }
  }

  async del(key: string): Promise<void> {
    try {
      await this.run('readwrite', (s) => s.delete(key));
    } catch {
      this.fallback.remove(`idb_${key}`);
    }
  }

  async clear(): Promise<void> {
    try {
      await this.run('readwrite', (s) => s.clear());
    } catch {
      // Nothing stored there to clear.
    }
  }
}

export const IdbStore = new IdbStoreImpl();
