// Entry module: loads the chosen language, mounts the root component, connects the platform
// services to the page's run, and announces that the client booted.
import { createApp } from 'vue';
import { getWasmModule } from '../core/engine';
import { RoguelikeRunState } from '../core/run/instance';
import { gameState } from '../core/state/instance';
import AppRoot from '../ui/AppRoot.vue';
import { initLanguage } from '../ui/i18n';
import { soundManager } from '../ui/sound';
import AchievementToast from './achievements/AchievementToast.vue';
import { applyProfileName, PlatformManager } from './adapters/PlatformManager';
import { isEmbeddedWebView, registerServiceWorker } from './boot/serviceWorker';
import { PRELOAD_RELOAD_KEY, selfHealReload } from './boot/selfHealing';
import { isInsideDesktopHost, pageGlobals, queryParams, STEAM_BUILD, hasHostBridgeSync } from './env';
import { ImagePreloader } from './media/ImagePreloader';
import { Persistence, persistenceAutoSaveWriter } from './persistence/Persistence';
import { sessionStore } from './storage/guardedStorage';
import { planRoguelikeStart } from './startup/roguelikeStart';
import { attachToRunStore, platformServices } from './startup/platformServices';
import { themeStore } from './theme/themeStore';

function startPlatform(): ReturnType<typeof platformServices> {
  const services = platformServices(() => RoguelikeRunState, () => soundManager.playMagic());
  attachToRunStore(RoguelikeRunState, services);
  const plan = planRoguelikeStart(queryParams(), services.meta.savedRun !== null, STEAM_BUILD, hasHostBridgeSync());
  if (plan.kind === 'new') services.slot.protectSavedRun();
  gameState.autoSaveWriter = persistenceAutoSaveWriter(Persistence,
    () => ({ localPlayerName: gameState.players.find((p) => !p.isBot)?.name ?? '' }), queryParams());
  // The profile name reaches the run's seat at the next act launch; a table already dealt gets it now.
  void PlatformManager.init().then(() => {
    if (applyProfileName(gameState.players, gameState.getLocalPlayerId(), PlatformManager.profileName())) gameState.sync();
  });
  document.documentElement.setAttribute('data-theme', themeStore.theme);
  return services;
}

/** The achievement toast lives in its own layer, beside the play screen. */
function mountAchievementToast(meta: object): void {
  const layer = document.createElement('div');
  layer.id = 'velmora-achievement-toast';
  document.body.appendChild(layer);
  createApp(AchievementToast, { meta }).mount(layer);
}

/** Once the play screen shows, decode the opening hand (this releases the splash), then warm up the deck. */
function preloadOpeningHand(): void {
  window.addEventListener('velmora:play-ready', () => {
    const me = gameState.players.find((p) => p.id === gameState.getLocalPlayerId()) ?? gameState.players[0];
    const hand = (me?.hand ?? []).map((c) => c.cardId);
    void ImagePreloader.ensureCardsDecodedImmediate(hand, 1500)
      .then(() => ImagePreloader.warmupDeckWithPriority((me?.deck ?? []).slice(-14).reverse().map((c) => c.cardId)));
  }, { once: true });
}

function reloadAfterFailedChunk(): void {
  window.addEventListener('vite:preloadError', (event) => {
    event.preventDefault();
    console.warn('[PlatformManager] a lazy module failed to load; reloading');
    selfHealReload(sessionStore, PRELOAD_RELOAD_KEY, Date.now(), location.href, (url) => location.replace(url));
  });
}

async function main(): Promise<void> {
  reloadAfterFailedChunk();
  await initLanguage();
  const services = startPlatform();
  preloadOpeningHand();
  const root = document.getElementById('app');
  if (!root) throw new Error('the page has no #app element');
  root.replaceChildren();
  createApp(AppRoot).mount(root);
  mountAchievementToast(services.meta);
  const g = pageGlobals();
  // The engine module and the run store, for the in-page benchmarks and page tests.
  Object.assign(g, { __VELMORA_ENGINE_MODULE__: getWasmModule, __VELMORA_RUN_STATE__: RoguelikeRunState });
  g.__VELMORA_BOOTED__ = true;
  window.dispatchEvent(new CustomEvent('velmora:booted'));
  for (const ms of [100, 450]) setTimeout(() => window.dispatchEvent(new Event('resize')), ms);
  if (!isInsideDesktopHost() && !isEmbeddedWebView(navigator.userAgent, !!g.Telegram?.WebApp)) registerServiceWorker();
}

main().catch((error: unknown) => {
  console.error('[PlatformManager] the client failed to start:', error);
});
