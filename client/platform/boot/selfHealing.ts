// Reload with a fresh cache-busting query value after a failed module load, at most once per 8 s.
import type { GuardedStorage } from '../storage/guardedStorage';

export const SELF_HEAL_INTERVAL_MS = 8000;
export const BOOT_WATCHDOG_KEY = 'velmora_boot_watchdog_ts';
export const PRELOAD_RELOAD_KEY = 'velmora_preload_reload_ts';

/** The address with "_cb" set to the given time. */
export function cacheBustedUrl(href: string, now: number): string {
  const url = new URL(href);
  url.searchParams.set('_cb', String(now));
  return url.toString();
}

/** True when it reloaded; false when a reload already happened within the interval. */
export function selfHealReload(store: GuardedStorage, key: string, now: number, href: string,
  replace: (url: string) => void): boolean {
  const last = Number(store.get(key));
  if (Number.isFinite(last) && last > 0 && now - last <= SELF_HEAL_INTERVAL_MS) return false;
  store.set(key, String(now));
  replace(cacheBustedUrl(href, now));
  return true;
}
