// The casual game's auto-save in IndexedDB. The online copy needs an account on the game server,
// which the desktop build never signs in to; a client for it can be attached where one exists.
import { isPlainObject, parseJson } from '../storage/guardedStorage';
import { IdbStore, type IdbStoreImpl } from './IdbStore';

export const AUTO_SAVE_KEY = 'velmora_auto_save';
const UNSAVED_MODES = new Set(['ranked', 'standard']);
const CLOUD_PUSH_DELAY_MS = 800;
const CLOUD_LOAD_FIRST_MS = 2500;
const CLOUD_LOAD_BACKGROUND_MS = 4000;
const CLOUD_NEWER_BY_MS = 5000;

export interface AutoSaveRecord {
  roomId?: string | null;
  isHost?: boolean;
  localPlayerName?: string;
  snapshot?: Record<string, unknown>;
  currentLevelIndex: number;
  updatedAt: number;
}

/** The game server's save operations for a signed-in player. */
export interface CloudSaveClient {
  playerId(): string | null;
  inOnlineRoom(): boolean;
  saveGame(playerId: string, text: string): Promise<void>;
  loadGame(playerId: string): Promise<string | null>;
}

export interface SnapshotContext {
  roomId?: string | null;
  isHost?: boolean;
  localPlayerName?: string;
  localPeerId?: string | null;
}

const num = (v: unknown): number => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

function withTimeout<T>(promise: Promise<T>, ms: number): Promise<T | null> {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(null), ms);
    promise.then((v) => { clearTimeout(timer); resolve(v); }, () => { clearTimeout(timer); resolve(null); });
  });
}

function playersOf(record: AutoSaveRecord | null): Record<string, unknown>[] {
  const players = record?.snapshot?.players;
  return Array.isArray(players) ? players.filter(isPlainObject) : [];
}

function isUsable(record: AutoSaveRecord | null): record is AutoSaveRecord {
  return !!record && playersOf(record).length > 0 && !UNSAVED_MODES.has(String(record.snapshot?.gameMode ?? ''));
}

/** A record in the text when it is an object; otherwise null. */
export function parseCloudPayload(text: string | null | undefined): AutoSaveRecord | null {
  const value = parseJson(text);
  return isPlainObject(value) ? (value as unknown as AutoSaveRecord) : null;
}

function ownedValue(space: Record<string, unknown>, playerId: string): number {
  const shares = space.investorShares;
  if (isPlainObject(shares) && Object.keys(shares).length > 0) {
    const all = Object.values(shares).reduce<number>((a, v) => a + num(v), 0);
    const own = num(shares[playerId]);
    return all > 0 ? Math.floor((num(space.investmentPool) * own) / all) : 0;
  }
  if (space.owner !== playerId) return 0;
  const price = num(space.price) || 200;
  const value = price * Math.max(1, num(space.level));
  return space.isGiantLandmark ? Math.max(value, num(space.investmentPool)) : value;
}

/** The number two saves are compared by: how far the local player has come. */
export function extractPrimaryScore(record: AutoSaveRecord | null, localPeerId: string | null = null): number {
  const players = playersOf(record);
  const me = players.find((p) => localPeerId && p.id === localPeerId) ?? players.find((p) => p.id === 'p1')
    ?? players.find((p) => !p.isBot) ?? players[0];
  if (!me) return 0;
  const id = String(me.id);
  const board = Array.isArray(record?.snapshot?.board) ? (record!.snapshot!.board as unknown[]).filter(isPlainObject) : [];
  const property = board.reduce((a, s) => a + ownedValue(s, id), 0);
  const count = (v: unknown) => (Array.isArray(v) ? v.length : 0);
  const cards = count(me.deck) + count(me.hand) + count(me.discardPile);
  const buildings = Array.isArray(me.realmBuildings) ? me.realmBuildings.reduce<number>((a, v) => a + num(v), 0)
    : isPlainObject(me.realmBuildings) ? Object.values(me.realmBuildings).reduce<number>((a, v) => a + num(v), 0) : 0;
  const xp = isPlainObject(me.seasonPass) ? num(me.seasonPass.xp) : num(me.xp);
  return Math.max(num(me.netWorth), num(me.money) + property) + 1500 * num(me.stars) + 20 * xp + 15 * num(me.gems)
    + 5000 * Math.max(0, num(me.currentRealmId) - 1) + 500 * buildings + 500 * count(me.treeNodes)
    + 300 * Math.max(0, cards - 6);
}

export class PersistenceService {
  cloud: CloudSaveClient | null = null;
  private cachedLevelIndex: number | null = null;
  private pushTimer: ReturnType<typeof setTimeout> | null = null;
  private pendingPush: string | null = null;

  constructor(private readonly store: Pick<IdbStoreImpl, 'get' | 'set' | 'del'> = IdbStore,
    private readonly now: () => number = Date.now) {}

  private async stored(): Promise<AutoSaveRecord | null> {
    const value = await this.store.get(AUTO_SAVE_KEY);
    return isPlainObject(value) ? (value as unknown as AutoSaveRecord) : null;
  }

