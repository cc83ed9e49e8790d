// The cascade a previewed card would set off: the chain length for the landing chip and the tiles its
// steps touch (cyan rings). Worked out on a copy of the run's surreal world, once per preview.
import type { LandingPreview } from '../../core/run/landingPreview';
import { resolveSurrealShock, type SurrealWorld } from '../../core/surreal/world';

export interface CascadePreview {
  chainLength: number;
  affectedSpaceIds: readonly string[];
}

const NONE: CascadePreview = { chainLength: 0, affectedSpaceIds: [] };
let lastKey = '';
let lastWorld: unknown = null;
let last: CascadePreview = NONE;

/** The predicted cascade of a landing preview, or an empty one without a surreal world. */
export function cascadePreview(world: SurrealWorld | null | undefined, preview: LandingPreview | null, actorId: string): CascadePreview {
  if (!world || !preview || preview.path.length === 0 || world.tiles.length === 0) return NONE;
  const key = `${actorId}|${preview.cardId}|${preview.reversed}|${preview.path.join('>')}`;
  if (key === lastKey && world === lastWorld) return last;
  lastKey = key;
  lastWorld = world;
  try {
    const r = resolveSurrealShock(world, {
      actorId, cardId: preview.cardId, isReversed: preview.reversed, goldenSeal: false, pathSpaceIds: preview.path,
    });
    last = { chainLength: r.chainLength, affectedSpaceIds: r.affectedSpaceIds };
  } catch {
    last = NONE;
  }
  return last;
}

/** The landing chip: the preview's summary, plus "⚡" with the chain length and "x" for chains of two or more. */
export function previewChipText(summary: string, chainLength: number): string {
  return chainLength >= 2 ? `${summary} ⚡${chainLength}x` : summary;
}
