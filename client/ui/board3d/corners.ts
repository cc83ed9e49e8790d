// Several tokens on one space move to its corners so none hides another.
export interface CornerOffset {
  dx: number;
  dz: number;
}

const CORNER_X = 0.42;
const CORNER_Z = 0.38;

/**
 * Offsets of the tokens standing on one space: a lone token stays centred; otherwise, in id order,
 * even places go left and odd right, the first two to the back and the others to the front
 * (a fifth token shares the third's corner).
 */
export function cornerOffsets(playerIds: readonly string[]): Map<string, CornerOffset> {
  const out = new Map<string, CornerOffset>();
  if (playerIds.length === 1) {
    out.set(playerIds[0]!, { dx: 0, dz: 0 });
    return out;
  }
  const sorted = [...playerIds].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  sorted.forEach((id, i) => {
    out.set(id, { dx: i % 2 === 0 ? -CORNER_X : CORNER_X, dz: i < 2 ? -CORNER_Z : CORNER_Z });
  });
  return out;
}

/** Groups players by the space they stand on and gives each its corner offset. */
export function spreadTokens(standing: ReadonlyArray<{ id: string; spaceId: string }>): Map<string, CornerOffset> {
  const bySpace = new Map<string, string[]>();
  for (const t of standing) {
    const list = bySpace.get(t.spaceId) ?? [];
    list.push(t.id);
    bySpace.set(t.spaceId, list);
  }
  const out = new Map<string, CornerOffset>();
  for (const ids of bySpace.values()) for (const [id, o] of cornerOffsets(ids)) out.set(id, o);
  return out;
}
