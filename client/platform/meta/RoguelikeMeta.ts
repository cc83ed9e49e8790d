// The meta-progression store and the run slot. Local storage is the primary copy; inside the host
// every change is also written to the host's save folder, and the host copies are merged back once
// at start-up.
import { ACHIEVEMENTS_BY_ID, type AchievementEntry } from '../achievements/catalogue';
import * as bridge from '../bridge/SteamBridge';
import { hasHostBridgeSync } from '../env';
import { announceUnreadable, corruptCopyKey, readStoredRecord } from '../notices/storageNotices';
import { type GuardedStorage, isPlainObject, localStore, parseJson } from '../storage/guardedStorage';
import {
  defaultMetaRecord, loadMetaRecord, mergeMetaEvents, mergeMetaRecords, META_FILE, META_KEY, META_MEMBERS, type MetaRecord,
  normaliseWonders, restoreOverwrittenEvents, sameMetaRecord, serialiseMetaRecord, STARTER_DECK_IDS, WONDERS_PER_ERA,
} from './metaRecord';
import { isValidRunRecord, type MidRunRecord, parseRunRecord, RUN_SAVE_FILE, RUN_SAVE_KEY, savedAtOf } from './runSave';
import { isNodeUnlocked, nextNodeCost, TREE_NODES, WONDER_BASE_COST, wonderCost } from './talents';

/** The host's file and achievement commands as the meta store uses them. */
export interface HostSaves {
  read(fileName: string): Promise<string | null>;
  write(fileName: string, content: string): Promise<boolean>;
  remove(fileName: string): Promise<boolean>;
  unlockAchievement(id: string): Promise<boolean>;
}

export const bridgeHostSaves: HostSaves = {
  read: bridge.steamCloudRead,
  write: bridge.steamCloudWrite,
  remove: bridge.steamCloudDelete,
  unlockAchievement: bridge.steamUnlockAchievement,
};

export interface RoguelikeMetaOptions {
  storage?: GuardedStorage;
  /** The host copies; null outside the host. Defaults to the bridge when it is present. */
  host?: HostSaves | null;
  /** Plays a sound effect by name (the sound unit plugs in here). */
  playSound?: (name: string) => void;
  /** Skip the start-up merge (the caller runs `hydrateFromSteamCloud` itself). */
  deferCloudMerge?: boolean;
  /** False while another tab holds the run: the run slot is then neither written nor cleared here. */
  holdsRunSlot?: () => boolean;
  /** The time for the names of kept-aside copies. */
  now?: () => number;
}

const TAG = 'RoguelikeMeta';

function readableMeta(value: unknown): MetaRecord | null {
  return isPlainObject(value) ? loadMetaRecord(value) : null;
}

function copyOf(record: MetaRecord): MetaRecord {
  return loadMetaRecord(JSON.parse(serialiseMetaRecord(record)));
}

export const TOAST_MS = 3600;
const FOUR_CORE_DECKS = STARTER_DECK_IDS.slice(0, 4);

export interface UpgradeResult { ok: boolean; newRank: number; cost: number; reason: 'locked' | 'max' | 'dust' | null }
export interface WonderResult { ok: boolean; cost: number; eraCompleted: boolean; reason: 'invalid' | 'built' | 'dust' | null }

export class RoguelikeMeta implements MetaRecord {
  unlockedAchievements: string[] = [];
  highestAscensionUnlocked = 1;
  deckClears: Record<string, number> = {};
  deckHighestAscension: Record<string, number> = {};
  bestNetWorth = 0;
  bestEndlessAct = 0;
  totalRuns = 0;
  totalWins = 0;
  totalBossKos = 0;
  discoveredRelics: string[] = [];
  discoveredCards: string[] = [];
  discoveredEchoes: string[] = [];
  defeatedCities: string[] = [];
  arcanaDust = 0;
  totalArcanaDustEarned = 0;
  treeOfLifeRanks: Record<string, number> = {};
  worldWonders: Record<string, number[]> = defaultMetaRecord().worldWonders;

  savedRun: MidRunRecord | null = null;
  lastRunDustEarned = 0;
  recentAchievementToast: AchievementEntry | null = null;
  /** Settles when the host copies have been merged (at once outside the host). */
  cloudMerged: Promise<void> = Promise.resolve();

  private readonly storage: GuardedStorage;
  private readonly host: HostSaves | null;
  private readonly playSound: (name: string) => void;
  private readonly holdsRunSlot: () => boolean;
  private readonly now: () => number;
  private toastTimer: ReturnType<typeof setTimeout> | null = null;
  /** The record as this page last read or wrote it; what changed since is this page's own progress. */
  private base: MetaRecord = defaultMetaRecord();
  /** This page's last write, to find its events when another tab writes over them. */
  private lastWritten: MetaRecord | null = null;

