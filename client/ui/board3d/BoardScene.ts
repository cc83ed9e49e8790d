// The 3D board: renderer, camera, city, tokens and overlays, driven by one animation loop.
// Nothing here is reactive: each frame reads the game state and writes positions straight into
// three.js objects and element styles.
import {
  AmbientLight, DirectionalLight, OrthographicCamera, PCFShadowMap, Raycaster, Scene, Vector2, Vector3, WebGLRenderer,
} from 'three';
import type { Space } from '../../core/board/types';
import { getBoardTopology } from '../../core/board/topologies';
import type { MovePayload, QueuedAction, TeleportPayload } from '../../core/queue/types';
import type { RoguelikeRunStore } from '../../core/run/RoguelikeRunState';
import type { GameState } from '../../core/state/GameState';
import { getTurnHooks } from '../../core/turn/hooks';
import { CAMERA_OFFSET, CameraRig, KEY_ZOOM_STEP, baseZoom, clampTarget, clampUserOffset, decayShake, effectiveZoom, panTarget, shakeAfterEvent } from './camera';
import { buildCity, type City } from './city';
import { spreadTokens, type CornerOffset } from './corners';
import { panLimits } from './diorama';
import { EffectLayer } from './effects';
import { BoardGeometry, type WorldPoint } from './geometry';
import { LIGHT_SCALE, useVertexLighting } from './materials';
import { Overlay } from './overlay';
import { SCENE } from './palette';
import type { SceneInputs } from './sceneInputs';
import { TileMarks } from './tileMarks';
import { TokenMotion, type MotionHost, type MoveOrder } from './tokenMotion';
import { Traffic } from './traffic';

export interface BoardSceneOptions {
  game: GameState;
  run?: RoguelikeRunStore | null;
  /** Phone-frame simulation (smaller base zoom). */
  phoneFrame?: boolean;
  isTouchDevice?: boolean;
  onFirstFrame(): void;
  onTilePick(spaceId: string): void;
  onTokenPick(playerId: string): void;
  /** A context loss: `fatal` after the second one within 10 s. */
  onContextLoss(fatal: boolean): void;
  onCardReveal?(event: { id: string; payload: unknown }): void;
  /** Signboard twists from the board: whether the twist mode is on (with charges left), and the twist itself. */
  twist?: { enabled(): boolean; twist(spaceId: string): void };
}

const CONTEXT_LOSS_WINDOW_MS = 10000;
const DRAG_START_PX = 6;
const CLICK_SLOP_PX = 8;
const DOUBLE_TAP_MS = 280;
const DEFERRED_DECOR_MS = 900;
let contextLossTimes: number[] = [];

export class BoardScene {
  readonly renderer: WebGLRenderer;
  readonly scene = new Scene();
  readonly camera = new OrthographicCamera(-1, 1, 1, -1, 0.1, 2000);
  readonly game: GameState;
  private geometry!: BoardGeometry;
  private city: City | null = null;
  private topologyId = '';
  private boardRef: readonly Space[] | null = null;
  private readonly rig = new CameraRig();
  private readonly overlay: Overlay;
  private readonly marks: TileMarks;
  private readonly effects: EffectLayer;
  private readonly traffic: Traffic;
  private readonly tokens = new Map<string, TokenMotion>();
  private readonly corners = new Map<string, CornerOffset>();
  private readonly eased = new Map<string, { dx: number; dz: number }>();
  private frame = 0;
  private last = 0;
  private time = 0;
  private firstFrameAt = 0;
  private shake = 0;
  private userZoomOffset = 0;
  private wasFollowing = true;
  private zoom = 75;
  private panTargetPos: WorldPoint = { x: 0, z: 0 };
  private disposed = false;
  private width = 1;
  private height = 1;
  private readonly seenEvents = new Set<string>();
  private lastEventsRef: readonly unknown[] | null = null;
  private readonly raycaster = new Raycaster();
  private readonly ndc = new Vector2();
  private readonly pointers = new Map<number, { x: number; y: number; startX: number; startY: number }>();
  private dragging = false;
  private pinchDistance = 0;
  private lastTapAt = 0;
  private readonly resizeObserver: ResizeObserver | null;
  private readonly cleanups: Array<() => void> = [];
  inputs: SceneInputs = {
    pickableSpaceIds: new Set(), pickablePlayerIds: new Set(), inspectedSpaceId: null, hideLandmarks: false, inputLocked: false,
    screenShake: true,
  };
  /** Figures for the benchmark. */
  readonly stats = { frames: 0, drawCalls: 0, triangles: 0, updateMs: 0, renderMs: 0, overlayMs: 0 };

