// Registration of the pass-through service worker (never inside the host or the mini-app web views).

const EMBEDDED_AGENTS = /Telegram|Discord|TikTok|BytedanceWebview|MicroMessenger|\bwv\b/;

export function isEmbeddedWebView(userAgent: string, telegramPresent: boolean): boolean {
  return telegramPresent || EMBEDDED_AGENTS.test(userAgent);
}

export function registerServiceWorker(): void {
  try {
    const sw = (globalThis as { navigator?: Navigator }).navigator?.serviceWorker;
    sw?.register('/sw.js', { scope: '/', updateViaCache: 'none' }).catch(() => {});
  } catch {
    // Registration is optional.
  }
}