  constructor(options: RoguelikeMetaOptions = {}) {
    this.storage = options.storage ?? localStore;
    this.host = options.host !== undefined ? options.host : hasHostBridgeSync() ? bridgeHostSaves : null;
    this.playSound = options.playSound ?? (() => {});
    this.holdsRunSlot = options.holdsRunSlot ?? (() => true);
    this.now = options.now ?? Date.now;
    this.hydrate();
    if (this.host && !options.deferCloudMerge) this.cloudMerged = this.hydrateFromSteamCloud();
  }

  // ---- loading ------------------------------------------------------------------------------------

  private applyRecord(record: MetaRecord): void {
    for (const key of META_MEMBERS) (this as unknown as Record<string, unknown>)[key] = record[key];
  }

  private record(): MetaRecord {
    const out = {} as Record<string, unknown>;
    for (const key of META_MEMBERS) out[key] = (this as unknown as Record<string, unknown>)[key];
    return out as unknown as MetaRecord;
  }

  hydrate(): void {
    const record = this.storedMeta() ?? defaultMetaRecord();
    this.applyRecord(record);
    this.base = copyOf(record);
    this.savedRun = readStoredRecord(this.storage, RUN_SAVE_KEY, TAG, 'run', (v) => (isValidRunRecord(v) ? v : null));
  }

  /** The stored record; unreadable text is kept aside and announced. */
  private storedMeta(): MetaRecord | null {
    return readStoredRecord(this.storage, META_KEY, TAG, 'profile', readableMeta);
  }

  /**
   * Folds this page's progress into what storage holds now (another tab may have written since) and
   * takes the result as this page's record. Returns the merged record and whether storage lacks it.
   */
  private mergeWithStored(seenByWriter: MetaRecord | null = null): { merged: MetaRecord; changed: boolean } {
    this.worldWonders = normaliseWonders(this.worldWonders);
    let stored = this.storedMeta();
    if (stored && seenByWriter && this.lastWritten) stored = restoreOverwrittenEvents(stored, seenByWriter, this.lastWritten);
    const mine = this.record();
    const merged = stored ? mergeMetaEvents(this.base, mine, stored) : copyOf(mine);
    this.applyRecord(merged);
    this.base = copyOf(merged);
    return { merged, changed: !stored || !sameMetaRecord(merged, stored) };
  }

  /**
   * Takes in what another tab stored (the page calls this on its storage event, with the event's
   * `oldValue`: the record as the writing tab saw it, so that events of ours it wrote over come back).
   */
  syncFromStorage(writerSawText: string | null = null): void {
    const seen = writerSawText === null ? null : readableMeta(parseJson(writerSawText));
    const { merged, changed } = this.mergeWithStored(seen);
    if (changed) this.writeLocal(merged);
  }

  private writeLocal(record: MetaRecord): string {
    const text = serialiseMetaRecord(record);
    this.storage.set(META_KEY, text);
    this.lastWritten = copyOf(record);
    return text;
  }

  /** Host text that cannot be read is kept beside it in the save folder before it is replaced. */
  private keepHostTextAside(fileName: string, text: string): void {
    const copy = corruptCopyKey(fileName, this.now());
    console.warn(`[${TAG}] host file "${fileName}" could not be read; a copy is kept as "${copy}"`);
    void this.host?.write(copy, text);
    announceUnreadable(fileName === META_FILE ? 'profile' : 'run');
  }

  async hydrateFromSteamCloud(): Promise<void> {
    const host = this.host;
    if (!host) return;
    try {
      const metaText = await host.read(META_FILE);
      const hostMeta = parseJson(metaText);
      if (metaText && !isPlainObject(hostMeta)) this.keepHostTextAside(META_FILE, metaText);
      if (isPlainObject(hostMeta)) {
        this.applyRecord(mergeMetaRecords(this.record(), hostMeta));
        // The host copy is rewritten at the next change.
        this.writeLocal(this.mergeWithStored().merged);
      }
    } catch (error) {
      console.warn('[RoguelikeMeta] host meta merge skipped:', error);
    }
    try {
      const runText = await host.read(RUN_SAVE_FILE);
      const hostRun = parseRunRecord(runText);
      if (runText && !hostRun) this.keepHostTextAside(RUN_SAVE_FILE, runText);
      if (hostRun && (!this.savedRun || savedAtOf(hostRun) >= savedAtOf(this.savedRun))) {
        this.savedRun = hostRun;
        if (this.holdsRunSlot()) this.storage.set(RUN_SAVE_KEY, runText!);
      }
    } catch (error) {
      console.warn('[RoguelikeMeta] host run merge skipped:', error);
    }
  }

