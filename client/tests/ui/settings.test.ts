// The player's settings record: what a stored text turns into, and what the document gets from it.
import { describe, expect, it } from 'vitest';
import { guardStorage } from '../../platform/storage/guardedStorage';
import { applySettingsToDocument, defaultSettings, delayScaleFor, operatorMode, parseSettings, shakeAllowed } from '../../ui/settings/settings';

describe('settings', () => {
  const base = defaultSettings(false);

  it.each([
    ['nothing stored', null, base],
    ['broken JSON', '{"reducedMotion": tr', base],
    ['not an object', '42', base],
    ['a full record', JSON.stringify({ reducedMotion: true, screenShake: false, textScale: 130, suitMarks: true, animSpeed: 2, liteBoard: true, hideLandmarks: true, isDevMode: true }),
      { reducedMotion: true, screenShake: false, textScale: 130, suitMarks: true, animSpeed: 2, liteBoard: true, hideLandmarks: true, isDevMode: true }],
    ['values outside the choices', JSON.stringify({ textScale: 120, animSpeed: 3, suitMarks: 'yes' }), base],
  ])('%s', (_name, raw, expected) => {
    expect(parseSettings(raw, base)).toEqual(expected);
  });

  it('the system asking for reduced motion turns it on by default', () => {
    expect(defaultSettings(true).reducedMotion).toBe(true);
    expect(parseSettings(null, defaultSettings(true)).reducedMotion).toBe(true);
  });

  it('the lite board is the default only where the desktop host reports software GL; a stored choice wins', () => {
    const g = globalThis as { __VELMORA_SOFTWARE_GL__?: unknown };
    expect(defaultSettings(false).liteBoard).toBe(false);
    g.__VELMORA_SOFTWARE_GL__ = true;
    try {
      expect(defaultSettings(false).liteBoard).toBe(true);
      expect(parseSettings('{"liteBoard":false}', defaultSettings(false)).liteBoard).toBe(false);
    } finally {
      delete g.__VELMORA_SOFTWARE_GL__;
    }
  });

  it('shake needs its switch and no reduced motion; waits follow the speed and shorten with reduced motion', () => {
    expect(shakeAllowed({ ...base, screenShake: true })).toBe(true);
    expect(shakeAllowed({ ...base, screenShake: false })).toBe(false);
    expect(shakeAllowed({ ...base, reducedMotion: true })).toBe(false);
    expect(delayScaleFor({ ...base, animSpeed: 2 })).toBe(0.5);
    expect(delayScaleFor({ ...base, animSpeed: 1, reducedMotion: true })).toBe(0.5);
  });

  it('puts classes and variables on the document root', () => {
    const classes = new Set<string>();
    const vars: Record<string, string> = {};
    const root = {
      classList: { toggle: (c: string, on: boolean) => (on ? classes.add(c) : classes.delete(c)) },
      style: { setProperty: (k: string, v: string) => { vars[k] = v; } },
    } as unknown as HTMLElement;
    applySettingsToDocument({ ...base, reducedMotion: true, suitMarks: true, textScale: 115, animSpeed: 1.5 }, root);
    expect([...classes].sort()).toEqual(['reduced-motion', 'suit-marks']);
    expect(vars).toEqual({ '--text-scale': '1.15', '--anim-speed': '1.5' });
  });

  it.each([
    ['no flag', {}, false],
    ['operator flag', { velmora_operator_mode: '1' }, true],
    ['admin flag', { velmora_admin: '1' }, true],
    ['a flag not set to 1', { velmora_operator_mode: 'true' }, false],
  ])('operator mode: %s', (_name, stored, expected) => {
    const storage = { getItem: (k: string) => (stored as Record<string, string>)[k] ?? null, setItem() {}, removeItem() {} };
    expect(operatorMode(guardStorage(() => storage))).toBe(expected);
  });

  it('operator mode is off when the storage throws', () => {
    const denied = { getItem: () => { throw new Error('denied'); }, setItem() {}, removeItem() {} };
    expect(operatorMode(guardStorage(() => denied))).toBe(false);
  });
});
