import {
  CROSSROADS_NAME_KEYS,
  DEFAULT_BOARD_SEED,
  LANDMARK_POOLS,
  SHOP_NAMES,
  STREET_LOT_NAMES,
} from './presets';
import { SeededLcg } from './seededLcg';
import type { BoardPreset, BoardTopology, SidewalkOffset, TopologyEdge, TopologyNode } from './types';

/** Distance between adjacent road nodes on the grid. */
const GRID_STEP = 2;
/** Grid-to-scene factor of landmark offsets (one grid cell in scene units). */
const OFFSET_SCALE = 0.85;
/** Minimum spacing of landmark plots from every reserved plot. */
const LANDMARK_SPACING = 3.8;
const PARCEL_SPACING = 2;
const MAX_GIANTS = 4;
const MAX_SHOPS = 3;
const FIRST_JAIL_ORDINAL = 11;

const cellKey = (x: number, z: number): string => `${x},${z}`;

interface Candidate {
  dx: number;
  dz: number;
  score: number;
}

// Preferred plot directions; left and up first, diagonals last.
const SIDEWALK_CANDIDATES: readonly Candidate[] = [
  { dx: -2, dz: 0, score: 20 },
  { dx: 0, dz: -2, score: 20 },
  { dx: 2, dz: 0, score: 15 },
  { dx: 0, dz: 2, score: 15 },
  { dx: -2, dz: -2, score: 12 },
  { dx: -2, dz: 2, score: 10 },
  { dx: 2, dz: -2, score: 10 },
  { dx: 2, dz: 2, score: 8 },
];

/** Sidewalk plots already taken by a landmark model. */
class ReservedPlots {
  readonly cells = new Set<string>();
  private readonly points: Array<{ x: number; z: number }> = [];

  reserve(x: number, z: number): void {
    this.cells.add(cellKey(x, z));
    this.points.push({ x, z });
  }

  /** Not taken, and at least `distance` (Euclidean) from every taken plot. */
  isFree(x: number, z: number, distance: number): boolean {
    if (this.cells.has(cellKey(x, z))) return false;
    return this.points.every((p) => Math.sqrt((p.x - x) ** 2 + (p.z - z) ** 2) >= distance);
  }
}

function setOffsets(node: TopologyNode, offset: SidewalkOffset, scale: number): void {
  node.landmarkScale = scale;
  node.landmarkOffsetX = offset.offsetX;
  node.landmarkOffsetY = 0;
  node.landmarkOffsetZ = offset.offsetZ;
}

function clearOffsets(node: TopologyNode, scale: number): void {
  node.landmarkScale = scale;
  node.landmarkOffsetX = 0;
  node.landmarkOffsetY = 0;
  node.landmarkOffsetZ = 0;
}

interface StreetGraph {
  nodes: TopologyNode[];
  edges: TopologyEdge[];
  outDegree: Map<string, number>;
  roadCells: Set<string>;
}

function newNode(id: string, x: number, z: number): TopologyNode {
  return {
    id,
    x,
    z,
    type: 'property',
    landmarkScale: 0,
    landmarkOffsetX: 0,
    landmarkOffsetY: 0,
    landmarkOffsetZ: 0,
  };
}

