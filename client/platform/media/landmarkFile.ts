import { normalizeLandmarkName } from '../../core/board/landmarkNames';
import { CROSSROADS_NAME_KEYS, LANDMARK_POOLS, SHOP_NAMES } from '../../core/board/presets';

// The skyline sprite of a named board space. The rule is shared with the media
// generator (assets/tools), which draws one picture per name listed here, so the
// board and the asset folder cannot drift apart:
//   file = "landmark_" + normalised name + ".png"   (under the landmark URL form)
// A name the boards never hand out falls back to a generic sprite of its kind;
// the name keys of unnamed tiles ("space_fortune", "space_tax", "space_n7" …)
// have no sprite, as those tiles carry no landmark.

/** Name keys of the special tiles that carry a sprite. */
export const SPECIAL_TILE_NAME_KEYS: readonly string[] = [
  'space_start_go',
  'space_jail_precinct',
  'space_fortune_pavilion',
  'space_tax_pavilion',
  ...CROSSROADS_NAME_KEYS,
];

export const GENERIC_LANDMARK_FILE = 'landmark_generic_giant.png';
export const GENERIC_SHOP_FILE = 'landmark_generic_shop.png';

/** Every normalised name the eight presets can put on a board. */
export const LANDMARK_SPRITE_KEYS: ReadonlySet<string> = new Set(
  [...Object.values(LANDMARK_POOLS).flatMap((pool) => pool.names), ...SHOP_NAMES, ...SPECIAL_TILE_NAME_KEYS]
    .map((name) => normalizeLandmarkName(name))
    .filter((key) => key !== ''),
);

/** "Statue of Liberty" → "landmark_statue_of_liberty.png"; "" when the name has no key. */
export function landmarkFileForKey(key: string): string {
  return key === '' ? '' : `landmark_${key}.png`;
}

/**
 * Sprite file for a space name (and its point-of-interest type), relative to the
 * landmark folder; null for names without a sprite (street lots, unnamed tiles).
 */
export function landmarkSpriteFile(name: string | null | undefined, poiType?: string | null): string | null {
  const key = normalizeLandmarkName(name);
  if (key === '') return null;
  if (LANDMARK_SPRITE_KEYS.has(key)) return landmarkFileForKey(key);
  if (key.startsWith('space_')) return null;
  if (poiType === 'landmark') return GENERIC_SHOP_FILE;
  if (poiType === 'street_parcel' || poiType === 'road') return null;
  return GENERIC_LANDMARK_FILE;
}