  constructor(private readonly host: HTMLElement, private readonly options: BoardSceneOptions) {
    this.game = options.game;
    const mobile = !!options.isTouchDevice;
    let renderer = new WebGLRenderer({ antialias: !mobile, powerPreference: 'high-performance' });
    // A software rasteriser (no GPU) spends a whole frame on multisampling and the shadow pass:
    // draw it like a phone, without either.
    this.softwareGl = isSoftwareRenderer(renderer);
    if (this.softwareGl && !mobile) {
      renderer.dispose();
      renderer = new WebGLRenderer({ antialias: false, powerPreference: 'high-performance' });
    }
    const light = mobile || this.softwareGl;
    useVertexLighting(this.softwareGl);
    this.renderer = renderer;
    this.renderer.setPixelRatio(Math.min(window.devicePixelRatio || 1, light ? 1.5 : 2));
    if (this.softwareGl) this.renderer.setPixelRatio(1);
    this.renderer.shadowMap.enabled = !light;
    this.renderer.shadowMap.type = PCFShadowMap;
    this.renderer.setClearColor(SCENE.groundLit);
    const canvas = this.renderer.domElement;
    canvas.className = 'board3d-canvas';
    canvas.tabIndex = 0;
    host.appendChild(canvas);
    this.overlay = new Overlay(host, this.camera, {
      onTokenClick: (id) => options.onTokenPick(id),
      onTileClick: (id) => options.onTilePick(id),
      onTwist: options.twist ? (id) => options.twist!.twist(id) : undefined,
    });

    // Light intensities are tuned for the physical light units of the renderer (π × the classic values).
    this.scene.add(new AmbientLight(SCENE.ambient, 1.38 * LIGHT_SCALE));
    const sun = new DirectionalLight(SCENE.sun, 1.32 * LIGHT_SCALE);
    sun.position.set(20, 40, 20);
    sun.castShadow = !light;
    sun.shadow.mapSize.set(2048, 2048);
    const sc = sun.shadow.camera;
    sc.left = -18; sc.right = 18; sc.top = 18; sc.bottom = -18; sc.near = 0.5; sc.far = 100;
    sun.shadow.bias = -0.0005;
    this.scene.add(sun, sun.target);
    this.sun = sun;

    this.marks = new TileMarks(this.scene);
    this.effects = new EffectLayer(this.scene);
    this.traffic = new Traffic(this.scene);

    this.resizeObserver = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(() => this.resize());
    this.resizeObserver?.observe(host);
    this.resize();
    this.bindInput(canvas);
    this.syncBoard(true);
    this.frame = requestAnimationFrame((t) => this.tick(t));
  }

  private readonly sun: DirectionalLight;
  /** Drawn by a software rasteriser: no shadows, no multisampling, pixel ratio 1. */
  readonly softwareGl: boolean;

  // ---- board ----------------------------------------------------------------------------------------

  /** Rebuilds the city when the board or its layout changed. */
  private syncBoard(force = false): void {
    const topoId = this.game.currentTopologyId;
    const board = this.game.board;
    if (!force && topoId === this.topologyId && board === this.boardRef) return;
    const layoutChanged = topoId !== this.topologyId;
    this.topologyId = topoId;
    this.boardRef = board;
    this.geometry = new BoardGeometry(getBoardTopology(topoId));
    if (this.city) {
      this.scene.remove(this.city.group);
      this.city.dispose();
    }
    this.city = buildCity(this.geometry, board);
    if (this.softwareGl) this.city.bake();
    this.scene.add(this.city.group);
    this.overlay.setBoard(this.geometry, this.city, board);
    this.marks.setBoard(this.geometry);
    this.traffic.setBoard(this.geometry);
    if (layoutChanged) {
      for (const t of this.tokens.values()) t.snap(this.restSpaceOf(t.playerId));
      const local = this.localRestPoint();
      this.rig.jumpTo(local);
      this.panTargetPos = local;
    }
  }

  private restSpaceOf(playerId: string): string {
    const p = this.game.getPlayer(playerId);
    return p ? p.visualPosition ?? p.position : '';
  }

