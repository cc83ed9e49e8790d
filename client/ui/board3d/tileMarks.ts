// Rings laid on tiles for the moment's state: the inspected space, turf chains, the landing preview,
// surreal touches and pick candidates. A few instanced meshes, refilled only when their input changes.
import {
  BoxGeometry, Color, DoubleSide, InstancedMesh, MeshBasicMaterial, Object3D, RingGeometry, type Scene,
} from 'three';
import type { RoguelikeRunStore } from '../../core/run/RoguelikeRunState';
import type { GameState } from '../../core/state/GameState';
import type { SceneInputs } from './sceneInputs';
import { TILE_Y } from './city';
import type { BoardGeometry, WorldPoint } from './geometry';
import { SCENE } from './palette';
import { cascadePreview } from './surrealPreview';
import type { SurrealWorld } from '../../core/surreal/world';
import { uiState } from '../state/uiState';
import type { LandingPreview } from '../../core/run/landingPreview';

interface RingSpec {
  spaceId: string;
  inner: number;
  outer: number;
  colour: string;
  opacity: number;
  pulse?: boolean;
}

const MAX_RINGS = 160;
const MAX_STRIPS = 96;
const tmp = new Object3D();
const c = new Color();

export class TileMarks {
  private readonly ringGeo = new RingGeometry(0.9, 1, 48);
  private readonly rings: InstancedMesh;
  private readonly stripGeo = new BoxGeometry(1, 1, 1);
  private readonly strips: InstancedMesh;
  private readonly stripCores: InstancedMesh;
  private geometry: BoardGeometry | null = null;
  private lastKey = '';
  private specs: RingSpec[] = [];

  constructor(scene: Scene) {
    this.ringGeo.rotateX(-Math.PI / 2);
    // Rings of any thickness come from one unit ring: scaled to the outer radius, the inner edge is
    // drawn by a second pass only when it matters; here the ring is thin (0.9–1) and scaled, so
    // the band width follows outer × 0.1. Wider bands use several instances.
    this.rings = new InstancedMesh(this.ringGeo, new MeshBasicMaterial({ transparent: true, depthWrite: false, side: DoubleSide }), MAX_RINGS);
    this.rings.count = 0;
    this.rings.renderOrder = 2;
    this.rings.frustumCulled = false;
    this.strips = new InstancedMesh(this.stripGeo, new MeshBasicMaterial({ transparent: true, opacity: 0.36, depthWrite: false }), MAX_STRIPS);
    this.strips.count = 0;
    this.strips.frustumCulled = false;
    this.stripCores = new InstancedMesh(this.stripGeo, new MeshBasicMaterial({ transparent: true, opacity: 0.8, depthWrite: false }), MAX_STRIPS);
    this.stripCores.count = 0;
    this.stripCores.frustumCulled = false;
    scene.add(this.rings, this.strips, this.stripCores);
  }

  setBoard(geometry: BoardGeometry): void {
    this.geometry = geometry;
    this.lastKey = '';
  }

  update(game: GameState, run: RoguelikeRunStore | null, inputs: SceneInputs, time: number): void {
    const g = this.geometry;
    if (!g) return;
    const preview = run?.active ? uiState.hoveredLandingPreview : null;
    const chains = run?.active ? run.turfChainSizeBySpaceId : null;
    const edges = run?.active ? run.turfChainEdges : null;
    const cascade = cascadePreview(run?.active ? run.surrealWorld as SurrealWorld | null : null, preview, game.getLocalPlayerId());
    const key = [
      inputs.inspectedSpaceId, [...inputs.pickableSpaceIds].join(','), preview ? `${preview.cardId}:${preview.path.join('>')}:${preview.reversed}:${preview.ownerStatus}` : '',
      chains ? Object.entries(chains).map(([k, v]) => `${k}=${v}`).join(',') : '', edges?.length ?? 0, game.board.length,
      cascade.affectedSpaceIds.join(','),
    ].join('|');
    if (key !== this.lastKey) {
      this.lastKey = key;
      this.specs = this.collect(inputs, preview, chains, cascade.affectedSpaceIds);
      this.fillStrips(g, edges ?? []);
    }
    this.fillRings(g, time);
  }

