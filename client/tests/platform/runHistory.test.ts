import { describe, expect, it } from 'vitest';
import { HISTORY_FILE, HISTORY_KEY, RunHistory, type RunHistoryEntry } from '../../platform/history/RunHistory';
import { RoguelikeMeta } from '../../platform/meta/RoguelikeMeta';
import { createRunMetaPort, createRunSlot } from '../../platform/meta/runMetaPort';
import { RUN_SAVE_FILE, RUN_SAVE_KEY } from '../../platform/meta/runSave';
import { fakeHost, memoryStorage, runRecord } from './support';

const entry = (date: number, extra: Partial<RunHistoryEntry> = {}): RunHistoryEntry => ({
  seed: `s${date}`, deckId: 'wall_st_standard', campaignMode: 'world_tour_8', ascensionLevel: 0, actsCleared: 1,
  won: false, peakNetWorth: 1500, dust: 42, relics: [], date, ...extra,
});

describe('run history', () => {
  it('skips malformed stored entries and keeps the newest 100', () => {
    const stored = [entry(1), { date: 'x' }, null, entry(2, { relics: 'no' as never }), entry(3)];
    const history = new RunHistory(memoryStorage({ [HISTORY_KEY]: JSON.stringify(stored) }));
    expect(history.entries.map((e) => e.date)).toEqual([1, 3]);
    for (let d = 4; d < 104; d++) history.append(entry(d));
    expect(history.entries).toHaveLength(100);
    expect(history.entries[0]!.date).toBe(4);
  });

  it('keeps the run file of the newest ten runs only', () => {
    const history = new RunHistory(memoryStorage({}));
    for (let d = 1; d <= 12; d++) history.append(entry(d, { replay: { format: 'velmora-run', d } }));
    expect(history.entries.map((e) => !!e.replay)).toEqual([false, false, ...Array(10).fill(true)]);
    expect('replay' in history.entries[0]!).toBe(false);
  });

  it('a corrupt stored history reads as empty', () => {
    expect(new RunHistory(memoryStorage({ [HISTORY_KEY]: '[{"date":' })).entries).toEqual([]);
  });

  it('mirrors to the host and merges the host copy back by date without repeats', async () => {
    const host = fakeHost({ [HISTORY_FILE]: JSON.stringify([entry(5), entry(1), { broken: true }]) });
    const storage = memoryStorage({ [HISTORY_KEY]: JSON.stringify([entry(1), entry(3)]) });
    const history = new RunHistory(storage, host);
    await history.cloudMerged;
    expect(history.entries.map((e) => e.date)).toEqual([1, 3, 5]);
    history.append(entry(9));
    expect(JSON.parse(host.files.get(HISTORY_FILE)!)).toEqual(JSON.parse(storage.data.get(HISTORY_KEY)!));
  });
});

describe('run slot and meta port', () => {
  it('appends a finished run with its figures and clears the slot', () => {
    const storage = memoryStorage({ [RUN_SAVE_KEY]: JSON.stringify(runRecord()) });
    const meta = new RoguelikeMeta({ storage, host: null });
    const history = new RunHistory(storage);
    const run = {
      phase: 'run_victory', starterDeckId: 'property_tycoon', campaignMode: 'demo_3', ascensionLevel: 2, actIndex: 2,
      peakNetWorth: 98765.4, lastRunDustAwarded: 310, relics: ['lucky_coin'], seed: '77',
    };
    const slot = createRunSlot(meta, { run: () => run, history, now: () => 1234 });
    slot.clear();
    expect(meta.savedRun).toBeNull();
    expect(history.entries).toEqual([{
      seed: '77', deckId: 'property_tycoon', campaignMode: 'demo_3', ascensionLevel: 2, actsCleared: 3, won: true,
      peakNetWorth: 98765, dust: 310, relics: ['lucky_coin'], date: 1234,
    }]);
    slot.clear();
    run.phase = 'playing';
    slot.clear();
    expect(history.entries).toHaveLength(1);
  });

  it('gives a daily run its own row with the day and its heat, and reads it back from storage', () => {
    const storage = memoryStorage();
    const history = new RunHistory(storage);
    const run = {
      phase: 'run_defeat', starterDeckId: 'wall_st_standard', campaignMode: 'demo_3', ascensionLevel: 0, actIndex: 1,
      peakNetWorth: 5000, lastRunDustAwarded: 80, relics: [], seed: 'DAY', heat: 5, heatModifiers: ['short_acts', 'dear_shop'],
      dailyDate: '2026-12-18',
    };
    createRunSlot(new RoguelikeMeta({ storage, host: null }), { run: () => run, history, now: () => 99 }).clear();
    expect(history.entries[0]).toMatchObject({ daily: '2026-12-18', heat: 5, heatModifiers: ['short_acts', 'dear_shop'], actsCleared: 1 });
    expect(new RunHistory(storage).entries).toEqual(history.entries);
  });

  it('keeps an earlier session\'s save through the fresh deal\'s first act launch only', async () => {
    const storage = memoryStorage({ [RUN_SAVE_KEY]: JSON.stringify(runRecord({ actIndex: 5 })) });
    const meta = new RoguelikeMeta({ storage, host: null });
    const slot = createRunSlot(meta);
    slot.protectSavedRun();
    slot.save(runRecord({ actIndex: 0 }));
    expect(meta.savedRun?.actIndex).toBe(5);
    slot.save(runRecord({ actIndex: 0, inBlackMarket: true }));
    expect(meta.savedRun?.inBlackMarket).toBe(true);
  });

  it('with local storage empty, the fresh deal waits for the host copy and yields to its run', async () => {
    for (const [hostFiles, expectedAct] of [[{ [RUN_SAVE_FILE]: JSON.stringify(runRecord({ actIndex: 6 })) }, 6], [{}, 0]] as const) {
      const host = fakeHost(hostFiles);
      const meta = new RoguelikeMeta({ storage: memoryStorage(), host });
      const slot = createRunSlot(meta);
      slot.protectSavedRun();
      slot.save(runRecord({ actIndex: 0 }));
      await meta.cloudMerged;
      await Promise.resolve();
      expect(meta.savedRun?.actIndex).toBe(expectedAct);
    }
  });

  it('cleared acts land in the defeated cities by board id; bonuses follow the ranks', () => {
    const meta = new RoguelikeMeta({ storage: memoryStorage(), host: null });
    const port = createRunMetaPort(meta);
    port.recordActCleared(1, 'Wall St. Loop');
    expect(meta.defeatedCities).toEqual(['lower-manhattan']);
    meta.treeOfLifeRanks = { 1: 1 };
    expect(port.metaBonuses().maxRelicSlots).toBe(6);
  });
});
