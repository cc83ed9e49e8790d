import { describe, expect, it, vi } from 'vitest';
import { isTypingTarget, keyToAction } from '../../ui/input/bindings';
import { heldActions, PadRepeater, startGamepadPoller } from '../../ui/input/gamepad';

describe('keyboard table', () => {
  it.each([
    [' ', 'confirm'], ['Enter', 'confirm'], ['3', 'number_3'], ['8', null], ['r', 'reverse'], ['R', 'reverse'],
    ['[', 'nudge_minus'], ['-', 'nudge_minus'], [']', 'nudge_plus'], ['+', 'nudge_plus'], ['=', 'nudge_plus'],
    ['x', 'discard'], ['f', 'toggle_speed'], ['d', 'deck_viewer'], ['t', 'thought_cabinet'], ['l', 'lexical_twist'],
    ['F11', 'fullscreen'], ['Escape', 'escape'], ['q', null],
  ])('%j → %s', (key, action) => {
    expect(keyToAction(key)).toBe(action);
  });

  it('ignores keys typed into fields', () => {
    expect(isTypingTarget({ tagName: 'INPUT' } as unknown as EventTarget)).toBe(true);
    expect(isTypingTarget({ tagName: 'DIV', isContentEditable: true } as unknown as EventTarget)).toBe(true);
    expect(isTypingTarget({ tagName: 'BUTTON' } as unknown as EventTarget)).toBe(false);
  });
});

const pad = (pressed: number[] = [], axes: number[] = [0, 0], values: Record<number, number> = {}) => ({
  buttons: Array.from({ length: 16 }, (_, i) => ({ pressed: pressed.includes(i), value: values[i] ?? (pressed.includes(i) ? 1 : 0) })),
  axes,
});

describe('gamepad', () => {
  it('maps buttons, the trigger threshold and the stick dead zone', () => {
    expect([...heldActions(pad([0, 3]))].sort()).toEqual(['confirm', 'flip_reverse']);
    expect(heldActions(pad([], [0, 0], { 7: 0.45 })).has('cashout_shop')).toBe(true);
    expect(heldActions(pad([], [0, 0], { 7: 0.4 })).has('cashout_shop')).toBe(false);
    expect(heldActions(pad([], [0, 0], { 0: 0.5 })).has('confirm')).toBe(true);
    expect([...heldActions(pad([], [-0.6, 0.5]))]).toEqual(['left']);
  });

  it('fires a press once, repeats a held direction after 320 ms and then every 135 ms, and stops on release', () => {
    const rep = new PadRepeater();
    const at = (held: string[], t: number) => rep.step(new Set(held) as never, t);
    expect(at(['confirm', 'right'], 0)).toEqual(['confirm', 'right']);
    expect(at(['confirm', 'right'], 300)).toEqual([]);
    expect(at(['confirm', 'right'], 320)).toEqual(['right']);
    expect(at(['confirm', 'right'], 400)).toEqual([]);
    expect(at(['confirm', 'right'], 455)).toEqual(['right']);
    expect(at([], 500)).toEqual([]);
    expect(at(['right'], 510)).toEqual(['right']);
  });

  it('polls frames only while a pad is connected, from its connection on', () => {
    const frames: FrameRequestCallback[] = [];
    const listeners = new Map<string, () => void>();
    let pads: unknown[] = [];
    vi.stubGlobal('navigator', { getGamepads: () => pads });
    vi.stubGlobal('window', { addEventListener: (n: string, f: () => void) => listeners.set(n, f), removeEventListener: (n: string) => listeners.delete(n) });
    vi.stubGlobal('requestAnimationFrame', (f: FrameRequestCallback) => frames.push(f));
    vi.stubGlobal('cancelAnimationFrame', () => undefined);
    try {
      const seen: string[] = [];
      const stop = startGamepadPoller((a) => seen.push(a));
      expect(frames).toHaveLength(0);
      pads = [{ connected: true, ...pad([0]) }];
      listeners.get('gamepadconnected')!();
      frames.shift()!(0);
      expect(seen).toEqual(['confirm']);
      pads = [];
      frames.shift()!(16);
      expect(frames).toHaveLength(0);
      stop();
      expect(listeners.size).toBe(0);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});
