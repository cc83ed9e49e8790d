// Grid and map coordinates to scene coordinates (y up, one grid step = TILE_SIZE units).
import { TILE_SIZE } from '../../core/board/topologies';
import type { BoardTopology, TopologyNode } from '../../core/board/types';

export { TILE_SIZE };

/** Grid size assumed when a topology states none. */
export const DEFAULT_GRID_SIZE = 21;

export interface WorldPoint {
  x: number;
  z: number;
}

export function gridToWorld(x: number, z: number, gridWidth: number, gridHeight: number): WorldPoint {
  return { x: (x - (gridWidth - 1) / 2) * TILE_SIZE, z: (z - (gridHeight - 1) / 2) * TILE_SIZE };
}

export interface GisBounds {
  minLon: number;
  maxLon: number;
  minLat: number;
  maxLat: number;
}

/** Longitude runs over 0…gridWidth − 1, latitude (north up, so reversed) over 0…gridHeight − 1. */
export function gisToGrid(lon: number, lat: number, b: GisBounds, gridWidth: number, gridHeight: number): WorldPoint {
  const lonSpan = b.maxLon - b.minLon || 1;
  const latSpan = b.maxLat - b.minLat || 1;
  return {
    x: ((lon - b.minLon) / lonSpan) * (gridWidth - 1),
    z: ((b.maxLat - lat) / latSpan) * (gridHeight - 1),
  };
}

/** Positions of a topology's nodes, answering the board centre for unknown ids. */
export class BoardGeometry {
  readonly gridWidth: number;
  readonly gridHeight: number;
  private readonly byId = new Map<string, WorldPoint>();
  readonly nodes: readonly TopologyNode[];

  constructor(readonly topology: BoardTopology) {
    this.gridWidth = topology.gridWidth || DEFAULT_GRID_SIZE;
    this.gridHeight = topology.gridHeight || DEFAULT_GRID_SIZE;
    this.nodes = topology.nodes ?? [];
    for (const n of this.nodes) this.byId.set(n.id, gridToWorld(n.x, n.z, this.gridWidth, this.gridHeight));
  }

  has(spaceId: string): boolean {
    return this.byId.has(spaceId);
  }

  /** A space not on this board maps to the centre. */
  position(spaceId: string | null | undefined): WorldPoint {
    const p = spaceId == null ? undefined : this.byId.get(spaceId);
    return p ? { x: p.x, z: p.z } : { x: 0, z: 0 };
  }

  /** Node bounding box in world units; a board without nodes gives a 20 × 20 base around the centre. */
  bounds(): { minX: number; maxX: number; minZ: number; maxZ: number } {
    if (this.byId.size === 0) return { minX: -10, maxX: 10, minZ: -10, maxZ: 10 };
    let minX = Infinity, maxX = -Infinity, minZ = Infinity, maxZ = -Infinity;
    for (const p of this.byId.values()) {
      minX = Math.min(minX, p.x); maxX = Math.max(maxX, p.x);
      minZ = Math.min(minZ, p.z); maxZ = Math.max(maxZ, p.z);
    }
    return { minX, maxX, minZ, maxZ };
  }
}