  async saveState(snapshot: Record<string, unknown>, context: SnapshotContext = {}): Promise<void> {
    if (UNSAVED_MODES.has(String(snapshot.gameMode ?? ''))) {
      this.cancelPendingCloudSync();
      return;
    }
    const level = this.cachedLevelIndex ?? num((await this.stored())?.currentLevelIndex);
    const record: AutoSaveRecord = {
      roomId: context.roomId ?? null, isHost: context.isHost ?? false, localPlayerName: context.localPlayerName ?? '',
      snapshot: JSON.parse(JSON.stringify(snapshot)) as Record<string, unknown>, currentLevelIndex: level, updatedAt: this.now(),
    };
    await this.store.set(AUTO_SAVE_KEY, record);
    this.schedulePush(record);
  }

  async loadState(localPeerId: string | null = null): Promise<AutoSaveRecord | null> {
    const local = await this.stored();
    if (!isUsable(local)) {
      const remote = await this.fetchCloud(CLOUD_LOAD_FIRST_MS);
      if (remote) {
        if (remote.currentLevelIndex === undefined && local) remote.currentLevelIndex = num((local as AutoSaveRecord).currentLevelIndex);
        await this.store.set(AUTO_SAVE_KEY, remote);
        return remote;
      }
      return local;
    }
    void this.fetchCloud(CLOUD_LOAD_BACKGROUND_MS).then(async (remote) => {
      if (remote && num(remote.updatedAt) > num(local.updatedAt) + CLOUD_NEWER_BY_MS
        && extractPrimaryScore(remote, localPeerId) >= extractPrimaryScore(local, localPeerId)) {
        await this.store.set(AUTO_SAVE_KEY, remote);
      }
    });
    return local;
  }

  async clearState(): Promise<void> {
    this.cancelPendingCloudSync();
    this.cachedLevelIndex = null;
    await this.store.del(AUTO_SAVE_KEY);
  }

  async getCurrentLevelIndex(): Promise<number> {
    if (this.cachedLevelIndex !== null) return this.cachedLevelIndex;
    return num((await this.stored())?.currentLevelIndex);
  }

  async setCurrentLevelIndex(n: number): Promise<void> {
    this.cachedLevelIndex = n;
    const record = (await this.stored()) ?? { currentLevelIndex: n, updatedAt: 0 };
    record.currentLevelIndex = n;
    record.updatedAt = this.now();
    await this.store.set(AUTO_SAVE_KEY, record);
    if (record.snapshot) this.schedulePush(record);
  }

  cancelPendingCloudSync(): void {
    if (this.pushTimer !== null) clearTimeout(this.pushTimer);
    this.pushTimer = null;
    this.pendingPush = null;
  }

  /** Sends a waiting online copy at once (the page is being hidden). */
  flushCloudSync(): void {
    if (this.pushTimer === null) return;
    clearTimeout(this.pushTimer);
    this.pushTimer = null;
    void this.push();
  }

  async restoreFromCloud(): Promise<AutoSaveRecord | null> {
    this.cancelPendingCloudSync();
    const remote = await this.fetchCloud(CLOUD_LOAD_BACKGROUND_MS);
    if (remote) await this.store.set(AUTO_SAVE_KEY, remote);
    return remote;
  }

  async loadCloudState(playerId: string): Promise<Record<string, unknown> | null> {
    if (!this.cloud) return null;
    const text = await withTimeout(this.cloud.loadGame(playerId), CLOUD_LOAD_BACKGROUND_MS);
    return parseCloudPayload(text)?.snapshot ?? null;
  }

  extractPrimaryScore = extractPrimaryScore;
  parseCloudPayload = parseCloudPayload;

  private schedulePush(record: AutoSaveRecord): void {
    if (!this.cloud?.playerId() || this.cloud.inOnlineRoom()) return;
    this.pendingPush = JSON.stringify(record);
    if (this.pushTimer !== null) clearTimeout(this.pushTimer);
    this.pushTimer = setTimeout(() => { this.pushTimer = null; void this.push(); }, CLOUD_PUSH_DELAY_MS);
  }

  private async push(): Promise<void> {
    const text = this.pendingPush;
    const id = this.cloud?.playerId();
    this.pendingPush = null;
    if (!text || !id || !this.cloud) return;
    try {
      await this.cloud.saveGame(id, text);
    } catch (error) {
      console.warn('[Persistence] Cloud save deferred (offline or unauthenticated):', error);
    }
  }

  private async fetchCloud(ms: number): Promise<AutoSaveRecord | null> {
    const id = this.cloud?.playerId();
    if (!this.cloud || !id) return null;
    return parseCloudPayload(await withTimeout(this.cloud.loadGame(id), ms));
  }
}

export const Persistence = new PersistenceService();

const NO_AUTOSAVE_QUERY_KEYS = ['stress_test', 'stress', 'e2e'];

/** The game state's auto-save writer backed by `Persistence`; automated pages (stress, e2e) save nothing. */
export function persistenceAutoSaveWriter(service: PersistenceService = Persistence, context: () => SnapshotContext = () => ({}),
  query: URLSearchParams = new URLSearchParams()) {
  const automated = NO_AUTOSAVE_QUERY_KEYS.some((k) => query.has(k));
  return {
    write(snapshot: object): void {
      if (automated) return;
      const players = (snapshot as { players?: unknown[] }).players;
      if (!Array.isArray(players) || players.length === 0) return;
      void service.saveState(snapshot as Record<string, unknown>, context());
    },
  };
}
