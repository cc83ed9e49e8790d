// One profile, two pages (tabs) on the same storage, and stored records that cannot be read.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { RunHistory } from '../../platform/history/RunHistory';
import { RoguelikeMeta } from '../../platform/meta/RoguelikeMeta';
import { META_FILE, META_KEY } from '../../platform/meta/metaRecord';
import { RUN_SAVE_FILE, RUN_SAVE_KEY } from '../../platform/meta/runSave';
import { dismissUnreadable, storageNotices } from '../../platform/notices/storageNotices';
import { IdbStoreImpl } from '../../platform/persistence/IdbStore';
import type { GuardedStorage } from '../../platform/storage/guardedStorage';
import { loadSettings, SETTINGS_STORAGE_KEY } from '../../ui/settings/settings';
import { AUDIO_PREFS_KEY, loadAudioPrefs } from '../../ui/sound/prefs';
import { fakeHost, memoryStorage, runRecord } from './support';

// The sound preferences read a page storage directly.
const asPageStorage = (s: GuardedStorage) => ({ getItem: (k: string) => s.get(k), setItem: (k: string, v: string) => { s.set(k, v); },
  removeItem: (k: string) => s.remove(k) });

afterEach(() => {
  dismissUnreadable();
  vi.restoreAllMocks();
});

describe('two pages on one profile', () => {
  it('keeps what each page earned: counters by event, bests by maximum, lists by union', () => {
    const storage = memoryStorage({ [META_KEY]: JSON.stringify({ totalRuns: 2, arcanaDust: 10, totalArcanaDustEarned: 10 }) });
    const a = new RoguelikeMeta({ storage, host: null });
    const b = new RoguelikeMeta({ storage, host: null });
    a.recordRunStarted();
    b.recordRunStarted();
    a.recordRunStarted();
    a.recordCardDiscovered('cups_2');
    for (let i = 1; i <= 15; i++) b.recordCardDiscovered(`wands_${i}`);
    b.unlockAchievement('first_act_clear');
    a.recordPeakNetWorth(5000);
    b.recordPeakNetWorth(13458);
    a.grantArcanaDust(5);
    b.grantArcanaDust(7);
    b.recordRunVictory('wall_st_standard', 0, 'world_tour_8');
    a.recordRunVictory('wall_st_standard', 0, 'world_tour_8');

    const stored = JSON.parse(storage.data.get(META_KEY)!);
    expect(stored.totalRuns).toBe(5);
    expect(stored.totalWins).toBe(2);
    expect(stored.deckClears).toEqual({ wall_st_standard: 2 });
    expect(stored.discoveredCards).toHaveLength(16);
    expect(stored.unlockedAchievements).toContain('first_act_clear');
    expect(stored.bestNetWorth).toBe(13458);
    expect(stored.arcanaDust).toBe(22);
    expect(stored.totalArcanaDustEarned).toBe(22);
    // The page that wrote last holds everything; the other catches up on its storage event.
    expect(a.totalRuns).toBe(5);
    b.syncFromStorage();
    expect(b.discoveredCards).toHaveLength(16);
    expect(b.totalRuns).toBe(5);
  });

  it('mends a write another page made from a stale copy, on hearing of it', () => {
    // Storage reaches other tabs asynchronously: page A writes over page B's start from a copy without it.
    const storage = memoryStorage({ [META_KEY]: JSON.stringify({ totalRuns: 2 }) });
    const a = new RoguelikeMeta({ storage, host: null });
    const b = new RoguelikeMeta({ storage, host: null });
    const seenByA = storage.data.get(META_KEY)!;
    b.recordRunStarted();
    b.recordRunVictory('wall_st_standard', 0, 'world_tour_8');
    storage.data.set(META_KEY, seenByA);
    a.recordRunStarted();
    expect(JSON.parse(storage.data.get(META_KEY)!).totalRuns).toBe(3);
    b.syncFromStorage(seenByA);
    expect(JSON.parse(storage.data.get(META_KEY)!)).toMatchObject({ totalRuns: 4, totalWins: 1, deckClears: { wall_st_standard: 1 } });
  });

  it('does not spend dust twice that another page already spent', () => {
    // 40 dust buys the first rank of node 10 (35) once, not once per page.
    const storage = memoryStorage({ [META_KEY]: JSON.stringify({ arcanaDust: 40, totalArcanaDustEarned: 40 }) });
    const a = new RoguelikeMeta({ storage, host: null });
    const b = new RoguelikeMeta({ storage, host: null });
    expect(a.upgradeSephirah(10)).toMatchObject({ ok: true, newRank: 1, cost: 35 });
    expect(b.upgradeSephirah(10)).toMatchObject({ ok: false, reason: 'dust', cost: 80 });
    expect(JSON.parse(storage.data.get(META_KEY)!)).toMatchObject({ arcanaDust: 5, treeOfLifeRanks: { 10: 1 } });
  });

  it('leaves the run slot alone while another page holds the run', () => {
    const held = JSON.stringify(runRecord({ actIndex: 2, cash: 13458 }));
    const storage = memoryStorage({ [RUN_SAVE_KEY]: held });
    const second = new RoguelikeMeta({ storage, host: null, holdsRunSlot: () => false });
    second.saveMidRun(runRecord({ actIndex: 0 }) as never);
    second.clearSavedRun();
    expect(storage.data.get(RUN_SAVE_KEY)).toBe(held);
  });
});

