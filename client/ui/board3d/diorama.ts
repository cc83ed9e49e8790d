// Where the city's courtyards, parks and park props go around the board.
import type { TopologyEdge, TopologyNode } from '../../core/board/types';
import { TILE_SIZE, gridToWorld, type WorldPoint } from './geometry';

export const PROP_PICTURES = [
  'prop_park_fountain.png',
  'prop_sakura_tree.png',
  'prop_pine_grove.png',
  'prop_flower_lamp.png',
  'prop_palm_oasis.png',
] as const;

const DEFAULT_LANDMARK_OFFSET = { x: 1.7, z: -1.7 };
const PLINTH_RADIUS = 0.72;
const PROP_ANCHOR_CLEARANCE = 2.55;
const PROP_SPACING = 4.2;
const MAX_PROPS = 8;

/** Deterministic 32-bit hash of a grid point (unsigned). */
export function gridHash(x: number, z: number): number {
  let h = Math.imul(x + 101, 374761393) ^ Math.imul(z + 211, 668265263);
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return (h ^ (h >>> 16)) >>> 0;
}

/** Nodes that carry a landmark: start, crossroads, jail, fortune and tax pavilions, non-parcel properties. */
export function hasLandmarkAnchor(n: TopologyNode): boolean {
  if (n.type === 'property') return n.poiType !== 'street_parcel' && (n.poiType as string) !== 'road';
  return n.type === 'start' || n.type === 'crossroads' || n.type === 'jail' || n.type === 'fortune' || n.type === 'tax';
}

/** A node's landmark offset in scene units (default (1.7, −1.7): two grid steps along the diagonal). */
export function landmarkOffset(n: TopologyNode): { x: number; z: number } {
  const x = Number.isFinite(n.landmarkOffsetX) ? n.landmarkOffsetX : DEFAULT_LANDMARK_OFFSET.x;
  const z = Number.isFinite(n.landmarkOffsetZ) ? n.landmarkOffsetZ : DEFAULT_LANDMARK_OFFSET.z;
  return { x, z };
}

/** Scene point of a node's landmark: the node plus its offset. */
export function landmarkAnchor(n: TopologyNode, gridWidth: number, gridHeight: number): WorldPoint {
  const o = landmarkOffset(n);
  const p = gridToWorld(n.x, n.z, gridWidth, gridHeight);
  return { x: p.x + o.x, z: p.z + o.z };
}

export interface Courtyard {
  gx: number;
  gz: number;
  world: WorldPoint;
  kind: 'plinth' | 'park';
  /** Park blocks within the node bounding box; outer ones sit in the margin. */
  inner: boolean;
}

export interface CourtyardPlan {
  courtyards: Courtyard[];
  anchors: WorldPoint[];
}

/**
 * Courtyards on every second grid point from 2 before to 2 after the nodes' bounding box, skipping
 * points taken by a node or an edge midpoint: a plinth near a landmark anchor, else a park block.
 */
export function planCourtyards(
  nodes: readonly TopologyNode[], edges: readonly TopologyEdge[], gridWidth: number, gridHeight: number,
): CourtyardPlan {
  if (nodes.length === 0) return { courtyards: [], anchors: [] };
  const taken = new Set<string>();
  const byId = new Map(nodes.map((n) => [n.id, n] as const));
  for (const n of nodes) taken.add(`${n.x},${n.z}`);
  for (const e of edges) {
    const a = byId.get(e.from), b = byId.get(e.to);
    if (!a || !b) continue;
    const mx = (a.x + b.x) / 2, mz = (a.z + b.z) / 2;
    if (Number.isInteger(mx) && Number.isInteger(mz)) taken.add(`${mx},${mz}`);
  }
  const anchors: WorldPoint[] = nodes.filter(hasLandmarkAnchor).map((n) => landmarkAnchor(n, gridWidth, gridHeight));
  const minX = Math.min(...nodes.map((n) => n.x)), maxX = Math.max(...nodes.map((n) => n.x));
  const minZ = Math.min(...nodes.map((n) => n.z)), maxZ = Math.max(...nodes.map((n) => n.z));
  const courtyards: Courtyard[] = [];
  for (let gx = Math.floor(minX) - 2; gx <= Math.ceil(maxX) + 2; gx += 2) {
    for (let gz = Math.floor(minZ) - 2; gz <= Math.ceil(maxZ) + 2; gz += 2) {
      if (taken.has(`${gx},${gz}`)) continue;
      const world = gridToWorld(gx, gz, gridWidth, gridHeight);
      const nearAnchor = anchors.some((a) => Math.hypot(a.x - world.x, a.z - world.z) <= PLINTH_RADIUS);
      const inner = gx > minX && gx < maxX && gz > minZ && gz < maxZ;
      courtyards.push({ gx, gz, world, kind: nearAnchor ? 'plinth' : 'park', inner });
    }
  }
  return { courtyards, anchors };
}

export interface PropPlacement {
  courtyard: Courtyard;
  picture: (typeof PROP_PICTURES)[number];
}

/**
 * At most eight park blocks get a prop: blocks well clear of every anchor, inner blocks first, then
 * by the grid hash; each chosen prop keeps its distance from the others. Pictures cycle in order.
 */
export function chooseProps(plan: CourtyardPlan): PropPlacement[] {
  const candidates = plan.courtyards
    .filter((c) => c.kind === 'park')
    .filter((c) => plan.anchors.every((a) => Math.hypot(a.x - c.world.x, a.z - c.world.z) >= PROP_ANCHOR_CLEARANCE))
    .sort((a, b) => (a.inner === b.inner ? gridHash(a.gx, a.gz) - gridHash(b.gx, b.gz) : a.inner ? -1 : 1));
  const chosen: PropPlacement[] = [];
  for (const c of candidates) {
    if (chosen.length >= MAX_PROPS) break;
    if (chosen.some((p) => Math.hypot(p.courtyard.world.x - c.world.x, p.courtyard.world.z - c.world.z) < PROP_SPACING)) continue;
    chosen.push({ courtyard: c, picture: PROP_PICTURES[chosen.length % PROP_PICTURES.length]! });
  }
  return chosen;
}

/** Half extents of the pan clamp: at least 14 units, else 65 % of the board's extent. */
export function panLimits(gridWidth: number | undefined, gridHeight: number | undefined): { x: number; z: number } {
  const w = gridWidth || 21, h = gridHeight || 21;
  return { x: Math.max(14, Math.ceil(w * TILE_SIZE * 0.65)), z: Math.max(14, Math.ceil(h * TILE_SIZE * 0.65)) };
}
