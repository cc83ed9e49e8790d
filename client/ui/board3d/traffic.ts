// Street traffic along the roads and one flyer at a time crossing the sky.
import {
  BoxGeometry, Color, Group, InstancedMesh, Mesh, Object3D, SphereGeometry, type Material, type Scene,
} from 'three';
import type { BoardGeometry, WorldPoint } from './geometry';
import { gradientMaterial } from './materials';

const MAX_CARS = 4;
const LANE = 0.14;
const STOP_GAP = 0.46;
const SLOW_GAP = 0.96;
const CAR_COLOURS = ['#ef4444', '#f8fafc', '#facc15', '#0ea5e9'];

interface Car {
  from: string;
  to: string;
  /** Distance travelled along the current edge. */
  s: number;
  baseSpeed: number;
  x: number;
  z: number;
  heading: number;
}

/** Speed factor for a car with the nearest car ahead in its lane at `gap` units. */
export function followingFactor(gap: number): number {
  if (gap <= STOP_GAP) return 0;
  if (gap >= SLOW_GAP) return 1;
  return (gap - STOP_GAP) / (SLOW_GAP - STOP_GAP);
}

export type FlyerKind = 'plane' | 'blimp' | 'balloon' | 'airliner';
const FLYER_CYCLE: FlyerKind[] = ['plane', 'blimp', 'balloon', 'airliner'];
const FLYER: Record<FlyerKind, { height: [number, number]; speed: [number, number] }> = {
  plane: { height: [3.1, 3.9], speed: [1.85, 2.75] },
  airliner: { height: [3.6, 4.5], speed: [2.15, 3.15] },
  blimp: { height: [2.8, 3.5], speed: [0.58, 0.88] },
  balloon: { height: [2.3, 3.1], speed: [0.36, 0.61] },
};

const tmp = new Object3D();
const col = new Color();
const between = (r: () => number, [a, b]: [number, number]) => a + (b - a) * r();

/** A car or flyer as the pictures over the scene draw it: where it is and which way it travels. */
export interface MoverView {
  x: number;
  y: number;
  z: number;
  dx: number;
  dz: number;
  /** Size factor (a leaving flyer shrinks away). */
  scale: number;
}

export class Traffic {
  /** Pictures stand in for the drawn cars and flyers: the meshes stay hidden. */
  picturesShown = false;
  private geometry: BoardGeometry | null = null;
  private next = new Map<string, string[]>();
  private cars: Car[] = [];
  private readonly box = new BoxGeometry(1, 1, 1);
  private readonly bodies: InstancedMesh;
  private readonly cabins: InstancedMesh;
  private readonly flyer = new Group();
  private readonly flyerParts = new Map<FlyerKind, Group>();
  private flyerIndex = 0;
  private flyerScale = 1;
  private running = false;
  private flyerWait = 11 + 4 * Math.random();
  private flight: null | { kind: FlyerKind; x: number; z: number; dx: number; dz: number; y: number; speed: number; t: number; travelled: number } = null;

  constructor(scene: Scene, private readonly random: () => number = Math.random) {
    this.bodies = new InstancedMesh(this.box, gradientMaterial('#ffffff', { instanced: true }), MAX_CARS);
    this.cabins = new InstancedMesh(this.box, gradientMaterial('#ffffff', { instanced: true }), MAX_CARS);
    for (const m of [this.bodies, this.cabins]) { m.count = 0; m.frustumCulled = false; m.castShadow = true; }
    scene.add(this.bodies, this.cabins, this.flyer);
    this.buildFlyers();
    this.flyer.visible = false;
  }

  setBoard(geometry: BoardGeometry): void {
    this.geometry = geometry;
    this.next.clear();
    for (const e of geometry.topology.edges ?? []) {
      if (!geometry.has(e.from) || !geometry.has(e.to)) continue;
      const list = this.next.get(e.from) ?? [];
      list.push(e.to);
      this.next.set(e.from, list);
    }
    const starts = [...this.next.keys()];
    this.cars = [];
    for (let i = 0; i < Math.min(MAX_CARS, starts.length); i++) {
      const from = starts[Math.floor((i + 0.5) * starts.length / MAX_CARS)]!;
      const to = this.next.get(from)![0]!;
      this.cars.push({ from, to, s: 0, baseSpeed: 1.38 + 0.14 * (i % 3), x: 0, z: 0, heading: 0 });
      this.bodies.setColorAt(i, col.set(CAR_COLOURS[i % CAR_COLOURS.length]!));
      this.cabins.setColorAt(i, col.set('#1e293b'));
    }
    this.bodies.count = this.cabins.count = 0;
  }

