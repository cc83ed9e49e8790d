// The effects store's bounds and placement rules.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { settings } from '../../ui/settings/settings';
import { placeFloatingText, resolveColour, vfxId, vfxStore } from '../../ui/vfx/vfxStore';

beforeEach(() => {
  vi.useFakeTimers();
  Object.assign(settings, { reducedMotion: false, screenShake: true, animSpeed: 1 });
  vfxStore.clearAll();
});
afterEach(() => {
  vfxStore.clearAll();
  vi.useRealTimers();
});

describe('particles', () => {
  it('a waterfall of 30 over 40 live particles drops the oldest and never holds more than 60', () => {
    for (let i = 0; i < 40; i++) vfxStore.spawnParticle('coin', 100, 100, 500, 500);
    const [oldest, next] = vfxStore.particles.map((p) => p.id);
    vfxStore.spawnWaterfall('coin', 30);
    vi.advanceTimersByTime(600); // 21 of the 30 have started; the first 40 all still fly
    expect(vfxStore.particles).toHaveLength(60);
    expect(vfxStore.particles[0]!.id).toBe(next);
    expect(vfxStore.particles.some((p) => p.id === oldest)).toBe(false);
    let peak = 0;
    for (let t = 600; t < 900; t += 10) {
      vi.advanceTimersByTime(10);
      peak = Math.max(peak, vfxStore.particles.length);
    }
    expect(peak).toBe(60);
    vi.advanceTimersByTime(3000);
    expect(vfxStore.particles).toHaveLength(0);
  });

  it('a particle starts within 20 px of its origin, lives 800–1200 ms and calls back when it ends', () => {
    const done = vi.fn();
    vfxStore.spawnParticle('gem', 300, 200, 10, 10, 0, done);
    const [p] = vfxStore.particles;
    expect(Math.abs(p!.x - 300)).toBeLessThanOrEqual(20);
    expect(Math.abs(p!.y - 200)).toBeLessThanOrEqual(20);
    expect(p!.duration).toBeGreaterThanOrEqual(800);
    expect(p!.duration).toBeLessThanOrEqual(1200);
    vi.advanceTimersByTime(1200);
    expect(done).toHaveBeenCalledTimes(1);
    expect(vfxStore.particles).toHaveLength(0);
  });

  it('a burst staggers its particles by 50 ms', () => {
    vfxStore.spawnBurst('star', 0, 0, 1, 1, 4);
    expect(vfxStore.particles).toHaveLength(1);
    vi.advanceTimersByTime(100);
    expect(vfxStore.particles).toHaveLength(3);
    vi.advanceTimersByTime(50);
    expect(vfxStore.particles).toHaveLength(4);
  });
});

describe('floating texts', () => {
  it('three texts at one point stack at 0, −36 and +36 px', () => {
    const shown: { x: number; y: number }[] = [];
    for (let i = 0; i < 3; i++) shown.push(placeFloatingText(640, 400, shown, 1280, 800));
    expect(shown.map((p) => p.y - 400)).toEqual([0, -36, 36]);
    expect(new Set(shown.map((p) => p.x))).toEqual(new Set([640]));
  });

  it.each([
    // x, y, width, height → clamped point
    [0, 0, 1280, 800, 230.4, 76],
    [1280, 800, 1280, 800, 1049.6, 670],
    [10, 10, 300, 500, 72, 76],
  ])('(%d, %d) on %dx%d is clamped into the screen', (x, y, w, h, ex, ey) => {
    const p = placeFloatingText(x, y, [], w, h);
    expect(p.x).toBeCloseTo(ex);
    expect(p.y).toBeCloseTo(ey);
  });

  it('keeps at most 24 texts, dropping the oldest, and each leaves after 1500 ms', () => {
    for (let i = 0; i < 30; i++) vfxStore.spawnFloatingText(`t${i}`, 'green', 100 + i * 200, 300);
    expect(vfxStore.floatingTexts).toHaveLength(24);
    expect(vfxStore.floatingTexts[0]!.text).toBe('t6');
    vi.advanceTimersByTime(1500);
    expect(vfxStore.floatingTexts).toHaveLength(0);
  });

  it.each([
    ['#123456', '#123456'], ['rgb(1,2,3)', 'rgb(1,2,3)'], ['var(--gold-300)', 'var(--gold-300)'], ['', '#fbbf24'],
    ['amber', '#fbbf24'], ['text-emerald-400', '#34d399'], ['cyan', '#38bdf8'], ['Pink', '#fb7185'], ['indigo', '#c084fc'],
    ['white', 'white'],
  ])('colour %j → %s', (input, out) => {
    expect(resolveColour(input)).toBe(out);
  });
});

describe('headline, stamp and shake', () => {
  it('a second headline replaces the first and restarts the timer', () => {
    const flashes = vfxStore.paparazziFlashSeq;
    vfxStore.spawnTabloidHeadline({ headline: 'one' });
    vi.advanceTimersByTime(1500);
    vfxStore.spawnTabloidHeadline({ headline: 'two', cameraFlash: true });
    expect(vfxStore.activeTabloid?.headline).toBe('two');
    expect(vfxStore.paparazziFlashSeq).toBe(flashes + 1);
    vi.advanceTimersByTime(1500);
    expect(vfxStore.activeTabloid?.headline).toBe('two');
    vi.advanceTimersByTime(300);
    expect(vfxStore.activeTabloid).toBeNull();
  });

  it('a headline with an action stays 3600 ms; its button dismisses, then acts', () => {
    const onCta = vi.fn(() => expect(vfxStore.activeTabloid).toBeNull());
    vfxStore.spawnTabloidHeadline({ headline: 'deal', ctaLabel: 'Go', onCta });
    vi.advanceTimersByTime(3500);
    expect(vfxStore.activeTabloid).not.toBeNull();
    vfxStore.runTabloidCta();
    expect(onCta).toHaveBeenCalledOnce();
  });

  it('a stamp shakes lightly by default, not at all with shake false, and lasts at least 850 ms', () => {
    const before = vfxStore.screenShakeSeq;
    vfxStore.spawnImpactStamp({ value: 'x' });
    expect(vfxStore.screenShakeSeq).toBe(before + 1);
    expect(vfxStore.screenShakeIntensity).toBe('light');
    vfxStore.spawnImpactStamp({ value: 'y', shake: false, durationMs: 100, tone: 'rose' });
    expect(vfxStore.screenShakeSeq).toBe(before + 1);
    expect(vfxStore.activeImpactStamp).toMatchObject({ value: 'y', tone: 'rose' });
    vi.advanceTimersByTime(849);
    expect(vfxStore.activeImpactStamp).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(vfxStore.activeImpactStamp).toBeNull();
  });

  it('the player settings switch shake off', () => {
    const before = vfxStore.screenShakeSeq;
    settings.screenShake = false;
    vfxStore.triggerScreenShake('heavy');
    settings.screenShake = true;
    settings.reducedMotion = true;
    vfxStore.triggerScreenShake('heavy');
    expect(vfxStore.screenShakeSeq).toBe(before);
  });

  it('the combo streak tops out at 9 and falls back after 5200 ms', () => {
    for (let i = 0; i < 12; i++) vfxStore.bumpComboStreak();
    expect(vfxStore.comboStreak).toBe(9);
    vi.advanceTimersByTime(5200);
    expect(vfxStore.comboStreak).toBe(0);
  });

  it('ids read vfx_, a base-36 counter and five base-36 characters', () => {
    expect(vfxId(() => 0.999)).toMatch(/^vfx_[0-9a-z]+_zzzzz$/);
  });
});
