import { afterEach, describe, expect, it, vi } from 'vitest';
import { cardImageUrls, landmarkUrl, allCardsSet, coreSet, tokenUrl } from '../../platform/media/mediaUrls';
import { cacheCapacity, ImagePreloaderImpl, type PreloadImage } from '../../platform/media/ImagePreloader';
import { createThemeStore } from '../../platform/theme/themeStore';
import { memoryStorage } from './support';

describe('media URL forms', () => {
  it.each([
    ['cups_3', 'candy', 'B/cards/foregrounds_candy/cups_03.png?v=5', 'B/cards/backgrounds_fantasy/bg_frost.png?v=5'],
    ['hanged', 'fantasy', 'B/cards/foregrounds_fantasy/12_hanged_man.png?v=5', 'B/cards/backgrounds_fantasy/bg_treehouse.png?v=5'],
    ['pentacles_14', 'coinmaster', 'B/cards/foregrounds_coinmaster/pentacles_14.png?v=5', 'B/cards/backgrounds_fantasy/bg_crystal.png?v=5'],
    ['no_such_card', 'other', 'B/cards/foregrounds_coinmaster/00_fool.png?v=5', 'B/cards/backgrounds_fantasy/bg_meadow.png?v=5'],
    ['wands_15', 'fantasy', 'B/cards/foregrounds_fantasy/00_fool.png?v=5', 'B/cards/backgrounds_fantasy/bg_meadow.png?v=5'],
  ])('%s in %s', (id, theme, foreground, background) => {
    expect(cardImageUrls(id, theme, 'B')).toEqual({ foreground, background });
  });

  it.each([
    ['/assets/landmarks/modern_luxury/prop_gold_vault.png?x=1', 'B/assets/landmarks/modern_luxury/prop_gold_vault.png?v=11'],
    ['tile_opening_bell.png', 'B/assets/landmarks/tile_opening_bell.png?v=10'],
    ['assets/landmarks/token_charging_bull.png', 'B/assets/landmarks/token_charging_bull.png?v=7'],
  ])('landmark %s', (name, url) => {
    expect(landmarkUrl(name, 'B')).toBe(url);
  });

  it('same-origin paths with an empty base; full set sizes', () => {
    expect(tokenUrl(3, '')).toBe('/assets/landmarks/modern_luxury/token_golden_yacht.png?v=11');
    expect(coreSet('')).toHaveLength(6);
    const all = allCardsSet('fantasy', '');
    expect(all.filter((u) => u.includes('/foregrounds_fantasy/'))).toHaveLength(78);
    expect(new Set(all).size).toBe(all.length);
    expect(all.every((u) => u.startsWith('/cards/'))).toBe(true);
  });
});

describe('colour theme', () => {
  it('loads a valid stored theme, ignores others, and toggles through the cycle', () => {
    const attrs: string[] = [];
    const root = () => ({ setAttribute: (_n: string, v: string) => { attrs.push(v); } });
    expect(createThemeStore(memoryStorage({ velmora_theme: 'neon' }), root).theme).toBe('fantasy');
    const storage = memoryStorage({ velmora_theme: 'candy' });
    const store = createThemeStore(storage, root);
    expect(store.theme).toBe('candy');
    store.toggle();
    store.toggle();
    expect(store.theme).toBe('coinmaster');
    expect(storage.data.get('velmora_theme')).toBe('coinmaster');
    expect(attrs).toEqual(['fantasy', 'candy', 'fantasy', 'coinmaster']);
  });
});

/** Images that load after a tick, or fail for URLs containing "bad", or never answer for "slow". */
function fakeImages() {
  const created: string[] = [];
  const make = (): PreloadImage => {
    const img: PreloadImage = { src: '', onload: null, onerror: null, decode: async () => {} };
    let src = '';
    Object.defineProperty(img, 'src', {
      get: () => src,
      set: (v: string) => {
        src = v;
        created.push(v);
        if (v.includes('slow')) return;
        setTimeout(() => (v.includes('bad') ? img.onerror?.() : img.onload?.()), 1);
      },
    });
    return img;
  };
  return { make, created };
}

describe('ImagePreloader', () => {
  afterEach(() => { vi.useRealTimers(); });

  it('shares loads in flight, forgets failures, and evicts the oldest of a full cache', async () => {
    const images = fakeImages();
    const preloader = new ImagePreloaderImpl(images.make, 180, () => {});
    const [a, b] = await Promise.all([preloader.decodeSingleUrl('u0'), preloader.decodeSingleUrl('u0')]);
    expect([a, b]).toEqual([true, true]);
    expect(await preloader.decodeSingleUrl('bad')).toBe(false);
    expect(await preloader.decodeSingleUrl('bad')).toBe(false);
    expect(images.created.filter((u) => u === 'u0')).toHaveLength(1);
    expect(images.created.filter((u) => u === 'bad')).toHaveLength(2);
    await preloader.preloadSilent(Array.from({ length: 180 }, (_, i) => `u${i + 1}`));
    expect(preloader.isDecoded('u0')).toBe(false);
    expect(await preloader.decodeSingleUrl('u0')).toBe(true);
    expect(images.created.filter((u) => u === 'u0')).toHaveLength(2);
  });

  it('load reports progress and finishes; an image that never answers times out', async () => {
    const images = fakeImages();
    const preloader = new ImagePreloaderImpl(images.make, 180, () => {});
    await preloader.load('task', ['a', 'b', 'a', 'c']);
    expect(preloader.progress).toBe(100);
    expect(preloader.isLoading).toBe(false);
    vi.useFakeTimers();
    const pending = preloader.decodeSingleUrl('slow', false, 6000);
    await vi.advanceTimersByTimeAsync(6000);
    expect(await pending).toBe(false);
  });

  it('signals the hand ready once the hand decodes, or at its timeout at the latest', async () => {
    vi.useFakeTimers();
    let signals = 0;
    const slowImages = () => ({ src: '', onload: null, onerror: null }) as PreloadImage;
    const preloader = new ImagePreloaderImpl(slowImages, 180, () => { signals += 1; });
    const waiting = preloader.ensureCardsDecodedImmediate(['cups_3', ''], 1500);
    await vi.advanceTimersByTimeAsync(1499);
    expect(signals).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    await waiting;
    expect(signals).toBe(1);
  });

  it('cache capacity is 72 only on touch devices with a phone or mini-app agent', () => {
    expect(cacheCapacity('Mozilla (iPhone)', true)).toBe(72);
    expect(cacheCapacity('Mozilla (iPhone)', false)).toBe(180);
    expect(cacheCapacity('Mozilla (X11; Linux)', true)).toBe(180);
  });
});
