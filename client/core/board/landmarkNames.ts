import famousLandmarks from '@engine-data/famous_landmarks.json';

// The famous-name list is shared data: the engine's inherent-giant test reads
// the same file, so the two sides cannot disagree about which names are famous.

const ASCII_WHITESPACE = /[ \t\n\v\f\r]+/g;
const ASCII_EDGE_WHITESPACE = /^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g;

/**
 * Key of a landmark name: "The Oculus (WTC Station)" → "the_oculus".
 * Only ASCII letters are lower-cased and only ASCII white space counts as
 * white space, so the engine's byte-wise version gives the same key.
 */
export function normalizeLandmarkName(name: string | null | undefined): string {
  if (typeof name !== 'string') return '';
  if (name.includes('Lot #')) return '';
  const paren = name.indexOf('(');
  const head = (paren >= 0 ? name.slice(0, paren) : name).replace(ASCII_EDGE_WHITESPACE, '');
  return head
    .replace(/[A-Z]/g, (c) => c.toLowerCase())
    .replace(ASCII_WHITESPACE, '_')
    .replace(/[^a-z0-9_]/g, '')
    .replace(/_+/g, '_')
    .replace(/^_+|_+$/g, '');
}

export const FAMOUS_LANDMARK_NAMES: ReadonlySet<string> = new Set(famousLandmarks.names);

export function isFamousGiantLandmarkName(name: string | null | undefined): boolean {
  const key = normalizeLandmarkName(name);
  return key !== '' && FAMOUS_LANDMARK_NAMES.has(key);
}