describe('unreadable stored records', () => {
  const now = () => 1700000000000;
  it.each([
    ['a cut profile', META_KEY, '{', 'profile'],
    ['a profile that is a list', META_KEY, '[1,2]', 'profile'],
    ['a profile that is text', META_KEY, '"x"', 'profile'],
    ['a run that is not JSON', RUN_SAVE_KEY, '{"version":1,', 'run'],
    ['a run of another version', RUN_SAVE_KEY, JSON.stringify(runRecord({ version: 9 })), 'run'],
  ])('%s is kept aside, logged with the tag and announced once', (_name, key, text, record) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(Date, 'now').mockReturnValue(1700000000000);
    const storage = memoryStorage({ [key]: text });
    const meta = new RoguelikeMeta({ storage, host: null, now });
    meta.recordRunStarted();
    expect(storage.data.get(`${key}.corrupt-1700000000000`)).toBe(text);
    expect(warn.mock.calls.some((c) => String(c[0]).startsWith('[RoguelikeMeta]'))).toBe(true);
    expect(storageNotices.unreadable).toEqual([record]);
    // The next start finds nothing unreadable and says nothing.
    dismissUnreadable();
    new RoguelikeMeta({ storage, host: null, now });
    expect(storageNotices.unreadable).toEqual([]);
  });

  it.each([
    ['a run history that is not JSON', 'velmora_run_history_v1', '[{"date":1', 'history',
      (storage: ReturnType<typeof memoryStorage>) => new RunHistory(storage, null)],
    ['a run history that is an object', 'velmora_run_history_v1', '{"entries":[]}', 'history',
      (storage: ReturnType<typeof memoryStorage>) => new RunHistory(storage, null)],
    ['a saved game kept without IndexedDB', 'idb_velmora_auto_save', '{"players":[', 'game',
      (storage: ReturnType<typeof memoryStorage>) => new IdbStoreImpl(() => undefined, storage).get('velmora_auto_save')],
    ['settings that are not JSON', SETTINGS_STORAGE_KEY, '{"textScale":1', 'settings',
      (storage: ReturnType<typeof memoryStorage>) => expect(loadSettings(storage).textScale).toBe(100)],
    ['settings that are a list', SETTINGS_STORAGE_KEY, '[true]', 'settings',
      (storage: ReturnType<typeof memoryStorage>) => loadSettings(storage)],
    ['sound preferences that are not JSON', AUDIO_PREFS_KEY, '{"volume":0.', 'sound',
      (storage: ReturnType<typeof memoryStorage>) => expect(loadAudioPrefs(asPageStorage(storage)).volume).toBe(0.5)],
    ['sound preferences that are a number', AUDIO_PREFS_KEY, '7', 'sound',
      (storage: ReturnType<typeof memoryStorage>) => loadAudioPrefs(asPageStorage(storage))],
  ])('%s is kept aside and announced', async (_name, key, text, record, read) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const storage = memoryStorage({ [key]: text });
    await read(storage);
    const copies = [...storage.data.keys()].filter((k) => k.startsWith(`${key}.corrupt-`));
    expect(copies.map((k) => storage.data.get(k))).toEqual([text]);
    expect(storage.data.has(key)).toBe(false);
    expect(warn.mock.calls.some((c) => /^\[(RunHistory|IdbStore|Settings|SoundManager)\]/.test(String(c[0])))).toBe(true);
    expect(storageNotices.unreadable).toEqual([record]);
  });

  it('keeps unreadable host files beside them in the save folder', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const host = fakeHost({ [META_FILE]: '{', [RUN_SAVE_FILE]: 'null-ish' });
    const meta = new RoguelikeMeta({ storage: memoryStorage(), host, now });
    await meta.cloudMerged;
    expect(host.files.get(`${META_FILE}.corrupt-1700000000000`)).toBe('{');
    expect(host.files.get(`${RUN_SAVE_FILE}.corrupt-1700000000000`)).toBe('null-ish');
    expect(storageNotices.unreadable).toEqual(['profile', 'run']);
  });

  it('says nothing about records that are simply absent or readable', () => {
    new RoguelikeMeta({ storage: memoryStorage({ [META_KEY]: JSON.stringify({ totalRuns: 3 }) }), host: null });
    new RoguelikeMeta({ storage: memoryStorage(), host: null });
    // Fields of the wrong type in a readable record quietly keep their defaults.
    const odd = memoryStorage({ [SETTINGS_STORAGE_KEY]: '{"textScale":120}', [AUDIO_PREFS_KEY]: '{"isMuted":"yes"}' });
    expect(loadSettings(odd).textScale).toBe(100);
    expect(loadAudioPrefs(asPageStorage(odd)).isMuted).toBe(false);
    loadAudioPrefs(null);
    expect(storageNotices.unreadable).toEqual([]);
    expect(odd.data.size).toBe(2);
  });
});