  private localRestPoint(): WorldPoint {
    return this.geometry.position(this.restSpaceOf(this.game.getLocalPlayerId()));
  }

  // ---- tokens -----------------------------------------------------------------------------------------

  private readonly motionHost: MotionHost = {
    position: (id) => this.geometry.position(id),
    isBot: (id) => !!this.game.getPlayer(id)?.isBot,
    turnSpeed: () => getTurnHooks(this.game).turnSpeed?.(this.game) ?? 1,
    onHopReached: (playerId, spaceId) => {
      const p = this.game.getPlayer(playerId);
      if (p) p.visualPosition = spaceId;
      this.overlay.hopSound(playerId);
      const q = this.game.actionQueue as { notifyHopProgress?: (id: string) => void };
      q.notifyHopProgress?.(playerId);
    },
    onMoveFinished: (playerId) => {
      window.dispatchEvent(new CustomEvent('hopFinished', { detail: playerId }));
      const q = this.game.actionQueue as { notifyHopComplete?: (id: string) => void };
      q.notifyHopComplete?.(playerId);
    },
  };

  private syncTokens(): void {
    const players = this.game.players;
    const seen = new Set<string>();
    const moves = this.game.actionQueue.activeMoveByPlayer;
    for (const p of players) {
      seen.add(p.id);
      let t = this.tokens.get(p.id);
      if (!t) {
        t = new TokenMotion(p.id, this.motionHost, p.visualPosition ?? p.position);
        this.tokens.set(p.id, t);
      }
      const action = moves[p.id] ?? null;
      if (action?.id && (action.type === 'MOVE' || action.type === 'TELEPORT')) {
        if (t.currentOrderId !== action.id) t.start(toOrder(action, p.visualPosition ?? p.position));
      } else if (t.moving) {
        // The move vanished before its end: stand where the table says.
        t.snap(p.visualPosition ?? p.position);
      } else {
        const rest = p.visualPosition ?? p.position;
        const at = this.geometry.position(rest);
        if (Math.abs(at.x - t.restPoint.x) > 1e-6 || Math.abs(at.z - t.restPoint.z) > 1e-6) t.place(rest);
      }
    }
    for (const id of [...this.tokens.keys()]) if (!seen.has(id)) this.tokens.delete(id);
    // Corners: only resting tokens share a space.
    const standing = players.filter((p) => !this.tokens.get(p.id)?.moving && !p.isBankrupt)
      .map((p) => ({ id: p.id, spaceId: p.visualPosition ?? p.position }));
    this.corners.clear();
    for (const [id, o] of spreadTokens(standing)) this.corners.set(id, o);
  }

  // ---- frame ------------------------------------------------------------------------------------------

