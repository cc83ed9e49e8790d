// Decodes images ahead of use so the hand and the board never show blank cards, keeps the decoded
// images in a bounded cache, and reports when the first hand is ready (which lets the splash go).
import { reactive } from 'vue';
import { pageGlobals } from '../env';
import { allCardsSet, cardImageUrls } from './mediaUrls';

export interface PreloadImage {
  src: string;
  decoding?: string;
  fetchPriority?: string;
  onload: (() => void) | null;
  onerror: (() => void) | null;
  decode?: () => Promise<void>;
}

export const GROUP_SIZE = 24;
const LOAD_TIMEOUT_MS = 8000;
const SILENT_TIMEOUT_MS = 6000;
const FULL_WARMUP_DONE_AT = 110;

/** Insertion-ordered cache: storing moves an entry to the newest place; a full cache drops its oldest. */
export class DecodedImageCache {
  private readonly map = new Map<string, PreloadImage>();
  constructor(readonly capacity: number) {}
  has(url: string): boolean { return this.map.has(url); }
  get size(): number { return this.map.size; }
  delete(url: string): void { this.map.delete(url); }
  store(url: string, image: PreloadImage): void {
    if (this.map.has(url)) this.map.delete(url);
    else if (this.map.size >= this.capacity) {
      const oldest = this.map.keys().next().value;
      if (oldest !== undefined) this.map.delete(oldest);
    }
    this.map.set(url, image);
  }
}

export function cacheCapacity(userAgent: string, touch: boolean): number {
  return touch && /iPhone|iPad|iPod|Android|Mobile|Telegram|TikTok/.test(userAgent) ? 72 : 180;
}

function defaultCapacity(): number {
  const nav = (globalThis as { navigator?: { userAgent?: string; maxTouchPoints?: number } }).navigator;
  const touch = (nav?.maxTouchPoints ?? 0) > 0 || 'ontouchstart' in globalThis;
  return cacheCapacity(nav?.userAgent ?? '', touch);
}

function defaultImageFactory(): (() => PreloadImage) | null {
  const Img = (globalThis as { Image?: new () => PreloadImage }).Image;
  return Img ? () => new Img() : null;
}

/** Sets the page's hand-ready signal, once per page. */
export function signalHandReady(): void {
  const g = pageGlobals();
  if (g.__VELMORA_HAND_RENDERED__) return;
  g.__VELMORA_HAND_RENDERED__ = true;
  try {
    g.dispatchEvent?.(new Event('velmora:hand-ready'));
  } catch {
    // No event support: the global alone tells the splash.
  }
}

export class ImagePreloaderImpl {
  isLoading = false;
  progress = 0;
  currentTaskName = '';
  readonly loadedUrls = new Set<string>();
  private readonly cache: DecodedImageCache;
  private readonly inFlight = new Map<string, Promise<boolean>>();
  private fullWarmupRan = false;

  constructor(private readonly makeImage: (() => PreloadImage) | null = defaultImageFactory(),
    capacity: number = defaultCapacity(), private readonly handReady: () => void = signalHandReady) {
    this.cache = new DecodedImageCache(capacity);
  }

  isDecoded(url: string): boolean {
    return this.loadedUrls.has(url) && this.cache.has(url);
  }

  decodeSingleUrl(url: string, highPriority = false, timeoutMs = 6000): Promise<boolean> {
    if (!url || this.isDecoded(url)) return Promise.resolve(true);
    const pending = this.inFlight.get(url);
    if (pending) return pending;
    if (!this.makeImage) return Promise.resolve(false);
    const image = this.makeImage();
    const promise = new Promise<boolean>((resolve) => {
      let done = false;
      const finish = (ok: boolean) => {
        if (done) return;
        done = true;
        clearTimeout(timer);
        image.onload = null;
        image.onerror = null;
        this.inFlight.delete(url);
        if (ok) this.loadedUrls.add(url);
        else this.cache.delete(url);
        resolve(ok);
      };
      const timer = setTimeout(() => finish(false), timeoutMs);
      image.decoding = 'async';
      if (highPriority) image.fetchPriority = 'high';
      image.onload = () => {
        // A failed decode still leaves a loaded image; it counts as a success.
        const decoding = image.decode ? image.decode() : Promise.resolve();
        decoding.then(() => finish(true), () => finish(true));
      };
      image.onerror = () => finish(false);
      this.cache.store(url, image);
      image.src = url;
    });
    this.inFlight.set(url, promise);
    return promise;
  }

  async load(taskName: string, urls: readonly string[]): Promise<void> {
    if (!this.makeImage) return;
    const todo = [...new Set(urls)].filter((u) => !this.loadedUrls.has(u));
    if (todo.length === 0) return;
    this.isLoading = true;
    this.currentTaskName = taskName;
    this.progress = 0;
    let done = 0;
    for (let i = 0; i < todo.length; i += GROUP_SIZE) {
      await Promise.all(todo.slice(i, i + GROUP_SIZE).map(async (url) => {
        await this.decodeSingleUrl(url, true, LOAD_TIMEOUT_MS);
        done += 1;
        this.progress = Math.round((done / todo.length) * 100);
      }));
    }
    if (this.currentTaskName === taskName) this.isLoading = false;
  }

  async preloadSilent(urls: readonly string[], concurrency = 24, highPriority = false): Promise<void> {
    if (!this.makeImage) return;
    const todo = [...new Set(urls)].filter((u) => !this.isDecoded(u));
    let next = 0;
    const worker = async () => {
      while (next < todo.length) {
        const url = todo[next++]!;
        await this.decodeSingleUrl(url, highPriority, SILENT_TIMEOUT_MS);
      }
    };
    await Promise.all(Array.from({ length: Math.min(concurrency, todo.length) }, worker));
  }

  private cardUrls(cardIds: readonly string[]): string[] {
    return cardIds.filter((id) => !!id).flatMap((id) => {
      const u = cardImageUrls(id);
      return [u.background, u.foreground];
    });
  }

  async ensureCardsDecodedImmediate(cardIds: readonly string[], timeoutMs = 1500): Promise<void> {
    const todo = [...new Set(this.cardUrls(cardIds))].filter((u) => !this.isDecoded(u));
    if (todo.length > 0 && this.makeImage) {
      let timer: ReturnType<typeof setTimeout> | undefined;
      await Promise.race([
        Promise.all(todo.map((u) => this.decodeSingleUrl(u, true, timeoutMs))),
        new Promise<void>((resolve) => { timer = setTimeout(resolve, timeoutMs); }),
      ]);
      clearTimeout(timer);
    }
    this.handReady();
  }

  async warmupDeckWithPriority(cardIds: readonly string[] = []): Promise<void> {
    if (cardIds.length > 0) await this.preloadSilent(this.cardUrls(cardIds), 16, true);
    await this.fullWarmup();
  }

  private async fullWarmup(): Promise<void> {
    if (this.fullWarmupRan && this.loadedUrls.size >= FULL_WARMUP_DONE_AT) return;
    this.fullWarmupRan = true;
    await this.preloadSilent(allCardsSet(), 20, false);
  }
}

export const ImagePreloader = reactive(new ImagePreloaderImpl()) as ImagePreloaderImpl;
