// Entry module: loads the chosen language, builds the page's game on the platform services, publishes it
// and provides it to the root component, and announces that the client booted.
import { createApp } from 'vue';
import { getWasmModule } from '../core/engine';
import { publishGameOnPage } from '../core/pageGame';
import { applyProfileName, PlatformManager } from '../platform/adapters/PlatformManager';
import { isEmbeddedWebView, registerServiceWorker } from '../platform/boot/serviceWorker';
import { PRELOAD_RELOAD_KEY, selfHealReload } from '../platform/boot/selfHealing';
import { isInsideDesktopHost, pageGlobals, queryParams } from '../platform/env';
import { ImagePreloader } from '../platform/media/ImagePreloader';
import { claimRunSlot, type RunSlotLock, takeOverRunSlot } from '../platform/notices/runLock';
import { Persistence, persistenceAutoSaveWriter } from '../platform/persistence/Persistence';
import { sessionStore } from '../platform/storage/guardedStorage';
import { pageStartPlan } from '../platform/startup/roguelikeStart';
import { attachToRunStore, platformServices, type PlatformServices } from '../platform/startup/platformServices';
import { themeStore } from '../platform/theme/themeStore';
import AchievementToast from '../ui/achievements/AchievementToast.vue';
import AppRoot from '../ui/AppRoot.vue';
import { createPageGame, GAME_KEY, type PageGame } from '../ui/game/session';
import { initLanguage } from '../ui/i18n';
import StorageNotice from '../ui/notices/StorageNotice.vue';
import { soundManager } from '../ui/sound';

/** The platform services and the page's game wired to them: meta events, mid-run slot, autosave writer. */
function startPlatform(lock: RunSlotLock): { services: PlatformServices; game: PageGame } {
  const services = platformServices(() => game.run, () => soundManager.playMagic(), lock.held);
  // The one decision of how this page starts: resume the saved run, or deal a new one.
  const plan = pageStartPlan(services.meta.savedRun !== null);
  if (plan.kind === 'new') services.slot.protectSavedRun();
  const game = createPageGame({
    start: plan,
    autoSaveWriter: persistenceAutoSaveWriter(Persistence,
      () => ({ localPlayerName: game.state.players.find((p) => !p.isBot)?.name ?? '' }), queryParams()),
  });
  // The meta events and the mid-run slot, under the names the run uses for them.
  attachToRunStore(game.run, services);
  publishGameOnPage(game);
  // The profile name reaches the run's seat at the next act launch; a table already dealt gets it now.
  void PlatformManager.init().then(() => {
    if (applyProfileName(game.state.players, game.state.getLocalPlayerId(), PlatformManager.profileName())) game.state.sync();
  });
  document.documentElement.setAttribute('data-theme', themeStore.theme);
  return { services, game };
}

/** The achievement toast lives in its own layer, beside the play screen. */
function mountAchievementToast(meta: object): void {
  const layer = document.createElement('div');
  layer.id = 'velmora-achievement-toast';
  document.body.appendChild(layer);
  createApp(AchievementToast, { meta }).mount(layer);
}

/** Storage notices (an unreadable record kept aside, the run held by another tab) in their own layer. */
function mountStorageNotice(): void {
  const layer = document.createElement('div');
  layer.id = 'velmora-storage-notice';
  document.body.appendChild(layer);
  // Playing here takes the run over and starts again on the saved run.
  const takeOver = async () => {
    await takeOverRunSlot();
    location.reload();
  };
  createApp(StorageNotice, { takeOver }).mount(layer);
}

/** Once the play screen shows, decode the opening hand (this releases the splash), then warm up the deck. */
function preloadOpeningHand(game: PageGame): void {
  window.addEventListener('velmora:play-ready', () => {
    const { state } = game;
    const me = state.players.find((p) => p.id === state.getLocalPlayerId()) ?? state.players[0];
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
  // Before anything reads the run slot: which tab holds the run. The desktop host has one window, so it
  // holds the run without asking (its web engine's lock manager may still be releasing the lock of the
  // page it just reloaded).
  const lock = await claimRunSlot(isInsideDesktopHost() ? null : undefined);
  const { services, game } = startPlatform(lock);
  preloadOpeningHand(game);
  const root = document.getElementById('app');
  if (!root) throw new Error('the page has no #app element');
  root.replaceChildren();
  createApp(AppRoot).provide(GAME_KEY, game).mount(root);
  mountAchievementToast(services.meta);
  mountStorageNotice();
  const g = pageGlobals();
  // The engine module and the run store, for the in-page benchmarks and page tests.
  Object.assign(g, { __VELMORA_ENGINE_MODULE__: getWasmModule, __VELMORA_RUN_STATE__: game.run });
  g.__VELMORA_BOOTED__ = true;
  window.dispatchEvent(new CustomEvent('velmora:booted'));
  for (const ms of [100, 450]) setTimeout(() => window.dispatchEvent(new Event('resize')), ms);
  if (!isInsideDesktopHost() && !isEmbeddedWebView(navigator.userAgent, !!g.Telegram?.WebApp)) registerServiceWorker();
}

main().catch((error: unknown) => {
  console.error('[PlatformManager] the client failed to start:', error);
});
