// Positions of the lite board: the topology's grid normalised into the board's box, with the box's aspect
// ratio and a tile size that keeps neighbouring tiles apart.
import { getSpacePosition } from '../../core/board/topologies';
import type { Space } from '../../core/board/types';

export interface TilePos {
  id: string;
  x: number; // 0..1 across
  y: number; // 0..1 down
}

export interface BoardLayout {
  tiles: TilePos[];
  /** Width over height of the board's box. */
  aspect: number;
  /** Tile edge as a fraction of the box's width. */
  tile: number;
}

function distinctSorted(values: number[]): number[] {
  return [...new Set(values.map((v) => Math.round(v * 1000) / 1000))].sort((a, b) => a - b);
}

function smallestGap(sorted: number[]): number {
  let gap = Infinity;
  for (let i = 1; i < sorted.length; i++) gap = Math.min(gap, sorted[i] - sorted[i - 1]);
  return gap;
}

export function layoutBoard(spaces: readonly Space[], topologyId: string): BoardLayout {
  const raw = spaces.map((s, i) => ({ id: s.id, ...getSpacePosition(s.id, topologyId), i }));
  const distinct = new Set(raw.map((r) => `${r.x},${r.z}`)).size;
  if (raw.length === 0) return { tiles: [], aspect: 1, tile: 0.1 };
  if (distinct < Math.max(2, raw.length / 2)) {
    // No usable topology: a ring.
    const tiles = raw.map((r) => {
      const a = (r.i / raw.length) * Math.PI * 2 - Math.PI / 2;
      return { id: r.id, x: 0.5 + 0.44 * Math.cos(a), y: 0.5 + 0.44 * Math.sin(a) };
    });
    return { tiles, aspect: 1, tile: Math.min(0.1, 2.6 / raw.length) };
  }
  const xs = distinctSorted(raw.map((r) => r.x));
  const zs = distinctSorted(raw.map((r) => r.z));
  const minX = xs[0], maxX = xs[xs.length - 1], minZ = zs[0], maxZ = zs[zs.length - 1];
  const unit = Math.min(smallestGap(xs), smallestGap(zs), Math.max(maxX - minX, maxZ - minZ, 1));
  // One unit of margin on every side so edge tiles stay whole.
  const w = maxX - minX + unit * 1.1;
  const h = maxZ - minZ + unit * 1.1;
  const tiles = raw.map((r) => ({
    id: r.id,
    x: (r.x - minX + unit * 0.55) / w,
    y: (r.z - minZ + unit * 0.55) / h,
  }));
  return { tiles, aspect: w / h, tile: (unit / w) * 0.92 };
}
