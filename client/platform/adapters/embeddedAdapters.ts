// Adapters for the embedded web-game platforms. Their SDKs are outside this program, so each keeps a
// local identity under its own prefix and shares through the browser.
import { type GuardedStorage, localStore } from '../storage/guardedStorage';
import { pageGlobals } from '../env';
import { type AuthPayload, type PlatformAdapter, type PlatformProfile, randomUuid } from './types';

class LocalIdentityAdapter implements PlatformAdapter {
  isReady = false;
  profile: PlatformProfile | null = null;
  instanceId: string | null = null;

  constructor(readonly id: string, readonly name: string, private readonly namePrefix: string,
    protected readonly storage: GuardedStorage = localStore) {}

  protected identity(): { id: string | null; name: string | null } {
    return { id: null, name: null };
  }

  async init(): Promise<void> {
    try {
      const own = this.identity();
      const key = `velmora_${this.id}_uid`;
      let id = own.id ?? this.storage.get(key);
      if (!id) {
        id = `${this.id}_${randomUuid()}`;
        this.storage.set(key, id);
      }
      const username = own.name || this.storage.get('velmora_player_name')
        || `${this.namePrefix}${1000 + Math.floor(Math.random() * 9000)}`;
      this.profile = { id, username, avatarUrl: null };
    } finally {
      this.isReady = true;
    }
  }

  getAuthPayload(): AuthPayload {
    return { provider: this.id, token: this.profile?.id ?? '' };
  }

  async share(url: string, text: string): Promise<void> {
    try {
      await (globalThis as { navigator?: Navigator }).navigator?.clipboard?.writeText(`${text} ${url}`);
    } catch {
      // Refused clipboard: nothing to do.
    }
  }

  async showAd(): Promise<void> {}
}

export class DiscordAdapter extends LocalIdentityAdapter {
  constructor(storage?: GuardedStorage) { super('discord', 'Discord Activity', 'Discord_Seeker_', storage); }
}

export class TelegramAdapter extends LocalIdentityAdapter {
  constructor(storage?: GuardedStorage) { super('telegram', 'Telegram', 'TG_Seeker_', storage); }

  protected override identity() {
    const user = pageGlobals().Telegram?.WebApp?.initDataUnsafe?.user;
    return { id: user?.id !== undefined ? `tg_${user.id}` : null, name: user?.first_name ?? null };
  }
}

export class TikTokAdapter extends LocalIdentityAdapter {
  constructor(storage?: GuardedStorage) { super('tiktok', 'TikTok', 'TikTokUser_', storage); }
}
