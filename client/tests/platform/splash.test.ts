import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { type BootManifest, SplashBoot, type SplashPage } from '../../platform/boot/SplashBoot';
import { resolveSplashLanguage, SPLASH_TEXTS } from '../../platform/boot/splashTexts';
import { BOOT_WATCHDOG_KEY, selfHealReload } from '../../platform/boot/selfHealing';
import { memoryStorage } from './support';

describe('splash language', () => {
  const facts = (over: Partial<Parameters<typeof resolveSplashLanguage>[0]>) => ({
    search: '', hash: '', stored: () => null, browserLanguage: 'en-US', ...over,
  });
  it.each([
    ['query wins over the browser', { search: '?lang=RU', browserLanguage: 'es-ES' }, 'ru'],
    ['a stored "fr" is ignored', { stored: (k: string) => (k === 'velmora_lang' ? 'fr' : null), browserLanguage: 'es-MX' }, 'es'],
    ['the newer stored key first', { stored: (k: string) => (k === 'velmora_lang_v2' ? 'zh' : 'ru') }, 'zh'],
    ['Ukrainian browsers read Russian', { browserLanguage: 'uk-UA' }, 'ru'],
    ['Telegram language code in the address', { hash: '#tgWebAppData=user%3D%7B%22language_code%22%3A%22es%22%7D' }, 'es'],
    ['anything else is English', { browserLanguage: 'de-DE' }, 'en'],
  ])('%s', (_name, over, lang) => {
    expect(resolveSplashLanguage(facts(over))).toBe(lang);
  });
});

interface FakePage extends SplashPage {
  flags: { booted: boolean; board: boolean; hand: boolean };
  emit(event: string): void;
  entryLoads: number;
  heals: number;
}

function fakePage(manifest: BootManifest | null, entry: () => Promise<void> = async () => {}): FakePage {
  const listeners = new Map<string, Set<() => void>>();
  const page: FakePage = {
    flags: { booted: false, board: false, hand: false },
    entryLoads: 0,
    heals: 0,
    manifest: () => manifest,
    booted: () => page.flags.booted,
    boardRendered: () => page.flags.board,
    handRendered: () => page.flags.hand,
    on(event, fn) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event)!.add(fn);
      return () => listeners.get(event)!.delete(fn);
    },
    emit(event) {
      if (event === 'velmora:booted') page.flags.booted = true;
      for (const fn of [...(listeners.get(event) ?? [])]) fn();
    },
    addModulePreload() {},
    addStylesheet: () => new Promise(() => {}),
    loadEntry() { page.entryLoads += 1; return entry(); },
    selfHeal() { page.heals += 1; },
  };
  return page;
}

function fakeView() {
  const shown: [string, number][] = [];
  const view = { shown, faded: false, removed: false,
    show(text: string, p: number) { shown.push([text, p]); },
    fadeOut() { view.faded = true; },
    remove() { view.removed = true; } };
  return view;
}

const manifest: BootManifest = { entry: 'main', preloads: ['a.js'], css: ['style.css'] };
const en = SPLASH_TEXTS.en;

describe('splash stages and dismissal', () => {
  beforeEach(() => { vi.useFakeTimers(); });
  afterEach(() => { vi.useRealTimers(); vi.restoreAllMocks(); });

  it('walks the stages, waits for a stalled stylesheet 2200 ms, then dismisses when board and hand show', async () => {
    const page = fakePage(manifest);
    const view = fakeView();
    new SplashBoot(page, view, en).start();
    expect(view.shown.slice(0, 2)).toEqual([[`${en.stages.init} (15%)...`, 15], [`${en.stages.s28} (28%)`, 28]]);
    expect(page.entryLoads).toBe(1);
    page.emit('velmora:booted');
    await vi.advanceTimersByTimeAsync(880);
    expect(view.shown.map(([, p]) => p)).toEqual([15, 28, 45, 64, 82, 92]);
    await vi.advanceTimersByTimeAsync(2200 - 880);
    expect(view.shown.at(-1)).toEqual([`${en.stages.s92} (96%)`, 96]);
    page.flags.board = true;
    page.emit('velmora:board-first-frame');
    expect(view.faded).toBe(false);
    page.flags.hand = true;
    page.emit('velmora:hand-ready');
    expect(view.shown.at(-1)).toEqual([`${en.stages.ready} (100%)`, 100]);
    expect(view.faded).toBe(true);
    await vi.advanceTimersByTimeAsync(280);
    expect(view.removed).toBe(true);
  });

  it('without a board frame the splash goes 3000 ms after boot', async () => {
    const page = fakePage(null);
    const view = fakeView();
    new SplashBoot(page, view, en).start();
    await vi.advanceTimersByTimeAsync(500);
    page.emit('velmora:booted');
    await vi.advanceTimersByTimeAsync(2999);
    expect(view.faded).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(view.faded).toBe(true);
    expect(page.entryLoads).toBe(0);
  });

  it('fails open 5200 ms after loading began, whatever the state', async () => {
    const page = fakePage(manifest);
    const view = fakeView();
    new SplashBoot(page, view, en).start();
    await vi.advanceTimersByTimeAsync(5199);
    expect(view.faded).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(view.faded).toBe(true);
    expect(view.shown.map(([, p]) => p).every((p, i, all) => i === 0 || p >= all[i - 1]!)).toBe(true);
  });

  it('a failed entry module logs and self-heals', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const page = fakePage(manifest, () => Promise.reject(new Error('chunk')));
    new SplashBoot(page, fakeView(), en).start();
    await vi.advanceTimersByTimeAsync(0);
    expect(page.heals).toBe(1);
    expect(warn.mock.calls[0]![0]).toBe('[SplashBoot] Boot chunk error, self-healing:');
  });
});

describe('self-healing reload', () => {
  it('two failures within 8000 ms reload once; a later one reloads again', () => {
    const store = memoryStorage();
    const urls: string[] = [];
    const heal = (now: number) => selfHealReload(store, BOOT_WATCHDOG_KEY, now, 'http://x/?lang=en&_cb=1', (u) => urls.push(u));
    expect(heal(10_000)).toBe(true);
    expect(heal(17_999)).toBe(false);
    expect(heal(18_001)).toBe(true);
    expect(urls).toEqual(['http://x/?lang=en&_cb=10000', 'http://x/?lang=en&_cb=18001']);
  });
});