/** Walks the segments in steps of two cells, one node per step, one edge per hop. */
function walkStreets(preset: BoardPreset): StreetGraph {
  const nodes: TopologyNode[] = [];
  const byCell = new Map<string, TopologyNode>();
  const edges: TopologyEdge[] = [];
  const edgeKeys = new Set<string>();
  const outDegree = new Map<string, number>();
  const inDegree = new Map<string, number>();

  const add = (node: TopologyNode): TopologyNode => {
    nodes.push(node);
    byCell.set(cellKey(node.x, node.z), node);
    outDegree.set(node.id, 0);
    inDegree.set(node.id, 0);
    return node;
  };
  let created = 0;
  const nodeAt = (x: number, z: number): TopologyNode =>
    byCell.get(cellKey(x, z)) ?? add(newNode(`n${++created}`, x, z));

  add(newNode('start', preset.start.x, preset.start.z));

  for (const { from, to } of preset.segments) {
    const dx = to.x - from.x;
    const dz = to.z - from.z;
    const steps = Math.max(1, Math.round((Math.abs(dx) + Math.abs(dz)) / GRID_STEP));
    // Segments are orthogonal: move along x when x changes, else along z.
    const ux = dx !== 0 ? GRID_STEP * Math.sign(dx) : 0;
    const uz = dx !== 0 ? 0 : GRID_STEP * Math.sign(dz);
    let prev = nodeAt(from.x, from.z);
    for (let t = 1; t <= steps; t++) {
      const point = t === steps ? to : { x: from.x + ux * t, z: from.z + uz * t };
      const node = nodeAt(point.x, point.z);
      const key = `${prev.id}>${node.id}`;
      if (node !== prev && !edgeKeys.has(key)) {
        edgeKeys.add(key);
        edges.push({ from: prev.id, to: node.id });
        outDegree.set(prev.id, (outDegree.get(prev.id) ?? 0) + 1);
        inDegree.set(node.id, (inDegree.get(node.id) ?? 0) + 1);
      }
      prev = node;
    }
  }

  const roadCells = new Set<string>(nodes.map((n) => cellKey(n.x, n.z)));
  const byId = new Map(nodes.map((n) => [n.id, n] as const));
  for (const e of edges) {
    const a = byId.get(e.from) as TopologyNode;
    const b = byId.get(e.to) as TopologyNode;
    roadCells.add(cellKey(Math.round((a.x + b.x) / 2), Math.round((a.z + b.z) / 2)));
  }
  return { nodes, edges, outDegree, roadCells };
}

/** Hands out landmark, shop, lot and crossroads names in their fixed orders. */
class NameSource {
  private landmark = 0;
  private shop = 0;
  private lot = 0;
  private crossroads = 0;

  constructor(
    readonly landmarks: readonly string[],
    readonly shops: readonly string[],
  ) {}

  nextLandmark(): string {
    return this.landmarks[this.landmark++] as string;
  }
  nextShop(): string {
    return this.shops[this.shop++] as string;
  }
  nextLot(): string {
    return STREET_LOT_NAMES[this.lot++ % STREET_LOT_NAMES.length] as string;
  }
  nextCrossroads(): string {
    return CROSSROADS_NAME_KEYS[this.crossroads++ % CROSSROADS_NAME_KEYS.length] as string;
  }
}

