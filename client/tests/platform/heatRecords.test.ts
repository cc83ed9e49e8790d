import { describe, expect, it } from 'vitest';
import { HEAT_RECORDS_FILE, HEAT_RECORDS_KEY, HeatRecords, readHeatRecords } from '../../platform/meta/heatRecords';
import { META_KEY } from '../../platform/meta/metaRecord';
import { RoguelikeMeta } from '../../platform/meta/RoguelikeMeta';
import { fakeHost, memoryStorage } from './support';

describe('heat records', () => {
  it('sit beside the meta record: an old meta record loads and writes back unchanged, with no heat records', () => {
    const old = { deckClears: { wall_st_standard: 2 }, deckHighestAscension: { wall_st_standard: 3 }, arcanaDust: 40 };
    const storage = memoryStorage({ [META_KEY]: JSON.stringify(old) });
    const meta = new RoguelikeMeta({ storage, host: null });
    const heat = new HeatRecords(storage);
    expect(meta.deckHighestAscension).toEqual({ wall_st_standard: 3 });
    expect(heat.highestHeatWon('wall_st_standard')).toBe(0);
    const metaBefore = storage.data.get(META_KEY);
    heat.recordHeatVictory('wall_st_standard', 7);
    expect(storage.data.get(META_KEY)).toBe(metaBefore);
    expect(JSON.parse(storage.data.get(HEAT_RECORDS_KEY)!)).toEqual({ deckHighestHeat: { wall_st_standard: 7 }, dailyAttempts: [] });
  });

  it('keeps the highest heat per deck and counts one daily attempt per day', () => {
    const heat = new HeatRecords(memoryStorage());
    heat.recordHeatVictory('a', 5);
    heat.recordHeatVictory('a', 3);
    heat.recordHeatVictory('b', 2);
    expect(heat.deckHighestHeat).toEqual({ a: 5, b: 2 });
    expect(heat.recordDailyAttempt('2026-12-18')).toBe(true);
    expect(heat.recordDailyAttempt('2026-12-18')).toBe(false);
    expect(heat.recordDailyAttempt('18.12.2026')).toBe(false);
    expect(heat.dailyAttempted('2026-12-18')).toBe(true);
    expect(heat.dailyAttempted('2026-12-19')).toBe(false);
  });

  it('reads malformed parts as empty and merges the host copy (higher heat, every day)', async () => {
    expect(readHeatRecords({ deckHighestHeat: { a: 'x', b: -1, c: 4.6 }, dailyAttempts: ['2026-1-1', 3, '2026-12-01'] }))
      .toEqual({ deckHighestHeat: { c: 4 }, dailyAttempts: ['2026-12-01'] });
    const host = fakeHost({ [HEAT_RECORDS_FILE]: JSON.stringify({ deckHighestHeat: { a: 9, b: 1 }, dailyAttempts: ['2026-12-17'] }) });
    const storage = memoryStorage({ [HEAT_RECORDS_KEY]: JSON.stringify({ deckHighestHeat: { b: 4 }, dailyAttempts: ['2026-12-18'] }) });
    const heat = new HeatRecords(storage, host);
    await heat.mergeFromHost();
    expect(heat.data()).toEqual({ deckHighestHeat: { a: 9, b: 4 }, dailyAttempts: ['2026-12-17', '2026-12-18'] });
    expect(JSON.parse(storage.data.get(HEAT_RECORDS_KEY)!)).toEqual(heat.data());
  });
});
