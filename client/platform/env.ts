// Environment flags of the client, computed from the page's globals and address.

export const STEAM_BUILD = true;
export const STEAM_APP_ID = 480;
/** The shell's application origin and the asset scheme (see the host's app config). */
export const APP_SCHEME = 'velmora:';
export const APP_HOST = 'app';
export const PRODUCT_WEB_ORIGIN = 'https://velmora.nimbrel.games';
export const PRODUCT_WEB_PAGE = `${PRODUCT_WEB_ORIGIN}/#wishlist`;
/** Web-game portals whose pages reach the game server at the product's own origin. */
const PORTAL_HOSTS = ['itch.zone', 'html.itch.zone', 'html-classic.itch.zone', 'crazygames.com', 'poki.com'];

export type HostInvoke = (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;

export interface VelmoraGlobals {
  __VELMORA_STEAM_BUILD__?: boolean;
  __VELMORA_DESKTOP_ASSET_BASE__?: unknown;
  __VELMORA_INVOKE__?: HostInvoke;
  __VELMORA_BOOT_MANIFEST__?: { entry: string; preloads: string[]; css: string[] };
  __VELMORA_BOOTED__?: boolean;
  __VELMORA_BOARD_RENDERED__?: boolean;
  __VELMORA_HAND_RENDERED__?: boolean;
  Telegram?: { WebApp?: { initData?: string; initDataUnsafe?: { user?: { id?: number; first_name?: string; language_code?: string } } } };
}

export function pageGlobals(): VelmoraGlobals & typeof globalThis {
  return globalThis as VelmoraGlobals & typeof globalThis;
}

/** The shell's command function, when the page runs inside the host. */
export function hostInvoke(g: VelmoraGlobals = pageGlobals()): HostInvoke | null {
  try {
    if (typeof g.__VELMORA_INVOKE__ === 'function') return g.__VELMORA_INVOKE__;
  } catch {
    // A hostile getter counts as no bridge.
  }
  return null;
}

export function hasHostBridgeSync(g: VelmoraGlobals = pageGlobals()): boolean {
  return hostInvoke(g) !== null;
}

function currentLocation(g: typeof globalThis): { protocol: string; hostname: string; host: string; search: string; hash: string; href: string } | null {
  try {
    const loc = (g as { location?: Location }).location;
    return loc ? { protocol: loc.protocol, hostname: loc.hostname, host: loc.host, search: loc.search, hash: loc.hash, href: loc.href } : null;
  } catch {
    return null;
  }
}

export function isInsideDesktopHost(g: VelmoraGlobals & typeof globalThis = pageGlobals()): boolean {
  if (hasHostBridgeSync(g)) return true;
  const loc = currentLocation(g);
  if (loc && loc.protocol === APP_SCHEME && (loc.hostname === APP_HOST || loc.hostname === '')) return true;
  const base = g.__VELMORA_DESKTOP_ASSET_BASE__;
  return typeof base === 'string' && base.startsWith('velmora-asset://');
}

export function assetBase(g: VelmoraGlobals = pageGlobals()): string {
  const base = g.__VELMORA_DESKTOP_ASSET_BASE__;
  return typeof base === 'string' ? base.replace(/\/+$/, '') : '';
}

export function gameServerBase(g: VelmoraGlobals & typeof globalThis = pageGlobals()): string {
  if (isInsideDesktopHost(g)) return '';
  const loc = currentLocation(g);
  const hostname = loc?.hostname ?? '';
  if (PORTAL_HOSTS.some((h) => hostname === h || hostname.endsWith(`.${h}`))) return PRODUCT_WEB_ORIGIN;
  const base = assetBase(g);
  if (/^https?:\/\//i.test(base)) {
    try {
      const url = new URL(base);
      if (!loc || url.host !== loc.host) return base;
    } catch {
      return '';
    }
  }
  return '';
}

/** The page address's query values (empty outside a page). */
export function queryParams(g: typeof globalThis = pageGlobals()): URLSearchParams {
  const loc = currentLocation(g);
  return new URLSearchParams(loc?.search ?? '');
}