  private collect(inputs: SceneInputs, preview: LandingPreview | null,
    chains: Record<string, number> | null, touched: readonly string[]): RingSpec[] {
    const out: RingSpec[] = [];
    for (const id of inputs.pickableSpaceIds) out.push({ spaceId: id, inner: 0.45, outer: 0.6, colour: '#38bdf8', opacity: 0.9, pulse: true });
    if (inputs.inspectedSpaceId) {
      out.push({ spaceId: inputs.inspectedSpaceId, inner: 0.45, outer: 0.58, colour: SCENE.inspected, opacity: 1 });
    }
    if (chains) {
      for (const [id, size] of Object.entries(chains)) {
        if (size < 2 || id === inputs.inspectedSpaceId) continue;
        out.push({ spaceId: id, inner: 0.45, outer: 0.56, colour: size >= 3 ? SCENE.chainAmber : SCENE.chainGreen, opacity: 0.95 });
      }
    }
    if (preview && preview.path.length > 0) {
      const landing = preview.targetId;
      const boss = preview.ownerStatus === 'boss';
      preview.path.slice(1).forEach((id) => {
        if (id === landing) return;
        out.push({ spaceId: id, inner: 0.38, outer: 0.49, colour: preview.reversed ? SCENE.previewPathReversed : SCENE.previewPath, opacity: 0.7 });
      });
      // Tiles the predicted surreal cascade touches.
      for (const id of touched) out.push({ spaceId: id, inner: 0.44, outer: 0.62, colour: SCENE.surreal, opacity: 0.85 });
      out.push({
        spaceId: landing, inner: 0.48, outer: 0.72, opacity: 1, pulse: true,
        colour: preview.reversed ? SCENE.previewReversed : boss ? SCENE.previewBoss : SCENE.previewLanding,
      });
    }
    return out;
  }

  private fillRings(g: BoardGeometry, time: number): void {
    let n = 0;
    for (const s of this.specs) {
      if (!g.has(s.spaceId)) continue;
      const p = g.position(s.spaceId);
      // A band from inner to outer: stacked unit rings (each covers 90–100 % of its radius).
      const pulse = s.pulse ? 1 + 0.05 * Math.sin(time * 5) : 1;
      for (let r = s.outer; r > s.inner - 1e-6 && n < MAX_RINGS; r *= 0.9) {
        this.put(n++, p, r * pulse, s.colour, s.opacity);
        if (r * 0.9 < s.inner) break;
      }
    }
    this.rings.count = n;
    this.rings.instanceMatrix.needsUpdate = true;
    if (this.rings.instanceColor) this.rings.instanceColor.needsUpdate = true;
  }

  private put(i: number, p: WorldPoint, radius: number, colour: string, opacity: number): void {
    tmp.position.set(p.x, TILE_Y + 0.02, p.z);
    tmp.rotation.set(0, 0, 0);
    tmp.scale.set(radius, 1, radius);
    tmp.updateMatrix();
    this.rings.setMatrixAt(i, tmp.matrix);
    // Opacity is folded into the colour's brightness over the light tiles: close enough for thin bands.
    this.rings.setColorAt(i, c.set(colour).multiplyScalar(0.55 + 0.45 * opacity));
  }

  private fillStrips(g: BoardGeometry, edges: ReadonlyArray<{ fromId: string; toId: string; isMonopoly: boolean }>): void {
    let n = 0;
    for (const e of edges) {
      if (n >= MAX_STRIPS || !g.has(e.fromId) || !g.has(e.toId)) continue;
      const a = g.position(e.fromId), b = g.position(e.toId);
      const len = Math.hypot(b.x - a.x, b.z - a.z);
      const rot = -Math.atan2(b.z - a.z, b.x - a.x);
      const w = e.isMonopoly ? 0.34 : 0.24;
      tmp.position.set((a.x + b.x) / 2, 0.075, (a.z + b.z) / 2);
      tmp.rotation.set(0, rot, 0);
      tmp.scale.set(len, 0.02, w);
      tmp.updateMatrix();
      this.strips.setMatrixAt(n, tmp.matrix);
      this.strips.setColorAt(n, c.set(e.isMonopoly ? SCENE.chainAmber : SCENE.chainGreen));
      tmp.scale.set(len, 0.024, w * 0.35);
      tmp.updateMatrix();
      this.stripCores.setMatrixAt(n, tmp.matrix);
      this.stripCores.setColorAt(n, c.set(e.isMonopoly ? SCENE.chainAmberCore : SCENE.chainGreenCore));
      n++;
    }
    for (const m of [this.strips, this.stripCores]) {
      m.count = n;
      m.instanceMatrix.needsUpdate = true;
      if (m.instanceColor) m.instanceColor.needsUpdate = true;
    }
  }

  dispose(): void {
    this.ringGeo.dispose();
    this.stripGeo.dispose();
    for (const m of [this.rings, this.strips, this.stripCores]) {
      (m.material as MeshBasicMaterial).dispose();
      m.dispose();
      m.removeFromParent();
    }
  }
}
