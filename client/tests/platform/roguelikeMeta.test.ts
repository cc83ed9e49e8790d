import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { RoguelikeMeta } from '../../platform/meta/RoguelikeMeta';
import { META_FILE, META_KEY } from '../../platform/meta/metaRecord';
import { RUN_SAVE_FILE, RUN_SAVE_KEY } from '../../platform/meta/runSave';
import { guardStorage } from '../../platform/storage/guardedStorage';
import { fakeHost, memoryStorage, runRecord } from './support';

const flush = () => new Promise((r) => setTimeout(r, 0));

describe('RoguelikeMeta loading and host merge', () => {
  it('offers a local run for resume only with version 1 and at least six deck entries', () => {
    const cases: [Record<string, unknown>, boolean][] = [
      [runRecord(), true],
      [runRecord({ version: 2 }), false],
      [runRecord({ runDeck: (runRecord().runDeck as unknown[]).slice(0, 5) }), false],
    ];
    for (const [record, offered] of cases) {
      const meta = new RoguelikeMeta({ storage: memoryStorage({ [RUN_SAVE_KEY]: JSON.stringify(record) }), host: null });
      expect(meta.savedRun !== null).toBe(offered);
    }
    expect(new RoguelikeMeta({ storage: memoryStorage({ [RUN_SAVE_KEY]: '{oops' }), host: null }).savedRun).toBeNull();
  });

  it('treats a throwing storage as empty and drops writes', () => {
    const broken = guardStorage(() => { throw new Error('denied'); });
    const meta = new RoguelikeMeta({ storage: broken, host: null });
    expect(meta.totalRuns).toBe(0);
    meta.recordRunStarted();
    expect(meta.totalRuns).toBe(1);
  });

  it('merges the host meta into local storage only, and takes a host run saved at the same time or later', async () => {
    const storage = memoryStorage({
      [META_KEY]: JSON.stringify({ arcanaDust: 120, unlockedAchievements: ['first_act_clear'] }),
      [RUN_SAVE_KEY]: JSON.stringify(runRecord({ savedAt: 5000, actIndex: 1 })),
    });
    const host = fakeHost({
      [META_FILE]: JSON.stringify({ arcanaDust: 80, unlockedAchievements: ['boss_bankrupt'], totalRuns: 4 }),
      [RUN_SAVE_FILE]: JSON.stringify(runRecord({ savedAt: 5000, actIndex: 4 })),
    });
    const meta = new RoguelikeMeta({ storage, host });
    await meta.cloudMerged;
    expect(meta.arcanaDust).toBe(120);
    expect(meta.unlockedAchievements).toEqual(['first_act_clear', 'boss_bankrupt']);
    expect(JSON.parse(storage.data.get(META_KEY)!).totalRuns).toBe(4);
    expect(host.calls.filter((c) => c.startsWith('write'))).toEqual([]);
    expect(meta.savedRun?.actIndex).toBe(4);
    expect(JSON.parse(storage.data.get(RUN_SAVE_KEY)!).actIndex).toBe(4);
  });

  it('keeps the local run when the host run is older, invalid or unreadable', async () => {
    for (const hostText of [JSON.stringify(runRecord({ savedAt: 4999, actIndex: 4 })), JSON.stringify(runRecord({ version: 3 })), '{']) {
      const storage = memoryStorage({ [RUN_SAVE_KEY]: JSON.stringify(runRecord({ savedAt: 5000, actIndex: 1 })) });
      const meta = new RoguelikeMeta({ storage, host: fakeHost({ [RUN_SAVE_FILE]: hostText, [META_FILE]: 'not json' }) });
      await meta.cloudMerged;
      expect(meta.savedRun?.actIndex).toBe(1);
      expect(meta.arcanaDust).toBe(0);
    }
  });

  it('folds a change made before the merge finished into the merged record', async () => {
    const host = fakeHost({ [META_FILE]: JSON.stringify({ totalRuns: 7, discoveredRelics: ['b'] }) });
    const meta = new RoguelikeMeta({ storage: memoryStorage(), host });
    meta.recordRelicDiscovered('a');
    await meta.cloudMerged;
    expect(meta.discoveredRelics).toEqual(['a', 'b']);
    expect(meta.totalRuns).toBe(7);
  });
});

