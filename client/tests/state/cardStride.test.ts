import { describe, expect, it } from 'vitest';
import { cardStride } from '../../core/state/cardStride';
import type { CardAction } from '../../core/state/gameData';
import { bannerSteps } from '../../ui/board3d/banner';

describe('a card\'s stride', () => {
  it.each([
    ['a walk', [{ type: 'Walk', value: 3 }], { steps: 3, backwards: false, random: false }, '+3'],
    ['a jump after a non-moving effect', [{ type: 'GrantMoney', value: 50 }, { type: 'Jump', value: 7 }], { steps: 7, backwards: false, random: false }, '+7'],
    ['a negative walk goes back', [{ type: 'Walk', value: -2 }], { steps: 2, backwards: true, random: false }, '-2'],
    ['backwards', [{ type: 'Backwards', value: 4 }], { steps: 4, backwards: true, random: false }, '-4'],
    ['a random walk names its range', [{ type: 'WalkRandom', min: 2, max: 5 }], { steps: 5, random: true, min: 2, max: 5 }, '+2-5'],
  ] as const)('%s', (_name, effects, stride, banner) => {
    expect(cardStride(effects as unknown as CardAction[])).toMatchObject(stride);
    expect(bannerSteps(effects as unknown as CardAction[])).toBe(banner);
  });

  it('is null for a card that does not move the token', () => {
    expect(cardStride([{ type: 'FlyToJail' }])).toBeNull();
    expect(cardStride(undefined)).toBeNull();
  });
});
