// Screen positions of the lite board: the topology's grid scaled into a unit square with a margin.
import { getSpacePosition } from '../../core/board/topologies';
import type { Space } from '../../core/board/types';

export interface TilePos {
  id: string;
  x: number; // 0..1 across
  y: number; // 0..1 down
}

export function layoutBoard(spaces: readonly Space[], topologyId: string): TilePos[] {
  const raw = spaces.map((s, i) => {
    const p = getSpacePosition(s.id, topologyId);
    // A topology without this node yields the origin for every space: fall back to a ring.
    return { id: s.id, x: p.x, z: p.z, i };
  });
  const distinct = new Set(raw.map((r) => `${r.x},${r.z}`)).size;
  if (distinct < Math.max(2, raw.length / 2)) {
    return raw.map((r) => {
      const a = (r.i / Math.max(1, raw.length)) * Math.PI * 2 - Math.PI / 2;
      return { id: r.id, x: 0.5 + 0.42 * Math.cos(a), y: 0.5 + 0.42 * Math.sin(a) };
    });
  }
  const xs = raw.map((r) => r.x);
  const zs = raw.map((r) => r.z);
  const minX = Math.min(...xs), maxX = Math.max(...xs), minZ = Math.min(...zs), maxZ = Math.max(...zs);
  const span = Math.max(maxX - minX, maxZ - minZ, 1);
  const offX = (span - (maxX - minX)) / 2, offZ = (span - (maxZ - minZ)) / 2;
  const margin = 0.06;
  return raw.map((r) => ({
    id: r.id,
    x: margin + ((r.x - minX + offX) / span) * (1 - 2 * margin),
    y: margin + ((r.z - minZ + offZ) / span) * (1 - 2 * margin),
  }));
}
