// Short effects at a space for game events: a growing ring and a burst of coins, crystals or sparks.
import {
  BoxGeometry, DoubleSide, InstancedMesh, Mesh, MeshBasicMaterial, Object3D, RingGeometry, type Scene,
} from 'three';
import type { WorldPoint } from './geometry';

export interface EffectKind {
  ring: { inner: number; outer: number; colour: string };
  particles: null | { colour: string; motion: 'fall' | 'rise' };
  durationMs: number;
}

const KINDS: Array<{ words: string[]; kind: EffectKind }> = [
  { words: ['emperor', 'wheel', 'sun', 'jackpot', 'unicorn', 'landmark'],
    kind: { ring: { inner: 0.32, outer: 0.52, colour: '#fbbf24' }, particles: { colour: '#fbbf24', motion: 'fall' }, durationMs: 1400 } },
  { words: ['death', 'devil', 'tower'], kind: { ring: { inner: 0.34, outer: 0.58, colour: '#ef4444' }, particles: null, durationMs: 1100 } },
  { words: ['empress', 'temperance', 'lovers'],
    kind: { ring: { inner: 0.3, outer: 0.48, colour: '#10b981' }, particles: { colour: '#34d399', motion: 'rise' }, durationMs: 1200 } },
  { words: ['teleport', 'world', 'star', 'priestess', 'magician'],
    kind: { ring: { inner: 0.32, outer: 0.55, colour: '#a855f7' }, particles: { colour: '#c084fc', motion: 'rise' }, durationMs: 1100 } },
  { words: ['jail', 'hanged'], kind: { ring: { inner: 0.3, outer: 0.46, colour: '#64748b' }, particles: null, durationMs: 1200 } },
];

/** The effect an event type calls for; null when it has none. First matching row wins. */
export function effectForEvent(type: string): EffectKind | null {
  const t = type.toLowerCase();
  for (const row of KINDS) if (row.words.some((w) => t.includes(w))) return row.kind;
  return null;
}

const PARTICLES = 15;
const MAX_EFFECTS = 12;
const tmp = new Object3D();

interface Running {
  kind: EffectKind;
  at: WorldPoint;
  ageMs: number;
  ring: Mesh;
  burst: InstancedMesh | null;
  seeds: number[];
}

export class EffectLayer {
  private readonly running: Running[] = [];
  private readonly particleGeo = new BoxGeometry(0.09, 0.09, 0.02);

  constructor(private readonly scene: Scene) {}

  start(type: string, at: WorldPoint): void {
    const kind = effectForEvent(type);
    if (!kind) return;
    if (this.running.length >= MAX_EFFECTS) this.finish(this.running.shift()!);
    const geo = new RingGeometry(kind.ring.inner, kind.ring.outer, 48);
    geo.rotateX(-Math.PI / 2);
    const ring = new Mesh(geo, new MeshBasicMaterial({ color: kind.ring.colour, transparent: true, depthWrite: false, side: DoubleSide }));
    ring.position.set(at.x, 0.16, at.z);
    ring.renderOrder = 3;
    this.scene.add(ring);
    let burst: InstancedMesh | null = null;
    const seeds: number[] = [];
    if (kind.particles) {
      burst = new InstancedMesh(this.particleGeo, new MeshBasicMaterial({ color: kind.particles.colour, transparent: true }), PARTICLES);
      burst.frustumCulled = false;
      for (let i = 0; i < PARTICLES; i++) seeds.push(Math.random());
      this.scene.add(burst);
    }
    this.running.push({ kind, at, ageMs: 0, ring, burst, seeds });
  }

  update(dt: number, _position: (spaceId: string) => WorldPoint): void {
    for (let i = this.running.length - 1; i >= 0; i--) {
      const r = this.running[i]!;
      r.ageMs += dt * 1000;
      const k = r.ageMs / r.kind.durationMs;
      if (k >= 1) {
        this.finish(r);
        this.running.splice(i, 1);
        continue;
      }
      const grow = 1 + 1.4 * k;
      r.ring.scale.set(grow, 1, grow);
      (r.ring.material as MeshBasicMaterial).opacity = 1 - k;
      if (r.burst && r.kind.particles) {
        const fall = r.kind.particles.motion === 'fall';
        r.seeds.forEach((s, j) => {
          const angle = s * Math.PI * 2 + j;
          const spread = 0.25 + 0.5 * ((s * 7.3) % 1);
          const y = fall ? 2.6 - 2.5 * Math.min(1, k * (1.2 + s)) : 0.2 + 2.2 * k * (0.6 + s);
          tmp.position.set(r.at.x + Math.cos(angle) * spread * (0.4 + k), Math.max(0.15, y), r.at.z + Math.sin(angle) * spread * (0.4 + k));
          tmp.rotation.set(0, angle + k * 12, k * 6 * s);
          const size = fall ? 1.6 : 1;
          tmp.scale.set(size, size, size);
          tmp.updateMatrix();
          r.burst!.setMatrixAt(j, tmp.matrix);
        });
        r.burst.instanceMatrix.needsUpdate = true;
        (r.burst.material as MeshBasicMaterial).opacity = Math.min(1, 2 * (1 - k));
      }
    }
  }

  private finish(r: Running): void {
    r.ring.removeFromParent();
    r.ring.geometry.dispose();
    (r.ring.material as MeshBasicMaterial).dispose();
    if (r.burst) {
      r.burst.removeFromParent();
      (r.burst.material as MeshBasicMaterial).dispose();
      r.burst.dispose();
    }
  }

  get count(): number {
    return this.running.length;
  }

  dispose(): void {
    for (const r of this.running.splice(0)) this.finish(r);
    this.particleGeo.dispose();
  }
}