  private tick(now: number): void {
    if (this.disposed) return;
    this.frame = requestAnimationFrame((t) => this.tick(t));
    // A resume replays the act at full speed: its frames would only slow it down.
    if ((this.options.run as { replaying?: boolean } | null | undefined)?.replaying) return;
    const t0 = performance.now();
    const rawDt = this.last === 0 ? 1 / 60 : Math.max(0, (now - this.last) / 1000);
    const dt = Math.min(0.05, rawDt);
    this.last = now;
    this.time += dt;
    this.syncBoard();
    this.syncTokens();
    this.pollEvents();

    const localId = this.game.getLocalPlayerId();
    const current = this.game.currentPlayer;
    let followPoint = this.localRestPoint();
    let followMoving = false;
    for (const [id, t] of this.tokens) {
      t.update(rawDt);
      const goal = this.corners.get(id) ?? { dx: 0, dz: 0 };
      const e = this.eased.get(id) ?? { dx: goal.dx, dz: goal.dz };
      const k = Math.min(1, 8 * dt);
      e.dx += (goal.dx - e.dx) * k;
      e.dz += (goal.dz - e.dz) * k;
      this.eased.set(id, e);
      if (id === localId) {
        followPoint = { x: t.pose.x, z: t.pose.z };
        followMoving = t.moving;
      }
    }

    // Camera. Following turned on from outside (a recentre button, a new act) starts at the base zoom.
    const following = this.game.cameraFollowPlayer;
    if (following && !this.wasFollowing) this.userZoomOffset = 0;
    this.wasFollowing = following;
    if (following) {
      const sp = this.game.cameraSmoothPos;
      if (Math.abs(sp.x - followPoint.x) > 0.01 || Math.abs(sp.z - followPoint.z) > 0.01) {
        this.game.cameraSmoothPos = { x: followPoint.x, z: followPoint.z };
      }
      if (this.game.cameraIsMoving !== followMoving) this.game.cameraIsMoving = followMoving;
      this.panTargetPos = followPoint;
    }
    const look = this.rig.step({ following, target: this.panTargetPos, dt });
    this.shake = decayShake(this.shake, dt);
    const sx = this.shake > 0 ? (Math.random() - 0.5) * this.shake : 0;
    const sz = this.shake > 0 ? (Math.random() - 0.5) * this.shake : 0;
    const tx = look.x - 1, tz = look.z - 1;
    this.camera.position.set(tx + CAMERA_OFFSET.x + sx, CAMERA_OFFSET.y, tz + CAMERA_OFFSET.z + sz);
    this.camera.lookAt(tx, 0, tz);
    const zoom = effectiveZoom(baseZoom(window.innerWidth, this.options.phoneFrame), this.userZoomOffset);
    if (zoom !== this.zoom || this.camera.zoom !== zoom) {
      this.zoom = zoom;
      this.camera.zoom = zoom;
      this.camera.updateProjectionMatrix();
    }
    // Shadows follow the view so the ±18 shadow box always covers what is seen.
    this.sun.position.set(look.x + 20, 40, look.z + 20);
    this.sun.target.position.set(look.x, 0, look.z);

    const decorOn = this.firstFrameAt > 0 && now - this.firstFrameAt >= DEFERRED_DECOR_MS;
    this.marks.update(this.game, this.options.run ?? null, this.inputs, this.time);
    this.effects.update(dt, (spaceId) => this.geometry.position(spaceId));
    this.traffic.picturesShown = this.overlay.trafficPictures;
    if (decorOn) this.traffic.update(dt);
    this.camera.updateMatrixWorld();

    const t1 = performance.now();
    this.renderer.render(this.scene, this.camera);
    const t2 = performance.now();
    const info = this.renderer.info.render;
    this.stats.frames += 1;
    this.stats.drawCalls = info.calls;
    this.stats.triangles = info.triangles;

    this.overlay.update({
      game: this.game, run: this.options.run ?? null, inputs: this.inputs, time: this.time, zoom: this.zoom,
      tokens: this.tokens, eased: this.eased, currentId: current?.id ?? null, localId,
      width: this.width, height: this.height, decorOn,
      cars: decorOn ? this.traffic.carViews() : [], flyer: decorOn ? this.traffic.flyerView() : null,
      twistMode: !this.inputs.inputLocked && !!this.options.twist?.enabled(),
    });
    const t3 = performance.now();
    this.stats.updateMs = t1 - t0;
    this.stats.renderMs = t2 - t1;
    this.stats.overlayMs = t3 - t2;

    if (this.firstFrameAt === 0) {
      this.firstFrameAt = now;
      this.options.onFirstFrame();
    }
  }

  private pollEvents(): void {
    const events = this.game.visualEvents;
    if (events === this.lastEventsRef) return;
    this.lastEventsRef = events;
    for (const ev of events) {
      if (this.seenEvents.has(ev.id)) continue;
      this.seenEvents.add(ev.id);
      // Events that were already there when the view opened are history, not news.
      if (this.firstFrameAt === 0) continue;
      if (this.inputs.screenShake) this.shake = shakeAfterEvent(ev.type, this.shake);
      if (ev.type === 'card_reveal') this.options.onCardReveal?.(ev);
      else this.effects.start(ev.type, this.effectPoint(ev.payload));
    }
    if (this.seenEvents.size > 200) {
      const keep = new Set(events.map((e) => e.id));
      for (const id of this.seenEvents) if (!keep.has(id)) this.seenEvents.delete(id);
    }
  }

  private effectPoint(payload: unknown): WorldPoint {
    const p = (payload ?? {}) as Record<string, unknown>;
    const space = p.spaceId ?? p.targetSpaceId ?? p.space;
    if (typeof space === 'string' && this.geometry.has(space)) return this.geometry.position(space);
    const who = p.playerId ?? p.targetId ?? p.targetPlayerId;
    if (typeof who === 'string') {
      const t = this.tokens.get(who);
      if (t) return { x: t.pose.x, z: t.pose.z };
    }
    return this.localRestPoint();
  }

