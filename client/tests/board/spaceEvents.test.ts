import { describe, expect, it } from 'vitest';
import famousLandmarks from '@engine-data/famous_landmarks.json';
import {
  COMMON_SPACE_EVENTS,
  getSpaceEventForSpace,
  hashSpaceId,
  isFamousGiantLandmarkName,
  normalizeLandmarkName,
} from '../../core/board';

describe('landmark name keys', () => {
  // The cases live in the shared data file so the engine checks the same ones.
  it.each(famousLandmarks.normalisationCases.map((c) => [c.input, c.key]))('%j → %j', (input, key) => {
    expect(normalizeLandmarkName(input)).toBe(key);
  });

  it.each([
    ['Sacré-Cœur', true],
    ['SacreCoeur', true],
    ['Covent Garden', true],
    ['Charging Bull (Bowling Green)', true],
    ['Wall St. Lot #1', false],
    ['Corner Deli', false],
    ['', false],
  ] as const)('famous: %j → %s', (name, expected) => {
    expect(isFamousGiantLandmarkName(name)).toBe(expected);
  });
});

describe('getSpaceEventForSpace', () => {
  it('hashes ids as signed 32-bit string hashes', () => {
    expect(hashSpaceId('')).toBe(0);
    expect(hashSpaceId('n1')).toBe(110 * 31 + 49);
    expect(hashSpaceId('hello')).toBe(99162322);
    expect(hashSpaceId('Hello World')).toBe(862545276); // wraps to -862545276
  });

  it('gives ids whose hashes lie 12 apart the same common event, ranked reduced and casual prefixed', () => {
    expect(hashSpaceId('n=') - hashSpaceId('n1')).toBe(12);
    const a = getSpaceEventForSpace('n1', 'Broadway Lot #2', false);
    expect(getSpaceEventForSpace('n=', 'other', false)).toEqual(a);
    const row = COMMON_SPACE_EVENTS[3459 % 12]!;
    expect(a).toEqual({
      rankedMode: { title: row.title, description: row.description, rewardMoney: row.rewardMoney },
      casualMode: { title: `[派对] ${row.title}`, description: row.description, rewardMoney: row.rewardMoney, effects: [] },
    });
  });

  it('gives a named landmark its own story with a raid on the richest rival in casual play', () => {
    const e = getSpaceEventForSpace('n9', 'Statue of Liberty', true);
    expect(e.rankedMode).toEqual({ title: '渡轮上的黄牛', description: expect.any(String), rewardMoney: 600 });
    expect(e.casualMode).toEqual({
      title: '[派对] 渡轮上的黄牛',
      description: `${e.rankedMode.description} 同时你洗劫了最有钱的玩家！`,
      rewardMoney: 600,
      effects: [{ type: 'SwapWealth', target: 'RichestOpponent' }],
    });
    // A named landmark that is no giant takes a common event.
    expect(getSpaceEventForSpace('n9', 'Statue of Liberty', false).rankedMode.rewardMoney).not.toBe(600);
  });

  it.each([
    ['', -200],
    ['c', -101],
    ['n1', -200 + 59],
    ['Hello World', -200 + 76],
  ])('the landmark template never pays: id %j → %i', (id, reward) => {
    const e = getSpaceEventForSpace(id, 'Tokyo $& Tower {name}', true);
    expect(e.rankedMode.rewardMoney).toBe(reward);
    expect(e.casualMode!.rewardMoney).toBe(reward);
    expect(e.rankedMode.title).toBe('Tokyo $& Tower {name} 游客陷阱');
    expect(e.rankedMode.description).toContain('在 Tokyo $& Tower {name} 拍照打卡时');
    expect(e.casualMode!.title).toBe('[派对] Tokyo $& Tower {name} 游客陷阱');
    expect(e.casualMode!.description).toBe(`${e.rankedMode.description} 并且发生了大混乱！`);
    expect(e.casualMode!.effects).toEqual([{ type: 'JumpRandom', min: -3, max: 3 }]);
  });

  it('returns fresh records on every call', () => {
    const a = getSpaceEventForSpace('n2', 'Times Square', true);
    const b = getSpaceEventForSpace('n2', 'Times Square', true);
    expect(a).toEqual(b);
    expect(a.casualMode!.effects).not.toBe(b.casualMode!.effects);
  });
});