  // ---- writing ------------------------------------------------------------------------------------

  /** Writes the record merged with what is stored, so progress made in another tab is kept too. */
  persistMeta(): void {
    const text = this.writeLocal(this.mergeWithStored().merged);
    if (this.host) void this.host.write(META_FILE, text);
  }

  saveMidRun(record: MidRunRecord): void {
    // Another tab holds the run: its slot is not this tab's to replace.
    if (!this.holdsRunSlot()) return;
    this.savedRun = record;
    const text = JSON.stringify(record);
    this.storage.set(RUN_SAVE_KEY, text);
    if (this.host) void this.host.write(RUN_SAVE_FILE, text);
  }

  clearSavedRun(): void {
    if (!this.holdsRunSlot()) return;
    this.savedRun = null;
    this.storage.remove(RUN_SAVE_KEY);
    if (this.host) void this.host.remove(RUN_SAVE_FILE);
  }

  // ---- achievements -------------------------------------------------------------------------------

  hasAchievement(id: string): boolean {
    return this.unlockedAchievements.includes(id);
  }

  unlockAchievement(id: string): boolean {
    if (this.hasAchievement(id)) return false;
    const entry = ACHIEVEMENTS_BY_ID.get(id);
    if (!entry) return false;
    this.unlockedAchievements = [...this.unlockedAchievements, id];
    this.persistMeta();
    if (this.host) void this.host.unlockAchievement(id);
    this.recentAchievementToast = entry;
    try {
      this.playSound('magic');
    } catch {
      // A sound failure never blocks an unlock.
    }
    if (this.toastTimer !== null) clearTimeout(this.toastTimer);
    this.toastTimer = setTimeout(() => {
      this.toastTimer = null;
      this.recentAchievementToast = null;
    }, TOAST_MS);
    return true;
  }

  /** Unlocks each id in order; returns those newly unlocked. */
  unlockAll(ids: readonly string[]): string[] {
    return ids.filter((id) => this.unlockAchievement(id));
  }

  // ---- records ------------------------------------------------------------------------------------

  recordRunStarted(): void {
    this.totalRuns += 1;
    this.persistMeta();
  }

  recordRunVictory(deckId: string, ascensionLevel: number, campaignMode: string): void {
    this.totalWins += 1;
    this.deckClears = { ...this.deckClears, [deckId]: (this.deckClears[deckId] ?? 0) + 1 };
    if (ascensionLevel > (this.deckHighestAscension[deckId] ?? -1)) {
      this.deckHighestAscension = { ...this.deckHighestAscension, [deckId]: ascensionLevel };
    }
    if (ascensionLevel >= this.highestAscensionUnlocked && this.highestAscensionUnlocked < 8) {
      this.highestAscensionUnlocked = Math.min(8, ascensionLevel + 1);
    }
    this.persistMeta();
    const ids = ['demo_clear'];
    if (campaignMode === 'world_tour_8') ids.push('world_tour_clear');
    if (ascensionLevel >= 1) ids.push('ascension_victor');
    if (ascensionLevel >= 8) ids.push('ascension_8_clear');
    if (FOUR_CORE_DECKS.every((d) => (this.deckClears[d] ?? 0) >= 1)) ids.push('all_decks_hero');
    if (STARTER_DECK_IDS.every((d) => (this.deckClears[d] ?? 0) >= 1)) ids.push('all_8_decks_clear');
    this.unlockAll(ids);
  }

  recordActReached(actNumber: number, topologyId: string, cleared: boolean): void {
    let changed = false;
    if (actNumber >= 9 && actNumber > this.bestEndlessAct) {
      this.bestEndlessAct = actNumber;
      changed = true;
    }
    if (cleared && topologyId && !this.defeatedCities.includes(topologyId)) {
      this.defeatedCities = [...this.defeatedCities, topologyId];
      changed = true;
    }
    if (changed) this.persistMeta();
    const ids: string[] = [];
    if (actNumber >= 10) ids.push('endless_act_10');
    if (actNumber >= 12) ids.push('endless_act_12');
    this.unlockAll(ids);
  }

  recordPeakNetWorth(value: number): void {
    const v = Math.max(0, Math.round(Number(value) || 0));
    if (v > this.bestNetWorth) {
      this.bestNetWorth = v;
      this.persistMeta();
    }
    const ids: string[] = [];
    if (v >= 1_000_000) ids.push('millionaire_run');
    if (v >= 10_000_000) ids.push('ten_million_run');
    if (v >= 1_000_000_000) ids.push('billionaire_run');
    this.unlockAll(ids);
  }

  recordBossBankrupted(): void {
    this.totalBossKos += 1;
    this.persistMeta();
    this.unlockAchievement('boss_bankrupt');
  }