  update(dt: number): void {
    this.running = true;
    this.updateCars(dt);
    this.updateSky(dt);
  }

  private lanePoint(car: Car, s: number): WorldPoint & { heading: number; length: number } {
    const g = this.geometry!;
    const a = g.position(car.from), b = g.position(car.to);
    const len = Math.hypot(b.x - a.x, b.z - a.z) || 1;
    const ux = (b.x - a.x) / len, uz = (b.z - a.z) / len;
    // Right-hand lane: the right of a direction (ux, uz) on the ground is (−uz, ux) seen from above with z down.
    const k = Math.min(1, s / len);
    return { x: a.x + (b.x - a.x) * k - uz * LANE, z: a.z + (b.z - a.z) * k + ux * LANE, heading: Math.atan2(-uz, ux), length: len };
  }

  private updateCars(dt: number): void {
    if (!this.geometry || this.cars.length === 0) return;
    for (const car of this.cars) {
      let gap = Infinity;
      for (const other of this.cars) {
        if (other === car || other.from !== car.from || other.to !== car.to || other.s <= car.s) continue;
        gap = Math.min(gap, other.s - car.s);
      }
      car.s += car.baseSpeed * followingFactor(gap) * dt;
      let p = this.lanePoint(car, car.s);
      if (car.s >= p.length) {
        const options = this.next.get(car.to) ?? [];
        const back = options.filter((n) => n !== car.from);
        const pick = (back.length ? back : options)[Math.floor(this.random() * Math.max(1, (back.length ? back : options).length))];
        car.s -= p.length;
        if (pick) { car.from = car.to; car.to = pick; } else { [car.from, car.to] = [car.to, car.from]; car.s = 0; }
        p = this.lanePoint(car, car.s);
      }
      car.x = p.x; car.z = p.z; car.heading = p.heading;
    }
    this.cars.forEach((car, i) => {
      tmp.position.set(car.x, 0.12, car.z);
      tmp.rotation.set(0, car.heading, 0);
      tmp.scale.set(0.34, 0.1, 0.18);
      tmp.updateMatrix();
      this.bodies.setMatrixAt(i, tmp.matrix);
      tmp.position.y = 0.2;
      tmp.scale.set(0.18, 0.08, 0.15);
      tmp.updateMatrix();
      this.cabins.setMatrixAt(i, tmp.matrix);
    });
    this.bodies.count = this.cabins.count = this.picturesShown ? 0 : this.cars.length;
    this.bodies.instanceMatrix.needsUpdate = true;
    this.cabins.instanceMatrix.needsUpdate = true;
  }

