// The static city under the tokens: ground, slabs, courtyards and parks, roads, pads, tiles and the
// drawn landmark towers. Everything that repeats is one instanced mesh, so the whole city costs a
// couple of dozen draw calls whatever the board's size.
import {
  BoxGeometry, CircleGeometry, Color, Group, IcosahedronGeometry, InstancedMesh, Matrix4, Mesh, MeshBasicMaterial, Object3D,
  CatmullRomCurve3, RingGeometry, Shape, ShapeGeometry, TubeGeometry, Vector2, Vector3, type BufferGeometry, type Material,
} from 'three';
import { polygonRings, smoothRing, toWorld, trackLinesOf } from './gisShapes';
import { bakeMeshes } from './bake';
import type { Space, TopologyNode } from '../../core/board/types';
import { chooseProps, gridHash, hasLandmarkAnchor, landmarkAnchor, planCourtyards, type PropPlacement } from './diorama';
import { TILE_SIZE, type BoardGeometry, type WorldPoint } from './geometry';
import { gradientMaterial } from './materials';
import { SCENE, tileColours } from './palette';

export const TILE_Y = 0.1;

export interface LandmarkSite {
  node: TopologyNode;
  anchor: WorldPoint;
  tower: number;
}

export interface City {
  group: Group;
  /** Clickable tile discs; instance i is node `tileIds[i]`. */
  tilePick: InstancedMesh;
  tileIds: string[];
  landmarks: LandmarkSite[];
  props: PropPlacement[];
  /** Instanced landmark towers (hidden with the landmarks setting). */
  towers: Group;
  /** Thin bars linking each landmark to its node (hidden with the landmarks setting). */
  bars: Group;
  /**
   * Replaces the instanced meshes by baked ones (for software rasterisers, where every instance costs
   * nearly a draw of its own); the tile picks keep working on the hidden instanced tiles.
   */
  bake(): void;
  dispose(): void;
}

const tmp = new Object3D();
const colour = new Color();

function instanced(geometry: BufferGeometry, material: Material, count: number): InstancedMesh {
  const m = new InstancedMesh(geometry, material, Math.max(1, count));
  m.count = count;
  m.castShadow = false;
  m.receiveShadow = true;
  return m;
}

function setInstance(mesh: InstancedMesh, i: number, x: number, y: number, z: number, sx: number, sy: number, sz: number,
  rotY = 0, hex?: string): void {
  tmp.position.set(x, y, z);
  tmp.rotation.set(0, rotY, 0);
  tmp.scale.set(sx, sy, sz);
  tmp.updateMatrix();
  mesh.setMatrixAt(i, tmp.matrix);
  if (hex) mesh.setColorAt(i, colour.set(hex));
}

function flatDisc(geometry: BufferGeometry): BufferGeometry {
  geometry.rotateX(-Math.PI / 2);
  return geometry;
}