export const ProceduralBoardGenerator = {
  /**
   * Picks the sidewalk plot beside a road cell where a landmark model stands:
   * off the road, not taken, preferably facing away from the grid centre.
   */
  computeSidewalkOffset(
    x: number,
    z: number,
    roadCells: ReadonlySet<string>,
    gridWidth: number,
    gridHeight: number,
    reserved: ReadonlySet<string>,
  ): SidewalkOffset {
    const cx = (gridWidth - 1) / 2;
    const cz = (gridHeight - 1) / 2;
    const ownDistance = Math.abs(x - cx) + Math.abs(z - cz);
    let best: { gx: number; gz: number } | null = null;
    let bestScore = -Infinity;
    for (const c of SIDEWALK_CANDIDATES) {
      const gx = x + c.dx;
      const gz = z + c.dz;
      const mx = x + c.dx / 2;
      const mz = z + c.dz / 2;
      let score = c.score;
      if (roadCells.has(cellKey(gx, gz)) || roadCells.has(cellKey(mx, mz))) score -= 1000;
      if (reserved.has(cellKey(gx, gz))) score -= 500;
      if (Math.abs(gx - cx) + Math.abs(gz - cz) > ownDistance) score += 3;
      if (score > bestScore) {
        bestScore = score;
        best = { gx, gz };
      }
    }
    const target = best as { gx: number; gz: number };
    return {
      targetGx: target.gx,
      targetGz: target.gz,
      offsetX: (target.gx - x) * OFFSET_SCALE,
      offsetZ: (target.gz - z) * OFFSET_SCALE,
    };
  },

  buildFromPreset(preset: BoardPreset, seed: number = DEFAULT_BOARD_SEED): BoardTopology {
    const rng = new SeededLcg(seed);
    const { nodes, edges, outDegree, roadCells } = walkStreets(preset);
    const pool = LANDMARK_POOLS[preset.landmarkPool];
    const names = new NameSource(pool.names, rng.shuffle(SHOP_NAMES));
    const reserved = new ReservedPlots();
    const { gridWidth, gridHeight } = preset;
    const sidewalk = (n: TopologyNode): SidewalkOffset =>
      ProceduralBoardGenerator.computeSidewalkOffset(n.x, n.z, roadCells, gridWidth, gridHeight, reserved.cells);
    const isHub = (n: TopologyNode): boolean => n.id !== 'start' && (outDegree.get(n.id) ?? 0) >= 2;

    // Start and crossroads claim their plots before anything else.
    const hubOffsets = new Map<string, SidewalkOffset>();
    for (const n of nodes) {
      if (n.id !== 'start' && !isHub(n)) continue;
      const offset = sidewalk(n);
      reserved.reserve(offset.targetGx, offset.targetGz);
      hubOffsets.set(n.id, offset);
    }

    let ordinal = 0;
    let properties = 0;
    let giants = 0;
    let shops = 0;
    let hasJail = false;
    let hasFortunePavilion = false;
    let hasTaxPavilion = false;
    const parcels: TopologyNode[] = [];
    const giantCap = Math.min(MAX_GIANTS, pool.names.length);
    const shopCap = Math.min(MAX_SHOPS, SHOP_NAMES.length);

    for (const n of nodes) {
      if (n.id === 'start' || isHub(n)) {
        const isStart = n.id === 'start';
        n.type = isStart ? 'start' : 'crossroads';
        n.name = isStart ? 'space_start_go' : names.nextCrossroads();
        n.poiType = isStart ? 'start' : 'crossroads';
        setOffsets(n, hubOffsets.get(n.id) as SidewalkOffset, 0.72);
        continue;
      }
      ordinal++;
      const offset = sidewalk(n);
      const freeForLandmark = reserved.isFree(offset.targetGx, offset.targetGz, LANDMARK_SPACING);
      const claim = (scale: number): void => {
        reserved.reserve(offset.targetGx, offset.targetGz);
        setOffsets(n, offset, scale);
      };

      if (!hasJail && ordinal >= FIRST_JAIL_ORDINAL && freeForLandmark) {
        hasJail = true;
        n.type = 'jail';
        n.name = 'space_jail_precinct';
        n.poiType = 'prison';
        claim(0.64);
        continue;
      }
      if (ordinal % 6 === 0 || ordinal % 10 === 0) {
        const fortune = ordinal % 6 === 0;
        n.type = fortune ? 'fortune' : 'tax';
        n.poiType = fortune ? 'event' : 'tax';
        const placed = fortune ? hasFortunePavilion : hasTaxPavilion;
        if (!placed && freeForLandmark) {
          if (fortune) hasFortunePavilion = true;
          else hasTaxPavilion = true;
          n.name = fortune ? 'space_fortune_pavilion' : 'space_tax_pavilion';
          claim(0.62);
        } else {
          clearOffsets(n, 1);
        }
        continue;
      }

      properties++;
      n.type = 'property';
      n.color = preset.colorGroup;
      if (giants < giantCap && giants < Math.min(MAX_GIANTS, Math.ceil(properties / 6)) && freeForLandmark) {
        giants++;
        n.name = names.nextLandmark();
        n.poiType = 'giant_landmark';
        claim(0.85);
      } else if (
        shops < shopCap &&
        shops < Math.min(MAX_SHOPS, Math.floor((properties + 1) / 6)) &&
        freeForLandmark
      ) {
        shops++;
        n.name = names.nextShop();
        n.poiType = 'landmark';
        claim(0.62);
      } else {
        n.name = names.nextLot();
        n.poiType = 'street_parcel';
        clearOffsets(n, 0);
        parcels.push(n);
      }
    }

    // Street parcels get small plots only where the big landmarks left room.
    for (const n of parcels) {
      const offset = sidewalk(n);
      if (reserved.isFree(offset.targetGx, offset.targetGz, PARCEL_SPACING)) {
        reserved.reserve(offset.targetGx, offset.targetGz);
        setOffsets(n, offset, 0.55);
      }
    }

    return {
      id: preset.id,
      name: preset.name,
      titleZh: preset.titleZh,
      titleEn: preset.titleEn,
      shapeBadgeZh: preset.shapeBadgeZh,
      shapeBadgeEn: preset.shapeBadgeEn,
      description: preset.description,
      gridWidth,
      gridHeight,
      nodes,
      edges,
      startNodeId: 'start',
      theme: preset.colorGroup,
    };
  },
};
