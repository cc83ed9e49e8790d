// The splash's stages: progress through the boot, then dismissal once the board and the hand are
// shown (or 3 s after boot), and in any case 5.2 s after loading began.
import { type SplashTexts, type StageKey, statusLine } from './splashTexts';

export const STAGE_INTERVAL_MS = 220;
export const STYLESHEET_TIMEOUT_MS = 2200;
export const DISMISS_FALLBACK_MS = 3000;
export const FAIL_OPEN_MS = 5200;
export const FADE_MS = 280;

export interface BootManifest {
  entry: string;
  preloads: string[];
  css: string[];
}

export interface SplashView {
  show(text: string, percent: number): void;
  fadeOut(ms: number): void;
  remove(): void;
}

export interface SplashPage {
  manifest(): BootManifest | null;
  booted(): boolean;
  boardRendered(): boolean;
  handRendered(): boolean;
  on(event: string, listener: () => void): () => void;
  addModulePreload(path: string): void;
  /** Resolves when the stylesheet loads or fails. */
  addStylesheet(path: string): Promise<void>;
  loadEntry(entry: string): Promise<void>;
  /** Called when the entry module failed to load. */
  selfHeal(error: unknown): void;
}

const STAGES: [number, StageKey][] = [[45, 's45'], [64, 's64'], [82, 's82'], [92, 's92']];

export class SplashBoot {
  percent = 0;
  dismissed = false;
  private readonly timers: ReturnType<typeof setTimeout>[] = [];
  private stageTimer: ReturnType<typeof setInterval> | null = null;
  private readonly unlisten: (() => void)[] = [];

  constructor(private readonly page: SplashPage, private readonly view: SplashView, private readonly texts: SplashTexts) {}

  private progress(percent: number, stage: StageKey, suffix = ''): void {
    if (percent < this.percent || this.dismissed) return;
    this.percent = percent;
    this.view.show(statusLine(this.texts.stages[stage], percent) + suffix, percent);
  }

  private later(ms: number, fn: () => void): void {
    this.timers.push(setTimeout(fn, ms));
  }

  start(): void {
    this.progress(15, 'init', '...');
    this.later(FAIL_OPEN_MS, () => this.dismiss());
    const manifest = this.page.manifest();
    if (!manifest) {
      void this.waitBooted().then(() => this.afterBoot());
      return;
    }
    this.progress(28, 's28');
    let next = 0;
    this.stageTimer = setInterval(() => {
      const stage = STAGES[next++];
      if (stage) this.progress(stage[0], stage[1]);
      if (next >= STAGES.length) this.stopStages();
    }, STAGE_INTERVAL_MS);
    for (const path of manifest.preloads) this.page.addModulePreload(path);
    const css = Promise.all(manifest.css.map((path) => this.stylesheet(path)));
    const booted = this.waitBooted();
    if (!this.page.booted()) {
      this.page.loadEntry(manifest.entry).catch((error: unknown) => {
        console.warn('[SplashBoot] Boot chunk error, self-healing:', error);
        this.page.selfHeal(error);
      });
    }
    void Promise.all([css, booted]).then(() => this.afterBoot());
  }

  private stylesheet(path: string): Promise<void> {
    return new Promise((resolve) => {
      this.later(STYLESHEET_TIMEOUT_MS, resolve);
      this.page.addStylesheet(path).then(resolve, resolve);
    });
  }

  private waitBooted(): Promise<void> {
    if (this.page.booted()) return Promise.resolve();
    return new Promise((resolve) => {
      this.unlisten.push(this.page.on('velmora:booted', resolve));
    });
  }

  private stopStages(): void {
    if (this.stageTimer !== null) clearInterval(this.stageTimer);
    this.stageTimer = null;
  }

  private afterBoot(): void {
    if (this.dismissed) return;
    this.stopStages();
    this.progress(96, 's92');
    const check = () => {
      if (this.page.boardRendered() && this.page.handRendered()) this.dismiss();
    };
    this.unlisten.push(this.page.on('velmora:board-first-frame', check), this.page.on('velmora:hand-ready', check));
    this.later(DISMISS_FALLBACK_MS, () => this.dismiss());
    check();
  }

  dismiss(): void {
    if (this.dismissed) return;
    this.progress(100, 'ready');
    this.dismissed = true;
    this.stopStages();
    for (const t of this.timers) clearTimeout(t);
    for (const off of this.unlisten) off();
    this.view.fadeOut(FADE_MS);
    setTimeout(() => this.view.remove(), FADE_MS);
  }
}