  private updateSky(dt: number): void {
    if (!this.flight) {
      this.flyerWait -= dt;
      if (this.flyerWait > 0) return;
      const kind = FLYER_CYCLE[this.flyerIndex++ % FLYER_CYCLE.length]!;
      const spec = FLYER[kind];
      // Blimps keep to the four axis directions; the others take any heading.
      const angle = kind === 'blimp' ? Math.floor(this.random() * 4) * (Math.PI / 2) : this.random() * Math.PI * 2;
      const dx = Math.cos(angle), dz = Math.sin(angle);
      const lateral = (6 + 3.8 * this.random()) * (this.random() < 0.5 ? -1 : 1);
      this.flight = {
        kind, dx, dz, y: between(this.random, spec.height), speed: between(this.random, spec.speed), t: 0, travelled: 0,
        x: -dx * 20 - dz * lateral, z: -dz * 20 + dx * lateral,
      };
      for (const [k, g] of this.flyerParts) g.visible = k === kind;
      this.flyer.visible = true;
    }
    const f = this.flight;
    f.t += dt;
    f.x += f.dx * f.speed * dt;
    f.z += f.dz * f.speed * dt;
    f.travelled += f.speed * dt;
    const sway = f.kind === 'blimp' ? 0.14 * Math.sin(0.7 * f.t) : f.kind === 'balloon' ? 0.26 * Math.sin(0.45 * f.t) : 0;
    this.flyer.position.set(f.x, f.y + sway, f.z);
    this.flyer.rotation.set(0, Math.atan2(-f.dz, f.dx), 0);
    const fromCentre = Math.hypot(f.x, f.z);
    const leaving = f.travelled > 20;
    const fade = leaving ? 1 - Math.min(1, Math.max(0, (fromCentre - 16.5) / 5.5)) : 1;
    this.flyer.scale.setScalar(Math.max(0.001, fade));
    this.flyerScale = fade;
    this.flyer.visible = !this.picturesShown;
    if (leaving && fromCentre >= 22) {
      this.flight = null;
      this.flyer.visible = false;
      this.flyerWait = 22 + 12 * this.random();
    }
  }

  /** The cars on the road (empty until traffic starts). */
  carViews(): MoverView[] {
    if (!this.running) return [];
    return this.cars.map((c) => ({ x: c.x, y: 0.08, z: c.z, dx: Math.cos(c.heading), dz: -Math.sin(c.heading), scale: 1 }));
  }

  /** The flyer in the sky, if one is crossing. */
  flyerView(): (MoverView & { kind: FlyerKind }) | null {
    const f = this.flight;
    if (!f) return null;
    const sway = f.kind === 'blimp' ? 0.14 * Math.sin(0.7 * f.t) : f.kind === 'balloon' ? 0.26 * Math.sin(0.45 * f.t) : 0;
    return { kind: f.kind, x: f.x, y: f.y + sway, z: f.z, dx: f.dx, dz: f.dz, scale: this.flyerScale };
  }

  private buildFlyers(): void {
    const mat = (hex: string) => gradientMaterial(hex);
    const part = (geo: BoxGeometry | SphereGeometry, m: Material, x: number, y: number, z: number, sx: number, sy: number, sz: number) => {
      const mesh = new Mesh(geo, m);
      mesh.position.set(x, y, z);
      mesh.scale.set(sx, sy, sz);
      return mesh;
    };
    const sphere = new SphereGeometry(1, 20, 14);
    const plane = new Group();
    plane.add(part(this.box, mat('#f8fafc'), 0, 0, 0, 0.9, 0.14, 0.16), part(this.box, mat('#e2e8f0'), 0.05, 0, 0, 0.2, 0.04, 1.0),
      part(this.box, mat('#ef4444'), -0.4, 0.12, 0, 0.14, 0.22, 0.04));
    const airliner = new Group();
    airliner.add(part(this.box, mat('#e2e8f0'), 0, 0, 0, 1.5, 0.2, 0.22), part(this.box, mat('#cbd5e1'), 0.1, 0, 0, 0.32, 0.05, 1.6),
      part(this.box, mat('#1d4ed8'), -0.66, 0.18, 0, 0.2, 0.3, 0.05));
    const blimp = new Group();
    blimp.add(part(sphere, mat('#d4a547'), 0, 0, 0, 0.9, 0.32, 0.32), part(this.box, mat('#334155'), 0, -0.34, 0, 0.3, 0.1, 0.12));
    const balloon = new Group();
    balloon.add(part(sphere, mat('#e5683a'), 0, 0.3, 0, 0.42, 0.5, 0.42), part(this.box, mat('#78350f'), 0, -0.35, 0, 0.14, 0.12, 0.14));
    for (const [k, g] of [['plane', plane], ['airliner', airliner], ['blimp', blimp], ['balloon', balloon]] as const) {
      g.visible = false;
      this.flyerParts.set(k, g);
      this.flyer.add(g);
    }
  }

  dispose(): void {
    this.box.dispose();
    for (const m of [this.bodies, this.cabins]) { m.dispose(); m.removeFromParent(); }
    this.flyer.removeFromParent();
  }
}