  // ---- size and input ---------------------------------------------------------------------------------

  resize(): void {
    const w = Math.max(1, this.host.clientWidth), h = Math.max(1, this.host.clientHeight);
    this.width = w;
    this.height = h;
    this.renderer.setSize(w, h, true);
    this.camera.left = -w / 2;
    this.camera.right = w / 2;
    this.camera.top = h / 2;
    this.camera.bottom = -h / 2;
    this.camera.updateProjectionMatrix();
  }

  private bindInput(canvas: HTMLCanvasElement): void {
    const on = <K extends keyof HTMLElementEventMap>(el: HTMLElement | Window, type: K, fn: (e: HTMLElementEventMap[K]) => void,
      opts?: AddEventListenerOptions) => {
      el.addEventListener(type, fn as EventListener, opts);
      this.cleanups.push(() => el.removeEventListener(type, fn as EventListener));
    };
    on(canvas, 'pointerdown', (e) => this.onPointerDown(e));
    on(canvas, 'pointermove', (e) => this.onPointerMove(e));
    on(canvas, 'pointerup', (e) => this.onPointerUp(e));
    on(canvas, 'pointercancel', (e) => { this.pointers.delete(e.pointerId); });
    on(canvas, 'wheel', (e) => this.onWheel(e), { passive: false });
    on(window, 'keydown', (e) => this.onKey(e as KeyboardEvent));
    const lost = (e: Event) => this.onContextLost(e);
    canvas.addEventListener('webglcontextlost', lost);
    this.cleanups.push(() => canvas.removeEventListener('webglcontextlost', lost));
  }

  private get locked(): boolean {
    return this.inputs.inputLocked;
  }

  private onPointerDown(e: PointerEvent): void {
    if (this.locked) return;
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    this.pointers.set(e.pointerId, { x: e.clientX, y: e.clientY, startX: e.clientX, startY: e.clientY });
    (e.target as HTMLElement).setPointerCapture?.(e.pointerId);
    if (this.pointers.size === 2) this.pinchDistance = this.fingerDistance();
  }

  private fingerDistance(): number {
    const [a, b] = [...this.pointers.values()];
    return a && b ? Math.hypot(a.x - b.x, a.y - b.y) : 0;
  }

  private onPointerMove(e: PointerEvent): void {
    const p = this.pointers.get(e.pointerId);
    if (!p || this.locked) return;
    const dx = e.clientX - p.x, dy = e.clientY - p.y;
    p.x = e.clientX;
    p.y = e.clientY;
    if (this.pointers.size >= 2) {
      const d = this.fingerDistance();
      this.setUserZoom(this.userZoomOffset + 0.14 * (d - this.pinchDistance));
      this.pinchDistance = d;
      return;
    }
    if (!this.dragging && Math.hypot(e.clientX - p.startX, e.clientY - p.startY) >= DRAG_START_PX) {
      this.dragging = true;
      this.game.cameraFollowPlayer = false;
      this.panTargetPos = { ...this.rig.lookAt };
    }
    if (this.dragging) {
      this.panTargetPos = panTarget(this.panTargetPos, dx, dy, this.zoom, this.limits());
    }
  }

  private onPointerUp(e: PointerEvent): void {
    const p = this.pointers.get(e.pointerId);
    this.pointers.delete(e.pointerId);
    if (this.pointers.size === 0) this.dragging = false;
    if (!p || this.locked) return;
    if (Math.hypot(e.clientX - p.startX, e.clientY - p.startY) > CLICK_SLOP_PX) return;
    const now = performance.now();
    if (now - this.lastTapAt < DOUBLE_TAP_MS) {
      this.lastTapAt = 0;
      this.recentre();
      return;
    }
    this.lastTapAt = now;
    const id = this.tileAt(e.clientX, e.clientY);
    if (id) {
      this.overlay.clickSound();
      this.options.onTilePick(id);
    }
  }

