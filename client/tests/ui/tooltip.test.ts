import { describe, expect, it } from 'vitest';
import { tipPosition } from '../../ui/hud/tooltip';

const rect = (left: number, top: number, width: number, height: number) =>
  ({ left, top, width, height, right: left + width, bottom: top + height, x: left, y: top, toJSON: () => ({}) }) as DOMRect;

describe('tooltip placement', () => {
  const view = { width: 960, height: 600 };
  const size = { width: 300, height: 80 };
  it.each([
    ['below a chip in the upper half, centred', rect(400, 20, 40, 30), { left: 270, top: 58 }],
    ['above a chip in the lower half', rect(400, 540, 40, 30), { left: 270, top: 452 }],
    ['kept inside the left edge', rect(0, 20, 30, 30), { left: 8, top: 58 }],
    ['kept inside the right edge', rect(940, 20, 20, 30), { left: 652, top: 58 }],
  ])('%s', (_name, target, want) => {
    expect(tipPosition(target, size, view)).toEqual(want);
  });
  it('never leaves the window even when the bubble is wider than it', () => {
    expect(tipPosition(rect(100, 100, 10, 10), { width: 2000, height: 80 }, view).left).toBe(8);
  });
});
