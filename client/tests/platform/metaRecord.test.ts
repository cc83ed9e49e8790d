import { describe, expect, it } from 'vitest';
import { loadMetaRecord, mergeMetaRecords, serialiseMetaRecord, META_MEMBERS } from '../../platform/meta/metaRecord';

const zeros = [0, 0, 0, 0, 0];

describe('meta record load rules', () => {
  it.each([
    ['ascension above the last level', { highestAscensionUnlocked: 20 }, 'highestAscensionUnlocked', 8],
    ['ascension below the first', { highestAscensionUnlocked: 0 }, 'highestAscensionUnlocked', 1],
    ['tree ranks capped, foreign and empty ids dropped', { treeOfLifeRanks: { 1: 5, 8: 2.7, 11: 3, 2: 0, 3: 'x' } },
      'treeOfLifeRanks', { 1: 2, 8: 2 }],
    ['wonders rebuilt with all eras', { worldWonders: { 2: [1, 0, 2], 3: 'no' } }, 'worldWonders',
      { 1: zeros, 2: [1, 0, 1, 0, 0], 3: zeros, 4: zeros }],
    ['duplicate achievements removed', { unlockedAchievements: ['a', 'b', 'a', 7] }, 'unlockedAchievements', ['a', 'b']],
    ['negative best net worth', { bestNetWorth: -5 }, 'bestNetWorth', 0],
    ['dust floored, not below 0', { arcanaDust: -3.5 }, 'arcanaDust', 0],
    ['lifetime dust at least the held dust', { arcanaDust: 90.8, totalArcanaDustEarned: 10 }, 'totalArcanaDustEarned', 90],
  ])('%s', (_name, stored, member, expected) => {
    expect(loadMetaRecord(stored)[member as keyof ReturnType<typeof loadMetaRecord>]).toEqual(expected);
  });

  it('keeps the defaults for anything that is not an object', () => {
    for (const value of [null, 'text', [1, 2], 42]) expect(loadMetaRecord(value)).toEqual(loadMetaRecord({}));
  });

  it('writes every member in the fixed order and reads back the same record', () => {
    const record = loadMetaRecord({ arcanaDust: 12, deckClears: { property_tycoon: 2 }, worldWonders: { 1: [1] } });
    const text = serialiseMetaRecord(record);
    expect(Object.keys(JSON.parse(text))).toEqual(META_MEMBERS);
    expect(loadMetaRecord(JSON.parse(text))).toEqual(record);
  });
});

describe('merging the host copy', () => {
  const local = loadMetaRecord({
    unlockedAchievements: ['first_act_clear', 'boss_bankrupt'], highestAscensionUnlocked: 3, arcanaDust: 120,
    totalArcanaDustEarned: 400, deckClears: { wall_st_standard: 2 }, deckHighestAscension: { wall_st_standard: 2 },
    treeOfLifeRanks: { 10: 1 }, worldWonders: { 1: [1, 0, 0, 0, 0] }, totalRuns: 9,
  });

  it('takes unions (local first) and maxima, and keeps the local deck ascension', () => {
    const merged = mergeMetaRecords(local, {
      unlockedAchievements: ['speed_runner', 'first_act_clear'], highestAscensionUnlocked: 12, arcanaDust: 80,
      totalArcanaDustEarned: 500.9, deckClears: { wall_st_standard: 1, property_tycoon: 1 },
      deckHighestAscension: { wall_st_standard: 7 }, treeOfLifeRanks: { 10: 3, 9: 9, 12: 1 },
      worldWonders: { 1: [0, 1], 4: [1, 1, 1, 1, 1] }, totalRuns: 4,
    });
    expect(merged.unlockedAchievements).toEqual(['first_act_clear', 'boss_bankrupt', 'speed_runner']);
    expect(merged.highestAscensionUnlocked).toBe(8);
    expect(merged.arcanaDust).toBe(120);
    expect(merged.totalArcanaDustEarned).toBe(500);
    expect(merged.deckClears).toEqual({ wall_st_standard: 2, property_tycoon: 1 });
    expect(merged.deckHighestAscension).toEqual({ wall_st_standard: 2 });
    expect(merged.treeOfLifeRanks).toEqual({ 10: 3, 9: 3 });
    expect(merged.worldWonders).toEqual({ 1: [1, 1, 0, 0, 0], 2: zeros, 3: zeros, 4: [1, 1, 1, 1, 1] });
    expect(merged.totalRuns).toBe(9);
  });

  it('host dust above the local dust wins; a missing host ascension counts as 1', () => {
    const merged = mergeMetaRecords(local, { arcanaDust: 200 });
    expect(merged.arcanaDust).toBe(200);
    expect(merged.highestAscensionUnlocked).toBe(3);
  });
});
