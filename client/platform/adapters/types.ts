// The interface every platform adapter shares.

export interface PlatformProfile {
  id: string;
  username: string;
  avatarUrl: string | null;
}

export interface AuthPayload {
  provider: string;
  token: string;
}

export interface PlatformAdapter {
  readonly id: string;
  readonly name: string;
  isReady: boolean;
  profile: PlatformProfile | null;
  instanceId: string | null;
  /** Always ends with `isReady` true, even when something failed. */
  init(): Promise<void>;
  getAuthPayload(): AuthPayload;
  share?(url: string, text: string): Promise<void>;
  showAd?(): Promise<void>;
}

const PLACEHOLDER_PREFIXES = ['seeker_', 'guest', 'tg_seeker_', 'tiktokuser_', 'discord_seeker_'];

/** Names the game hands out before it knows the player's own. */
export function isPlaceholderName(name: string | null | undefined): boolean {
  const n = (name ?? '').trim().toLowerCase();
  if (n === '' || n === 'seeker' || n === 'player') return true;
  if (PLACEHOLDER_PREFIXES.some((p) => n.startsWith(p))) return true;
  return /^player\s*\d*$/.test(n);
}

export function randomUuid(): string {
  const c = (globalThis as { crypto?: { randomUUID?: () => string } }).crypto;
  if (c?.randomUUID) return c.randomUUID();
  return 'xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx'.replace(/[xy]/g, (ch) => {
    const r = Math.floor(Math.random() * 16);
    return (ch === 'x' ? r : (r & 0x3) | 0x8).toString(16);
  });
}
