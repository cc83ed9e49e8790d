// Picks the platform adapter for the page and initialises it once.
import { hasHostBridgeSync, pageGlobals, STEAM_BUILD } from '../env';
import { isPlaceholderName, type PlatformAdapter } from './types';

export type AdapterKind = 'steam' | 'discord' | 'telegram' | 'tiktok' | 'web';

export interface PageFacts {
  hasWindow: boolean;
  hostBridge: boolean;
  steamBuild: boolean;
  search: string;
  hash: string;
  userAgent: string;
  telegramInitData: boolean;
}

export function currentPageFacts(): PageFacts {
  const g = pageGlobals();
  const hasWindow = typeof window !== 'undefined';
  let search = '';
  let hash = '';
  try {
    search = g.location?.search ?? '';
    hash = g.location?.hash ?? '';
  } catch {
    // No address: the plain rules apply.
  }
  return {
    hasWindow, hostBridge: hasHostBridgeSync(g), steamBuild: STEAM_BUILD, search, hash,
    userAgent: (g as { navigator?: { userAgent?: string } }).navigator?.userAgent ?? '',
    telegramInitData: !!g.Telegram?.WebApp?.initData,
  };
}

const DETECTED: Record<AdapterKind, string> = {
  steam: '[PlatformManager] Steam Desktop native environment detected.',
  discord: '[PlatformManager] Discord environment detected.',
  telegram: '[PlatformManager] Telegram environment detected.',
  tiktok: '[PlatformManager] TikTok environment detected.',
  web: '[PlatformManager] Standard Web environment detected.',
};

export function chooseAdapterKind(f: PageFacts): AdapterKind {
  const query = new URLSearchParams(f.search);
  if (f.hostBridge || f.steamBuild) return 'steam';
  if (query.has('frame_id')) return 'discord';
  if (f.telegramInitData || query.has('tgWebAppStartParam') || f.hash.includes('tgWebAppData') || f.userAgent.includes('Telegram')) {
    return 'telegram';
  }
  if (/TikTok|ByteLocale|musical_ly/.test(f.userAgent)) return 'tiktok';
  return 'web';
}

/** Adapters other than the web one load on demand. */
async function createAdapter(kind: AdapterKind): Promise<PlatformAdapter> {
  switch (kind) {
    case 'steam': return new (await import('./SteamDesktopAdapter')).SteamDesktopAdapter();
    case 'discord': return new (await import('./embeddedAdapters')).DiscordAdapter();
    case 'telegram': return new (await import('./embeddedAdapters')).TelegramAdapter();
    case 'tiktok': return new (await import('./embeddedAdapters')).TikTokAdapter();
    default: return new (await import('./WebAdapter')).WebAdapter();
  }
}

export interface NamedPlayer { id: string; name: string; isBot?: boolean }

/** Gives the profile name to the local player when that player still has a placeholder name. */
export function applyProfileName(players: NamedPlayer[], localId: string | null, username: string | null | undefined): boolean {
  if (!username || isPlaceholderName(username)) return false;
  const player = players.find((p) => p.id === localId) ?? players[0];
  if (!player || !isPlaceholderName(player.name)) return false;
  player.name = username;
  return true;
}

export class PlatformManagerImpl {
  activeAdapter: PlatformAdapter | null = null;
  initPromise: Promise<void> | null = null;

  constructor(private readonly facts: () => PageFacts = currentPageFacts,
    private readonly make: (kind: AdapterKind) => Promise<PlatformAdapter> = createAdapter) {}

  init(): Promise<void> {
    const f = this.facts();
    if (!f.hasWindow || this.activeAdapter?.isReady) return Promise.resolve();
    this.initPromise ??= this.run(f).finally(() => { this.initPromise = null; });
    return this.initPromise;
  }

  private async run(f: PageFacts): Promise<void> {
    const kind = chooseAdapterKind(f);
    console.info(DETECTED[kind]);
    try {
      const adapter = await this.make(kind);
      await adapter.init();
      this.activeAdapter = adapter;
    } catch (error) {
      console.warn('[PlatformManager] adapter failed to load:', error);
    }
  }

  /** The profile name to show for the local player, or null while it is a placeholder. */
  profileName(): string | null {
    const name = this.activeAdapter?.profile?.username ?? null;
    return name && !isPlaceholderName(name) ? name : null;
  }
}

export const PlatformManager = new PlatformManagerImpl();
