// The boot page's script: preview reset, service worker, boot manifest and the splash, which loads
// the entry module and goes away once the game shows.
import { registerServiceWorker } from '../platform/boot/serviceWorker';
import { BOOT_WATCHDOG_KEY, selfHealReload } from '../platform/boot/selfHealing';
import { type BootManifest, type SplashPage, SplashBoot, type SplashView } from '../platform/boot/SplashBoot';
import { documentLanguage, resolveSplashLanguage, SPLASH_TEXTS } from '../platform/boot/splashTexts';
import { isInsideDesktopHost, pageGlobals, queryParams } from '../platform/env';
import { localStore, sessionStore } from '../platform/storage/guardedStorage';

const PREVIEW_RESET_KEYS = [
  'velmora_first_card_bonus_claimed', 'velmora_ftue_combo3_claimed', 'velmora_ftue_card_count',
  'velmora_ftue_crossroads_done', 'velmora_quest_invest_1', 'velmora_quest_coventure_2', 'velmora_quest_unicorn_lv2',
  'velmora_casual_board_snap', 'velmora_save_state', 'velmora_core_action_count',
];

function previewReset(): void {
  if (queryParams().get('ftue_preview') !== '1') return;
  for (const key of PREVIEW_RESET_KEYS) localStore.remove(key);
  sessionStore.remove('velmora_web_vault_shown');
  localStore.set('velmora_internal_tester', '1');
}

function splashView(root: HTMLElement): SplashView {
  const status = root.querySelector<HTMLElement>('[data-splash-status]');
  const bar = root.querySelector<HTMLElement>('[data-splash-bar]');
  return {
    show(text, percent) {
      if (status) status.textContent = text;
      if (bar) bar.style.width = `${percent}%`;
      root.dataset.progress = String(percent);
    },
    fadeOut(ms) {
      root.style.transition = `opacity ${ms}ms ease`;
      root.style.pointerEvents = 'none';
      root.style.opacity = '0';
      root.dataset.state = 'leaving';
    },
    remove() {
      root.remove();
    },
  };
}

function splashPage(): SplashPage {
  const g = pageGlobals();
  return {
    manifest: () => g.__VELMORA_BOOT_MANIFEST__ ?? null,
    booted: () => g.__VELMORA_BOOTED__ === true,
    boardRendered: () => g.__VELMORA_BOARD_RENDERED__ === true,
    handRendered: () => g.__VELMORA_HAND_RENDERED__ === true,
    on(event, listener) {
      window.addEventListener(event, listener);
      return () => window.removeEventListener(event, listener);
    },
    addModulePreload(path) {
      const link = document.createElement('link');
      link.rel = 'modulepreload';
      link.href = path;
      document.head.appendChild(link);
    },
    addStylesheet(path) {
      return new Promise((resolve) => {
        const link = document.createElement('link');
        link.rel = 'stylesheet';
        link.href = path;
        link.onload = () => resolve();
        link.onerror = () => resolve();
        document.head.appendChild(link);
      });
    },
    // The bundler names the entry chunk; the manifest's entry is its source path.
    loadEntry: () => import('./main').then(() => undefined),
    selfHeal: () => {
      selfHealReload(sessionStore, BOOT_WATCHDOG_KEY, Date.now(), location.href, (url) => location.replace(url));
    },
  };
}

function boot(): void {
  try {
    previewReset();
  } catch {
    // A preview reset is a convenience; the page boots without it.
  }
  if (!isInsideDesktopHost()) registerServiceWorker();
  const manifest: BootManifest = { entry: 'app/main.ts', preloads: [], css: [] };
  pageGlobals().__VELMORA_BOOT_MANIFEST__ = manifest;

  const lang = resolveSplashLanguage({
    search: location.search, hash: location.hash, stored: (k) => localStore.get(k),
    browserLanguage: navigator.language ?? '',
  });
  document.documentElement.lang = documentLanguage(lang);
  const root = document.getElementById('velmora-splash');
  const texts = SPLASH_TEXTS[lang];
  const view: SplashView = root ? splashView(root) : { show() {}, fadeOut() {}, remove() {} };
  const subtitle = root?.querySelector('[data-splash-subtitle]');
  if (subtitle) subtitle.textContent = texts.subtitle;
  new SplashBoot(splashPage(), view, texts).start();
}

boot();
