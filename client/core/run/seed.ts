// Run seeds: a short text a player can copy, and the generator it starts.

const SEED_ALPHABET = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
const SEED_LENGTH = 8;

/** A fresh seed text (eight letters and digits without look-alikes). */
export function newRunSeed(random: () => number = Math.random): string {
  let seed = '';
  for (let i = 0; i < SEED_LENGTH; i++) seed += SEED_ALPHABET[Math.floor(random() * SEED_ALPHABET.length)];
  return seed;
}

/** Trims and upper-cases a typed seed; an empty one is null. */
export function normalizeSeed(seed: string | number | null | undefined): string | null {
  if (seed === null || seed === undefined) return null;
  const text = String(seed).trim().toUpperCase();
  return text.length > 0 ? text.slice(0, 64) : null;
}

/** 32-bit FNV-1a hash of the seed text with a salt, so each stream of a run differs. */
export function hashSeed(seed: string, salt = ''): number {
  let h = 0x811c9dc5;
  const text = `${salt}:${seed}`;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h >>> 0;
}

/** A small, fast generator (mulberry32) over [0, 1). */
export function seededRandom(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
