// The plain-browser adapter: a random local identity kept in local storage.
import { type GuardedStorage, localStore } from '../storage/guardedStorage';
import { type AuthPayload, type PlatformAdapter, type PlatformProfile, randomUuid } from './types';

export class WebAdapter implements PlatformAdapter {
  readonly id = 'web';
  readonly name = 'Web Browser';
  isReady = false;
  profile: PlatformProfile | null = null;
  instanceId: string | null = null;

  constructor(private readonly storage: GuardedStorage = localStore) {}

  async init(): Promise<void> {
    try {
      const s = this.storage;
      let id = s.get('velmora_user_id') || s.get('velmora_local_uid');
      if (!id) {
        id = `web_${randomUuid()}`;
        s.set('velmora_user_id', id);
        s.set('velmora_local_uid', id);
      }
      let username = s.get('velmora_player_name') || s.get('velmora_username');
      if (!username) {
        username = `Seeker_${1000 + Math.floor(Math.random() * 9000)}`;
        s.set('velmora_player_name', username);
        s.set('velmora_username', username);
      }
      this.profile = { id, username, avatarUrl: s.get('velmora_avatar') || null };
    } finally {
      this.isReady = true;
    }
  }

  getAuthPayload(): AuthPayload {
    return { provider: 'web', token: this.profile?.id ?? '' };
  }

  async share(url: string, text: string): Promise<void> {
    const nav = (globalThis as { navigator?: Navigator }).navigator;
    try {
      if (nav?.share) {
        await nav.share({ url, text });
        return;
      }
      await nav?.clipboard?.writeText(`${text} ${url}`);
    } catch {
      // Dismissed share sheet or refused clipboard: nothing to do.
    }
  }
}