  /** The tile under a screen point, if any. */
  tileAt(clientX: number, clientY: number): string | null {
    if (!this.city) return null;
    const r = this.renderer.domElement.getBoundingClientRect();
    this.ndc.set(((clientX - r.left) / r.width) * 2 - 1, -((clientY - r.top) / r.height) * 2 + 1);
    this.raycaster.setFromCamera(this.ndc, this.camera);
    const hit = this.raycaster.intersectObject(this.city.tilePick, false)[0];
    if (hit && hit.instanceId !== undefined) return this.city.tileIds[hit.instanceId] ?? null;
    // Forgiving picks: the nearest tile centre within half a tile of the ground point.
    const ground = new Vector3();
    const ray = this.raycaster.ray;
    if (Math.abs(ray.direction.y) < 1e-6) return null;
    const t = (0.1 - ray.origin.y) / ray.direction.y;
    ground.copy(ray.origin).addScaledVector(ray.direction, t);
    let best: string | null = null, bestD = 0.5;
    for (const id of this.city.tileIds) {
      const q = this.geometry.position(id);
      const d = Math.hypot(q.x - ground.x, q.z - ground.z);
      if (d < bestD) { bestD = d; best = id; }
    }
    return best;
  }

  /** Screen point (client px) of a space, for tests and tooltips. */
  screenPointOf(spaceId: string): { x: number; y: number } {
    const p = this.geometry.position(spaceId);
    const v = new Vector3(p.x, 0.1, p.z).project(this.camera);
    const r = this.renderer.domElement.getBoundingClientRect();
    return { x: r.left + ((v.x + 1) / 2) * r.width, y: r.top + ((1 - v.y) / 2) * r.height };
  }

  private onWheel(e: WheelEvent): void {
    if (this.locked) return;
    e.preventDefault();
    const notches = Math.sign(e.deltaY);
    this.setUserZoom(this.userZoomOffset - 4 * notches);
  }

  private onKey(e: KeyboardEvent): void {
    if (this.locked) return;
    const t = e.target as HTMLElement | null;
    if (t && (t.tagName === 'INPUT' || t.tagName === 'TEXTAREA' || t.isContentEditable)) return;
    if (e.key === '+' || e.key === '=') this.setUserZoom(this.userZoomOffset + KEY_ZOOM_STEP);
    else if (e.key === '-' || e.key === '_') this.setUserZoom(this.userZoomOffset - KEY_ZOOM_STEP);
    else if (e.key === '0') this.recentre();
  }

  private setUserZoom(v: number): void {
    this.userZoomOffset = clampUserOffset(v);
  }

  private limits(): { x: number; z: number } {
    return panLimits(this.geometry.topology.gridWidth, this.geometry.topology.gridHeight);
  }

  /** Follow the local player again from its tile, at the base zoom. */
  recentre(): void {
    this.game.cameraFollowPlayer = true;
    this.userZoomOffset = 0;
    this.panTargetPos = clampTarget(this.localRestPoint(), this.limits());
  }

  private onContextLost(e: Event): void {
    e.preventDefault();
    const now = performance.now();
    contextLossTimes = contextLossTimes.filter((t) => now - t < CONTEXT_LOSS_WINDOW_MS);
    contextLossTimes.push(now);
    this.options.onContextLoss(contextLossTimes.length >= 2);
  }

  dispose(): void {
    this.disposed = true;
    cancelAnimationFrame(this.frame);
    for (const c of this.cleanups) c();
    this.resizeObserver?.disconnect();
    this.overlay.dispose();
    this.effects.dispose();
    this.traffic.dispose();
    this.marks.dispose();
    this.city?.dispose();
    this.renderer.dispose();
    this.renderer.domElement.remove();
  }
}

function isSoftwareRenderer(renderer: WebGLRenderer): boolean {
  // WebKit masks the renderer's name from pages; the desktop host asks GL itself and says so.
  if ((globalThis as { __VELMORA_SOFTWARE_GL__?: unknown }).__VELMORA_SOFTWARE_GL__ === true) return true;
  try {
    const gl = renderer.getContext();
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    return /swiftshader|llvmpipe|softpipe|software/i.test(name);
  } catch {
    return false;
  }
}

function toOrder(action: QueuedAction, fallback: string): MoveOrder {
  if (action.type === 'TELEPORT') {
    const p = (action.payload ?? {}) as Partial<TeleportPayload>;
    return { id: action.id!, kind: 'TELEPORT', path: [], targetPos: p.targetPos ?? fallback };
  }
  const p = (action.payload ?? {}) as Partial<MovePayload>;
  const path = Array.isArray(p.path) ? p.path.map(String) : [];
  return { id: action.id!, kind: 'MOVE', path: path.length ? path : [p.targetPos ?? fallback], targetPos: p.targetPos ?? fallback };
}