describe('RoguelikeMeta writes', () => {
  it('writes local storage first and then the same text to the host', async () => {
    const storage = memoryStorage();
    const host = fakeHost();
    const order: string[] = [];
    const set = storage.set.bind(storage);
    storage.set = (k, v) => { order.push(`local ${k}`); return set(k, v); };
    const write = host.write.bind(host);
    host.write = (f, c) => { order.push(`host ${f}`); return write(f, c); };
    const meta = new RoguelikeMeta({ storage, host, deferCloudMerge: true });
    meta.recordRunStarted();
    meta.saveMidRun(runRecord() as never);
    await flush();
    expect(order).toEqual([`local ${META_KEY}`, `host ${META_FILE}`, `local ${RUN_SAVE_KEY}`, `host ${RUN_SAVE_FILE}`]);
    expect(host.files.get(META_FILE)).toBe(storage.data.get(META_KEY));
    expect(host.files.get(RUN_SAVE_FILE)).toBe(storage.data.get(RUN_SAVE_KEY));
    meta.clearSavedRun();
    await flush();
    expect(storage.data.has(RUN_SAVE_KEY)).toBe(false);
    expect(host.files.has(RUN_SAVE_FILE)).toBe(false);
  });

  it('clearing the run slot outside the host removes only the local key', () => {
    const storage = memoryStorage({ [RUN_SAVE_KEY]: JSON.stringify(runRecord()), other: 'x' });
    const meta = new RoguelikeMeta({ storage, host: null });
    meta.clearSavedRun();
    expect([...storage.data.keys()]).toEqual(['other']);
    expect(meta.savedRun).toBeNull();
  });

  it('records victories, acts, peaks and discoveries by their rules', () => {
    const meta = new RoguelikeMeta({ storage: memoryStorage(), host: null });
    meta.recordRunVictory('property_tycoon', 0, 'demo_3');
    expect(meta.deckHighestAscension).toEqual({ property_tycoon: 0 });
    expect(meta.highestAscensionUnlocked).toBe(1);
    meta.recordRunVictory('property_tycoon', 1, 'demo_3');
    expect(meta.highestAscensionUnlocked).toBe(2);
    meta.recordRunVictory('property_tycoon', 8, 'demo_3');
    expect(meta).toMatchObject({ highestAscensionUnlocked: 8, totalWins: 3, deckClears: { property_tycoon: 3 } });
    meta.recordActReached(9, 'dubai', true);
    meta.recordActReached(9, 'dubai', true);
    meta.recordActReached(3, 'x', false);
    expect(meta.bestEndlessAct).toBe(9);
    expect(meta.defeatedCities).toEqual(['dubai']);
    meta.recordPeakNetWorth(-50);
    meta.recordPeakNetWorth(1234.6);
    expect(meta.bestNetWorth).toBe(1235);
    meta.recordCardDiscovered('  cups_3 ');
    meta.recordCardDiscovered('cups_3');
    meta.recordCardDiscovered('  ');
    expect(meta.discoveredCards).toEqual(['cups_3']);
  });

  it('dust, Tree of Life and wonders follow their costs and prerequisites', () => {
    const meta = new RoguelikeMeta({ storage: memoryStorage(), host: null });
    expect(meta.upgradeSephirah(9)).toMatchObject({ ok: false, reason: 'locked' });
    expect(meta.upgradeSephirah(10)).toMatchObject({ ok: false, reason: 'dust', cost: 35 });
    expect(meta.grantArcanaDust(500.4, true)).toBe(500);
    expect(meta.lastRunDustEarned).toBe(500);
    expect(meta.upgradeSephirah(10)).toEqual({ ok: true, newRank: 1, cost: 35, reason: null });
    expect(meta.arcanaDust).toBe(465);
    expect(meta.upgradeSephirah(12)).toMatchObject({ ok: false, reason: 'locked' });
    meta.defeatedCities = Array.from({ length: 8 }, (_, i) => `c${i}`);
    expect(meta.buildWorldWonder(4, 2)).toMatchObject({ ok: true, cost: 99 });
    expect(meta.buildWorldWonder(4, 2)).toMatchObject({ ok: false, reason: 'built' });
    expect(meta.buildWorldWonder(5, 0).reason).toBe('invalid');
    expect(meta.buildWorldWonder(1, 5).reason).toBe('invalid');
    expect(meta.getWorldWonderBuiltArray(4)).toEqual([0, 0, 1, 0, 0]);
  });
});

