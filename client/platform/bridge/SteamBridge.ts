// Promise wrappers over the host commands. None of them throws: an error becomes the command's
// no-result value, and without the host the browser equivalent (or nothing) is used.
import { hostInvoke, PRODUCT_WEB_PAGE, STEAM_APP_ID } from '../env';

const STORE_ORIGIN = 'https://store.steampowered.com';

async function call(cmd: string, args: Record<string, unknown>): Promise<{ ok: true; value: unknown } | { ok: false; error: unknown } | null> {
  const invoke = hostInvoke();
  if (!invoke) return null;
  try {
    return { ok: true, value: await invoke(cmd, args) };
  } catch (error) {
    return { ok: false, error };
  }
}

export interface RuntimeInfo {
  platform: string;
  isSteamBuild: boolean;
  steamConnected: boolean;
  steamAppId: number;
  steamId: string;
  personaName: string;
  cloudSaveDir: string;
  appVersion: string;
}

export async function hasHostBridge(): Promise<boolean> {
  return hostInvoke() !== null;
}

export async function steamGetRuntimeInfo(): Promise<RuntimeInfo | null> {
  const r = await call('steam_get_runtime_info', {});
  if (!r) return null;
  if (!r.ok) {
    console.warn('[SteamBridge] steam_get_runtime_info failed:', r.error);
    return null;
  }
  return typeof r.value === 'object' && r.value !== null ? (r.value as RuntimeInfo) : null;
}

export async function steamUnlockAchievement(id: string): Promise<boolean> {
  const r = await call('steam_unlock_achievement', { achievementId: id });
  if (!r) return false;
  if (!r.ok) {
    console.warn('[SteamBridge] steam_unlock_achievement failed:', r.error);
    return false;
  }
  return r.value === true;
}

export async function steamCloudWrite(fileName: string, content: string): Promise<boolean> {
  const r = await call('steam_cloud_write', { fileName, content });
  if (!r) return false;
  if (!r.ok) {
    console.warn('[SteamBridge] steam_cloud_write failed:', r.error);
    return false;
  }
  return r.value === true;
}

export async function steamCloudRead(fileName: string): Promise<string | null> {
  const r = await call('steam_cloud_read', { fileName });
  return r?.ok && typeof r.value === 'string' && r.value !== '' ? r.value : null;
}

export async function steamCloudDelete(fileName: string): Promise<boolean> {
  const r = await call('steam_cloud_delete', { fileName });
  return r?.ok === true && r.value === true;
}

interface FullscreenDocument {
  fullscreenElement?: Element | null;
  documentElement?: { requestFullscreen?: () => Promise<void> };
  exitFullscreen?: () => Promise<void>;
}

export async function toggleFullscreen(): Promise<boolean> {
  const r = await call('desktop_toggle_fullscreen', {});
  if (r) return r.ok && r.value === true;
  const doc = (globalThis as { document?: FullscreenDocument }).document;
  if (!doc) return false;
  if (doc.fullscreenElement) {
    try {
      await doc.exitFullscreen?.();
    } catch {
      // The page stays as it is.
    }
    return false;
  }
  try {
    await doc.documentElement?.requestFullscreen?.();
  } catch {
    // Refused (no user gesture); the answer still says what was asked.
  }
  return true;
}

export function storePageUrl(appId: number = STEAM_APP_ID): string {
  return Number.isInteger(appId) && appId > STEAM_APP_ID ? `${STORE_ORIGIN}/app/${appId}/` : PRODUCT_WEB_PAGE;
}

export async function openStorePage(appId: number = STEAM_APP_ID): Promise<boolean> {
  const r = await call('steam_open_store_page', { appId });
  if (r?.ok) return r.value === true;
  if (r) console.warn('[SteamBridge] steam_open_store_page failed:', r.error);
  const open = (globalThis as { open?: (url: string, target: string, features: string) => unknown }).open;
  if (typeof open !== 'function') return false;
  try {
    open(storePageUrl(appId), '_blank', 'noopener,noreferrer');
    return true;
  } catch {
    return false;
  }
}

export async function quitApp(): Promise<void> {
  await call('desktop_quit_app', {});
}