export function buildCity(geometry: BoardGeometry, board: readonly Space[]): City {
  const group = new Group();
  group.name = 'city';
  const owned: Array<{ dispose(): void }> = [];
  const keep = <T extends { dispose(): void }>(x: T): T => { owned.push(x); return x; };
  const unitBox = keep(new BoxGeometry(1, 1, 1));
  const topo = geometry.topology;
  const nodes = geometry.nodes;
  const b = geometry.bounds();
  const cx = (b.minX + b.maxX) / 2, cz = (b.minZ + b.maxZ) / 2;

  // Ground and slabs.
  // The ground (a flat lawn far past every edge of the view) is the renderer's clear colour: the same
  // picture as a 400 × 400 plane at y −0.3, without filling every pixel twice.
  const margin = 3.8 * TILE_SIZE;
  const width = b.maxX - b.minX + 2 * margin, depth = b.maxZ - b.minZ + 2 * margin;
  // The base slab shows only as a rim around the paving: drawn as that rim (four strips reaching a little
  // under the paving), so a software rasteriser does not fill the whole board twice.
  const rim = 0.35, tuck = 0.15;
  const slab = instanced(unitBox, gradientMaterial(SCENE.baseSlab), 4);
  const outerW = width + 2 * rim, outerD = depth + 2 * rim;
  setInstance(slab, 0, cx, -0.22, cz - depth / 2 - rim / 2 + tuck / 2, outerW, 0.14, rim + tuck);
  setInstance(slab, 1, cx, -0.22, cz + depth / 2 + rim / 2 - tuck / 2, outerW, 0.14, rim + tuck);
  setInstance(slab, 2, cx - width / 2 - rim / 2 + tuck / 2, -0.22, cz, rim + tuck, 0.14, outerD);
  setInstance(slab, 3, cx + width / 2 + rim / 2 - tuck / 2, -0.22, cz, rim + tuck, 0.14, outerD);
  const paving = new Mesh(unitBox, gradientMaterial(SCENE.paving));
  paving.scale.set(width, 0.12, depth);
  paving.position.set(cx, -0.12, cz);
  paving.receiveShadow = true;
  // A map-traced board stands on its city's outline instead of the two slabs.
  const outline = topo.gisMetadata ? polygonRings(topo.boundaryPolygon) : [];
  if (outline.length > 0) {
    const shapes = outline.map((ring) => new Shape(smoothRing(toWorld(ring, topo.gisMetadata!, geometry.gridWidth, geometry.gridHeight))
      .map((p) => new Vector2(p.x, -p.z))));
    const land = new Mesh(keep(new ShapeGeometry(shapes).rotateX(-Math.PI / 2)), gradientMaterial(SCENE.paving));
    land.position.y = -0.2;
    land.receiveShadow = true;
    group.add(land);
  } else {
    group.add(slab, paving);
  }

  // Courtyards: plinths beside landmarks, park blocks elsewhere.
  const plan = planCourtyards(nodes, topo.edges ?? [], geometry.gridWidth, geometry.gridHeight);
  const plinths = plan.courtyards.filter((c) => c.kind === 'plinth');
  const parks = plan.courtyards.filter((c) => c.kind === 'park');
  const yardBase = instanced(unitBox, gradientMaterial('#ffffff', { instanced: true }), plinths.length + parks.length);
  const yardTop = instanced(unitBox, gradientMaterial('#ffffff', { instanced: true }), plinths.length + parks.length);
  let yi = 0;
  for (const c of plinths) {
    setInstance(yardBase, yi, c.world.x, 0.0, c.world.z, 1.72 * TILE_SIZE, 0.12, 1.72 * TILE_SIZE, 0, SCENE.plinthBase);
    setInstance(yardTop, yi, c.world.x, 0.08, c.world.z, 1.48 * TILE_SIZE, 0.06, 1.48 * TILE_SIZE, 0, SCENE.plinthTop);
    yi++;
  }
  for (const c of parks) {
    const [base, top] = c.inner ? SCENE.parkInner : SCENE.parkOuter;
    const h = 0.08 + (gridHash(c.gx, c.gz) % 5) * 0.012;
    setInstance(yardBase, yi, c.world.x, -0.02, c.world.z, 1.6 * TILE_SIZE, h, 1.6 * TILE_SIZE, 0, base);
    setInstance(yardTop, yi, c.world.x, -0.02 + h / 2 + 0.02, c.world.z, 1.36 * TILE_SIZE, 0.04, 1.36 * TILE_SIZE, 0, top);
    yi++;
  }
  group.add(yardBase, yardTop);

  // Trees on park blocks: small instanced cones stand in for the park art.
  const trees = parks.filter((c) => gridHash(c.gx, c.gz) % 3 !== 0);
  // Low-poly crowns: a faceted ball reads as a tree from the diorama's height.
  const treeGeo = keep(new IcosahedronGeometry(0.2, 0));
  const treeMesh = instanced(treeGeo, gradientMaterial('#ffffff', { instanced: true }), trees.length * 2);
  trees.forEach((c, i) => {
    const h = gridHash(c.gx, c.gz);
    const ox = ((h & 0xff) / 255 - 0.5) * 0.6, oz = (((h >>> 8) & 0xff) / 255 - 0.5) * 0.6;
    setInstance(treeMesh, 2 * i, c.world.x + ox, 0.3, c.world.z + oz, 1, 1.25 + (h % 3) * 0.15, 1, (h % 7) * 0.3, '#3f6212');
    setInstance(treeMesh, 2 * i + 1, c.world.x - ox, 0.24, c.world.z - oz, 0.8, 1, 0.8, (h % 5) * 0.4, '#166534');
  });
  treeMesh.castShadow = true;
  group.add(treeMesh);

  // Copses on the lawn around the city, so the board does not float on a bare green: clumps of two or
  // three crowns, denser near the city and sparse further out.
  const lawn: Array<{ x: number; z: number; size: number; h: number }> = [];
  const halfW = width / 2 + 0.35, halfD = depth / 2 + 0.35;
  for (let gx = -Math.ceil(halfW + 9); gx <= Math.ceil(halfW + 9); gx += 1.6) {
    for (let gz = -Math.ceil(halfD + 9); gz <= Math.ceil(halfD + 9); gz += 1.6) {
      const outside = Math.max(Math.abs(gx) - halfW, Math.abs(gz) - halfD);
      if (outside < 1.2) continue;
      const h = gridHash(Math.round(gx * 10), Math.round(gz * 10));
      if (h % 100 > 20 - outside * 1.8) continue;
      const x = cx + gx + ((h & 0xff) / 255 - 0.5) * 0.9, z = cz + gz + (((h >>> 8) & 0xff) / 255 - 0.5) * 0.9;
      const clump = 2 + (h >>> 20) % 2;
      for (let k = 0; k < clump; k++) {
        const a = k * 2.4 + (h % 7), r = k === 0 ? 0 : 0.28 + ((h >>> (10 + k)) % 4) * 0.04;
        lawn.push({ x: x + Math.cos(a) * r, z: z + Math.sin(a) * r, size: (k === 0 ? 1.25 : 0.85) + ((h >>> (4 + k)) % 4) * 0.12, h: h >>> k });
      }
    }
  }
  const crowns = instanced(treeGeo, gradientMaterial('#ffffff', { instanced: true }), lawn.length);
  // Bright enough to read as foliage under the ground-level shading.
  const LAWN_GREENS = ['#4d7c0f', '#65a30d', '#3f6212', '#15803d', '#4d7c0f'];
  lawn.forEach((t, i) => {
    setInstance(crowns, i, t.x, -0.22 + 0.21 * t.size, t.z, t.size, t.size * (1.15 + (t.h % 3) * 0.12), t.size, (t.h % 9) * 0.35,
      LAWN_GREENS[t.h % LAWN_GREENS.length]);
  });
  group.add(crowns);

  // Roads: one strip per connection (either direction drawn once).
  const seen = new Set<string>();
  const roads: Array<[WorldPoint, WorldPoint]> = [];
  for (const e of topo.edges ?? []) {
    if (!geometry.has(e.from) || !geometry.has(e.to)) continue;
    const key = e.from < e.to ? `${e.from}|${e.to}` : `${e.to}|${e.from}`;
    if (seen.has(key)) continue;
    seen.add(key);
    roads.push([geometry.position(e.from), geometry.position(e.to)]);
  }
  const roadMesh = instanced(unitBox, gradientMaterial(SCENE.road), roads.length);
  const stripeMesh = instanced(unitBox, new MeshBasicMaterial({ color: SCENE.roadStripe }), roads.length);
  keep(stripeMesh.material as Material);
  roads.forEach(([a, c], i) => {
    const len = Math.hypot(c.x - a.x, c.z - a.z);
    const rot = -Math.atan2(c.z - a.z, c.x - a.x);
    const mx = (a.x + c.x) / 2, mz = (a.z + c.z) / 2;
    setInstance(roadMesh, i, mx, 0.0, mz, len + 0.08, 0.06, 0.52, rot);
    setInstance(stripeMesh, i, mx, 0.036, mz, Math.max(0.1, len - 0.55), 0.012, 0.09, rot);
  });
  // Transit lines of a map-traced board replace the road strips: a gold tube with a cream core.
  const lines = topo.gisMetadata ? trackLinesOf(topo) : [];
  if (lines.length > 0) {
    const gold = gradientMaterial(SCENE.trackTube), cream = gradientMaterial(SCENE.trackCore);
    for (const line of lines) {
      const pts = toWorld(line, topo.gisMetadata!, geometry.gridWidth, geometry.gridHeight).map((p) => new Vector3(p.x, 0.05, p.z));
      const curve = new CatmullRomCurve3(pts, false, 'centripetal');
      const segments = Math.max(16, pts.length * 8);
      group.add(new Mesh(keep(new TubeGeometry(curve, segments, 0.18, 8, false)), gold),
        new Mesh(keep(new TubeGeometry(curve, segments, 0.08, 6, false)), cream));
    }
  } else {
    group.add(roadMesh, stripeMesh);
  }

  // Pads and tiles.
  const padBase = instanced(unitBox, gradientMaterial(SCENE.padBase), nodes.length);
  const padTop = instanced(unitBox, gradientMaterial(SCENE.padTop), nodes.length);
  const ringGeo = keep(flatDisc(new RingGeometry(0.3, 0.45, 40)));
  const discGeo = keep(flatDisc(new CircleGeometry(0.3, 32)));
  const rings = instanced(ringGeo, gradientMaterial('#ffffff', { instanced: true }), nodes.length);
  const discs = instanced(discGeo, gradientMaterial('#ffffff', { instanced: true }), nodes.length);
  const spaces = new Map(board.map((s) => [s.id, s] as const));
  const tileIds: string[] = [];
  nodes.forEach((n, i) => {
    const p = geometry.position(n.id);
    const space = spaces.get(n.id);
    const c = tileColours(space?.type ?? n.type, space?.color ?? n.color);
    setInstance(padBase, i, p.x, 0.025, p.z, 0.72, 0.05, 0.72);
    setInstance(padTop, i, p.x, 0.06, p.z, 0.56, 0.06, 0.56);
    setInstance(rings, i, p.x, TILE_Y, p.z, 1, 1, 1, 0, c.border);
    setInstance(discs, i, p.x, TILE_Y + 0.002, p.z, 1, 1, 1, 0, c.fill);
    tileIds.push(n.id);
  });
  group.add(padBase, padTop, rings, discs);

  // Landmark towers: a drawn skyline at each anchor, linked to its node by a thin bar.
  const landmarks: LandmarkSite[] = nodes.filter(hasLandmarkAnchor)
    .map((node) => ({ node, anchor: landmarkAnchor(node, geometry.gridWidth, geometry.gridHeight), tower: 0 }));
  const towers = new Group();
  const towerBody = instanced(unitBox, gradientMaterial('#ffffff', { instanced: true }), landmarks.length);
  const towerCap = instanced(unitBox, gradientMaterial('#ffffff', { instanced: true }), landmarks.length);
  const bars = instanced(unitBox, gradientMaterial('#ffffff', { instanced: true }), landmarks.length);
  landmarks.forEach((l, i) => {
    const h = gridHash(l.node.x, l.node.z);
    const space = spaces.get(l.node.id);
    const c = tileColours(space?.type ?? l.node.type, space?.color ?? l.node.color);
    const scale = Number.isFinite(l.node.landmarkScale) && l.node.landmarkScale > 0 ? l.node.landmarkScale : 1;
    const height = (1.1 + (h % 7) * 0.32) * Math.min(1.6, scale);
    l.tower = height;
    const w = 0.62 + ((h >>> 4) % 3) * 0.1;
    setInstance(towerBody, i, l.anchor.x, height / 2, l.anchor.z, w, height, w, 0, c.fill);
    setInstance(towerCap, i, l.anchor.x, height + 0.14, l.anchor.z, w * 0.7, 0.28, w * 0.7, 0, c.border);
    const p = geometry.position(l.node.id);
    const len = Math.hypot(l.anchor.x - p.x, l.anchor.z - p.z);
    setInstance(bars, i, (p.x + l.anchor.x) / 2, 0.04, (p.z + l.anchor.z) / 2, Math.max(0.01, len - 0.5), 0.03, 0.05,
      -Math.atan2(l.anchor.z - p.z, l.anchor.x - p.x), c.border);
  });
  towerBody.castShadow = true;
  towerCap.castShadow = true;
  towers.add(towerBody, towerCap);
  const barGroup = new Group();
  barGroup.add(bars);
  group.add(towers, barGroup);

  return {
    group, tilePick: discs, tileIds, landmarks, towers, bars: barGroup, props: chooseProps(plan),
    bake() {
      group.updateMatrixWorld(true);
      const statics = group.children.filter((c) => c !== towers && c !== barGroup);
      const swap = (holder: Group, parts: readonly Object3D[], keepHidden?: Object3D) => {
        const baked = bakeMeshes(parts);
        for (const c of parts) {
          if (c === keepHidden) { c.visible = false; continue; }
          holder.remove(c);
          if (c instanceof InstancedMesh) c.dispose();
          else c.traverse((o) => { if (o instanceof InstancedMesh) o.dispose(); });
        }
        for (const m of baked) {
          owned.push(m.geometry);
          if (!(m.material as Material).userData.heightGradient) owned.push(m.material as Material);
          holder.add(m);
        }
      };
      swap(group, statics, discs);
      swap(towers, [...towers.children]);
      swap(barGroup, [...barGroup.children]);
    },
    dispose() {
      for (const x of owned) x.dispose();
      group.traverse((o) => { if (o instanceof InstancedMesh) o.dispose(); });
    },
  };
}

/** Position-only matrix for a flat ring at a tile (used by the overlay rings). */
export function ringMatrix(p: WorldPoint, y: number, scale = 1): Matrix4 {
  tmp.position.set(p.x, y, p.z);
  tmp.rotation.set(0, 0, 0);
  tmp.scale.set(scale, 1, scale);
  tmp.updateMatrix();
  return tmp.matrix.clone();
}