describe('achievements', () => {
  beforeEach(() => { vi.useFakeTimers(); });
  afterEach(() => { vi.useRealTimers(); });

  it('unlocks once, reports to the host once, ignores foreign ids', async () => {
    const host = fakeHost();
    const sounds: string[] = [];
    const meta = new RoguelikeMeta({ storage: memoryStorage(), host, deferCloudMerge: true, playSound: (s) => sounds.push(s) });
    expect(meta.unlockAchievement('first_act_clear')).toBe(true);
    expect(meta.unlockAchievement('first_act_clear')).toBe(false);
    expect(meta.unlockAchievement('not_in_catalogue')).toBe(false);
    await vi.runAllTicks();
    expect(host.calls.filter((c) => c.startsWith('unlock'))).toEqual(['unlock first_act_clear']);
    expect(meta.unlockedAchievements).toEqual(['first_act_clear']);
    expect(JSON.parse(host.files.get(META_FILE)!).unlockedAchievements).toEqual(['first_act_clear']);
    expect(sounds).toEqual(['magic']);
  });

  it('a final world-tour win at ascension 8 unlocks in order and each unlock restarts the toast', () => {
    const meta = new RoguelikeMeta({ storage: memoryStorage(), host: null });
    meta.unlockAchievement('demo_clear');
    vi.advanceTimersByTime(3000);
    meta.recordRunVictory('wall_st_standard', 8, 'world_tour_8');
    expect(meta.unlockedAchievements).toEqual(['demo_clear', 'world_tour_clear', 'ascension_victor', 'ascension_8_clear']);
    expect(meta.recentAchievementToast?.id).toBe('ascension_8_clear');
    vi.advanceTimersByTime(3599);
    expect(meta.recentAchievementToast?.id).toBe('ascension_8_clear');
    vi.advanceTimersByTime(1);
    expect(meta.recentAchievementToast).toBeNull();
  });

  it('tests collection thresholds only when something new is added', () => {
    const relics = Array.from({ length: 25 }, (_, i) => `r${i}`);
    const storage = memoryStorage({ [META_KEY]: JSON.stringify({ discoveredRelics: relics }) });
    const meta = new RoguelikeMeta({ storage, host: null });
    meta.recordRelicDiscovered('r0');
    expect(meta.hasAchievement('relic_collector_25')).toBe(false);
    meta.recordRelicDiscovered('r25');
    expect(meta.hasAchievement('relic_collector_25')).toBe(true);
  });

  it.each([
    ['deck clears', (m: RoguelikeMeta) => {
      for (const d of ['wall_st_standard', 'property_tycoon', 'paparazzi_bandit']) m.recordRunVictory(d, 0, 'demo_3');
      expect(m.hasAchievement('all_decks_hero')).toBe(false);
      m.recordRunVictory('arcana_minimalist', 0, 'demo_3');
    }, ['all_decks_hero']],
    ['peak net worth', (m: RoguelikeMeta) => m.recordPeakNetWorth(10_000_000), ['millionaire_run', 'ten_million_run']],
    ['endless acts', (m: RoguelikeMeta) => m.recordActReached(12, 't', false), ['endless_act_10', 'endless_act_12']],
    ['tree', (m: RoguelikeMeta) => {
      m.grantArcanaDust(10_000);
      for (const n of [10, 9, 6, 2, 1]) m.upgradeSephirah(n);
    }, ['tree_first_awakening', 'tree_keter_crown']],
    ['wonder era', (m: RoguelikeMeta) => {
      m.grantArcanaDust(10_000);
      for (let i = 0; i < 5; i++) m.buildWorldWonder(1, i);
    }, ['wonder_era_ascended']],
  ])('%s', (_name, act, expected) => {
    const meta = new RoguelikeMeta({ storage: memoryStorage(), host: null });
    act(meta);
    for (const id of expected) expect(meta.hasAchievement(id)).toBe(true);
  });
});
