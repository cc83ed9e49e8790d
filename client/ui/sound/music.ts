// Background music: four tracks, never the same one twice in a row, no looping. Files are fetched and
// handed to the audio element as blob URLs, because a custom-scheme URL cannot feed an audio element
// in the desktop host's web view.

export const MUSIC_TRACKS = [
  'Bouncy_Island_Beat', 'Bouncy_Island_Beat_var1', 'Bouncy_Island_Beat_var2', 'Bouncy_Island_Beat_var3',
] as const;

export const MUSIC_PLAYBACK_RATE = 0.94;
export const MUSIC_LEVEL = 0.22;
export const MAX_TRACK_ERRORS = 3;

/** The next track: any at first, afterwards one of the other three. */
export function pickNextTrack(current: number | null, random: () => number = Math.random): number {
  const n = MUSIC_TRACKS.length;
  if (current === null || current < 0 || current >= n) return Math.min(n - 1, Math.floor(random() * n));
  const offset = 1 + Math.min(n - 2, Math.floor(random() * (n - 1)));
  return (current + offset) % n;
}

/** The element volume for the given preferences and duck factor. */
export function musicElementVolume(volume: number, muted: boolean, ambientEnabled: boolean, duck: number): number {
  if (muted || !ambientEnabled) return 0;
  return Math.min(1, Math.max(0, volume * MUSIC_LEVEL * duck));
}

function assetBase(): string {
  const w = globalThis as { __VELMORA_DESKTOP_ASSET_BASE__?: unknown };
  return typeof w.__VELMORA_DESKTOP_ASSET_BASE__ === 'string' ? w.__VELMORA_DESKTOP_ASSET_BASE__.replace(/\/+$/, '') : '';
}

export function musicTrackUrl(name: string): string {
  return `${assetBase()}/audio/${name}.mp3`;
}

const blobUrls = new Map<string, Promise<string>>();

/** A same-origin blob URL for a track (fetched once); falls back to the plain URL when fetching fails. */
export function resolveTrackSource(name: string): Promise<string> {
  const cached = blobUrls.get(name);
  if (cached) return cached;
  const url = musicTrackUrl(name);
  const pending = (async () => {
    if (typeof fetch !== 'function' || typeof URL.createObjectURL !== 'function') return url;
    try {
      const res = await fetch(url);
      if (!res.ok) throw new Error(`HTTP ${res.status}`);
      return URL.createObjectURL(await res.blob());
    } catch (err) {
      blobUrls.delete(name);
      throw err;
    }
  })();
  blobUrls.set(name, pending);
  return pending;
}
