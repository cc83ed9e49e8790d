// The adapter inside the desktop host: identity from the host's runtime information.
import { type RuntimeInfo, steamGetRuntimeInfo } from '../bridge/SteamBridge';
import { type GuardedStorage, localStore } from '../storage/guardedStorage';
import type { AuthPayload, PlatformAdapter, PlatformProfile } from './types';

export const OFFLINE_PERSONA = 'Zozad Izeraz';
export const OFFLINE_STEAM_ID = 'divar_edavu_zurevu';
export const FALLBACK_NAME = 'Rode Ve. Rizuvu';

export class SteamDesktopAdapter implements PlatformAdapter {
  readonly id = 'steam';
  readonly name = 'Steam Desktop';
  isReady = false;
  profile: PlatformProfile | null = null;
  instanceId: string | null = null;
  runtimeInfo: RuntimeInfo | null = null;

  constructor(private readonly storage: GuardedStorage = localStore,
    private readonly readRuntimeInfo: () => Promise<RuntimeInfo | null> = steamGetRuntimeInfo) {}

  async init(): Promise<void> {
    try {
      this.runtimeInfo = await this.readRuntimeInfo();
      const persona = typeof this.runtimeInfo?.personaName === 'string' ? this.runtimeInfo.personaName : '';
      const stored = (this.storage.get('velmora_player_name') ?? '').trim();
      const username = persona && persona !== OFFLINE_PERSONA ? persona : stored || persona || FALLBACK_NAME;
      this.profile = { id: this.runtimeInfo?.steamId || OFFLINE_STEAM_ID, username, avatarUrl: null };
    } catch (error) {
      console.warn('[PlatformManager] Steam adapter init failed:', error);
      this.profile ??= { id: OFFLINE_STEAM_ID, username: FALLBACK_NAME, avatarUrl: null };
    } finally {
      this.isReady = true;
    }
  }

  getAuthPayload(): AuthPayload {
    return { provider: 'steam', token: this.profile?.id || OFFLINE_STEAM_ID };
  }
}