  private discover(list: 'discoveredRelics' | 'discoveredCards' | 'discoveredEchoes', id: string): boolean {
    if (!id || this[list].includes(id)) return false;
    this[list] = [...this[list], id];
    this.persistMeta();
    return true;
  }

  recordRelicDiscovered(id: string): void {
    if (!this.discover('discoveredRelics', typeof id === 'string' ? id : '')) return;
    const n = this.discoveredRelics.length;
    this.unlockAll([...(n >= 25 ? ['relic_collector_25'] : []), ...(n >= 50 ? ['relic_collector_50'] : [])]);
  }

  recordCardDiscovered(id: string): void {
    this.discover('discoveredCards', typeof id === 'string' ? id.trim() : '');
  }

  recordEchoDiscovered(id: string): void {
    if (!this.discover('discoveredEchoes', typeof id === 'string' ? id.trim() : '')) return;
    if (this.discoveredEchoes.length >= 10) this.unlockAchievement('echo_codex_10');
  }

  // ---- dust, Tree of Life, World Wonders ----------------------------------------------------------

  grantArcanaDust(amount: number, isRunEnd = false): number {
    const granted = Math.round(Number(amount) || 0);
    if (granted <= 0) return 0;
    this.arcanaDust += granted;
    this.totalArcanaDustEarned += granted;
    if (isRunEnd) this.lastRunDustEarned = granted;
    this.persistMeta();
    return granted;
  }

  getSephirahRank(id: string | number): number {
    return this.treeOfLifeRanks[String(id)] ?? 0;
  }

  upgradeSephirah(nodeId: string | number): UpgradeResult {
    // Dust spent in another tab is not spent twice here.
    this.syncFromStorage();
    const id = String(nodeId);
    const node = TREE_NODES[id];
    const rank = this.getSephirahRank(id);
    if (!node) return { ok: false, newRank: rank, cost: 0, reason: 'locked' };
    if (rank >= node.maxRank) return { ok: false, newRank: rank, cost: 0, reason: 'max' };
    if (!isNodeUnlocked(id, this.treeOfLifeRanks)) return { ok: false, newRank: rank, cost: 0, reason: 'locked' };
    const cost = nextNodeCost(id, this.treeOfLifeRanks)!;
    if (this.arcanaDust < cost) return { ok: false, newRank: rank, cost, reason: 'dust' };
    this.arcanaDust -= cost;
    this.treeOfLifeRanks = { ...this.treeOfLifeRanks, [id]: rank + 1 };
    this.persistMeta();
    this.unlockAll(['tree_first_awakening', ...(id === '1' ? ['tree_keter_crown'] : [])]);
    return { ok: true, newRank: rank + 1, cost, reason: null };
  }

  getWorldWonderBuiltArray(eraId: string | number): number[] {
    return [...(normaliseWonders(this.worldWonders)[String(eraId)] ?? [0, 0, 0, 0, 0])];
  }

  buildWorldWonder(eraId: string | number, slot: number): WonderResult {
    const era = String(eraId);
    if (WONDER_BASE_COST[era] === undefined || !Number.isInteger(slot) || slot < 0 || slot >= WONDERS_PER_ERA) {
      return { ok: false, cost: 0, eraCompleted: false, reason: 'invalid' };
    }
    this.syncFromStorage();
    const built = this.getWorldWonderBuiltArray(era);
    const cost = wonderCost(era, this.defeatedCities.length);
    if (built[slot] === 1) return { ok: false, cost, eraCompleted: built.every((f) => f === 1), reason: 'built' };
    if (this.arcanaDust < cost) return { ok: false, cost, eraCompleted: false, reason: 'dust' };
    this.arcanaDust -= cost;
    built[slot] = 1;
    this.worldWonders = { ...normaliseWonders(this.worldWonders), [era]: built };
    this.persistMeta();
    const eraCompleted = built.every((f) => f === 1);
    if (eraCompleted) this.unlockAchievement('wonder_era_ascended');
    return { ok: true, cost, eraCompleted, reason: null };
  }

  canAffordAnyTreeNode(): boolean {
    return Object.keys(TREE_NODES).some((id) => {
      const cost = nextNodeCost(id, this.treeOfLifeRanks);
      return cost !== null && isNodeUnlocked(id, this.treeOfLifeRanks) && cost <= this.arcanaDust;
    });
  }

  canAffordAnyWonder(): boolean {
    const wonders = normaliseWonders(this.worldWonders);
    return Object.keys(WONDER_BASE_COST).some((era) =>
      wonders[era]!.some((f) => f === 0) && wonderCost(era, this.defeatedCities.length) <= this.arcanaDust);
  }
}
