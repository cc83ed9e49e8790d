// Walks each token along its move, hop by hop, and reports the hops; no drawing here.
import { facingForStep, poseAngle, stepAngle, viewOfAngle, type FacingView, type Side } from './facing';
import { hopPose, hopSpeed } from './hops';
import type { WorldPoint } from './geometry';

export interface MoveOrder {
  /** Queue action id; a new id starts a new move. */
  id: string;
  kind: 'MOVE' | 'TELEPORT';
  /** MOVE: space ids, first = start. */
  path: string[];
  targetPos: string;
}

export interface MotionHost {
  position(spaceId: string): WorldPoint;
  isBot(playerId: string): boolean;
  turnSpeed(): number;
  /** A hop reached a space (every hop, the last one included). */
  onHopReached(playerId: string, spaceId: string): void;
  /** The move is over and the token stands on its last space. */
  onMoveFinished(playerId: string): void;
}

export const TELEPORT_STEP_MS = 150;
/** Longest time step a walking token takes in one frame (s). */
export const HOP_DT_CAP = 0.25;

type Phase =
  | { kind: 'idle' }
  | { kind: 'hopping'; order: MoveOrder; index: number; progress: number }
  | { kind: 'teleport'; order: MoveOrder; elapsedMs: number; placed: boolean };

/** Drawable pose of a token this frame. */
export interface TokenPose {
  x: number;
  y: number;
  z: number;
  scaleX: number;
  scaleY: number;
  facing: FacingView;
  moving: boolean;
}

export class TokenMotion {
  private phase: Phase = { kind: 'idle' };
  /** Where the token rests (its space), eased corner offset added by the caller. */
  private base: WorldPoint;
  private angle = poseAngle({ back: false, toward: 'right' });
  private goalAngle = this.angle;
  private side: Side = 'right';
  private lastOrderId: string | null = null;
  pose: TokenPose;

  constructor(readonly playerId: string, private readonly host: MotionHost, spaceId: string) {
    this.base = host.position(spaceId);
    this.pose = { x: this.base.x, y: 0.5, z: this.base.z, scaleX: 1, scaleY: 1, facing: viewOfAngle(this.angle), moving: false };
  }

  get moving(): boolean {
    return this.phase.kind !== 'idle';
  }

  get currentOrderId(): string | null {
    return this.phase.kind === 'idle' ? null : this.phase.order.id;
  }

  /** Starts a move; an order already seen is ignored (the queue keeps it listed while it runs). */
  start(order: MoveOrder): void {
    if (order.id === this.lastOrderId) return;
    this.lastOrderId = order.id;
    if (order.kind === 'TELEPORT') {
      this.phase = { kind: 'teleport', order, elapsedMs: 0, placed: false };
      return;
    }
    const path = order.path.length > 0 ? order.path : [order.targetPos];
    if (path.length < 2) {
      this.place(path[path.length - 1]!);
      this.host.onHopReached(this.playerId, path[path.length - 1]!);
      this.phase = { kind: 'idle' };
      this.host.onMoveFinished(this.playerId);
      return;
    }
    this.base = this.host.position(path[0]!);
    this.phase = { kind: 'hopping', order: { ...order, path }, index: 0, progress: 0 };
    this.aimAt(path[0]!, path[1]!);
  }

  /** The move vanished before its end (cleared queue, watchdog): stand on the given space. */
  snap(spaceId: string): void {
    this.phase = { kind: 'idle' };
    this.place(spaceId);
  }

  /** Rest position without a move (a board change, a position set from outside). */
  place(spaceId: string): void {
    this.base = this.host.position(spaceId);
    this.pose.x = this.base.x;
    this.pose.z = this.base.z;
    this.pose.y = 0.5;
    this.pose.scaleX = 1;
    this.pose.scaleY = 1;
  }

  private aimAt(fromId: string, toId: string): void {
    const a = this.host.position(fromId), b = this.host.position(toId);
    const f = facingForStep(b.x - a.x, b.z - a.z, this.side);
    this.side = f.toward;
    this.goalAngle = poseAngle(f);
  }

  /**
   * Advances by dt seconds. Turns take at most 0.05 s a frame; walking takes up to HOP_DT_CAP, so that
   * on a slow renderer (a few frames a second) the token keeps to its hop speed in real time and its
   * hop reports keep arriving within the queue's wait, while a long pause (hidden tab) still cannot
   * skip more than one hop.
   */
  update(dt: number): void {
    const d = Math.max(0, dt);
    this.angle = stepAngle(this.angle, this.goalAngle, Math.min(0.05, d));
    const ph = this.phase;
    if (ph.kind === 'hopping') this.updateHop(ph, Math.min(HOP_DT_CAP, d));
    else if (ph.kind === 'teleport') this.updateTeleport(ph, Math.min(HOP_DT_CAP, d));
    this.pose.facing = viewOfAngle(this.angle);
    this.pose.moving = this.phase.kind !== 'idle';
  }

  private updateHop(ph: Extract<Phase, { kind: 'hopping' }>, dt: number): void {
    const path = ph.order.path;
    let from = this.host.position(path[ph.index]!);
    let to = this.host.position(path[ph.index + 1]!);
    let length = Math.hypot(to.x - from.x, to.z - from.z);
    ph.progress += hopSpeed({ isBot: this.host.isBot(this.playerId), turnSpeed: this.host.turnSpeed(), length }) * dt;
    while (ph.progress >= 1) {
      ph.index += 1;
      const reached = path[ph.index]!;
      this.host.onHopReached(this.playerId, reached);
      if (ph.index >= path.length - 1) {
        this.phase = { kind: 'idle' };
        this.place(reached);
        this.host.onMoveFinished(this.playerId);
        return;
      }
      ph.progress -= 1;
      from = to;
      to = this.host.position(path[ph.index + 1]!);
      length = Math.hypot(to.x - from.x, to.z - from.z);
      this.aimAt(path[ph.index]!, path[ph.index + 1]!);
    }
    const p = ph.progress;
    const hop = hopPose(p, length);
    this.base = from;
    this.pose.x = from.x + (to.x - from.x) * p;
    this.pose.z = from.z + (to.z - from.z) * p;
    this.pose.y = hop.y;
    this.pose.scaleX = hop.scaleX;
    this.pose.scaleY = hop.scaleY;
  }

  private updateTeleport(ph: Extract<Phase, { kind: 'teleport' }>, dt: number): void {
    ph.elapsedMs += dt * 1000;
    if (!ph.placed) {
      const k = Math.max(0, 1 - ph.elapsedMs / TELEPORT_STEP_MS);
      this.pose.scaleX = k;
      this.pose.scaleY = k;
      if (ph.elapsedMs >= TELEPORT_STEP_MS) {
        ph.placed = true;
        ph.elapsedMs = 0;
        this.place(ph.order.targetPos);
        this.pose.scaleX = 0;
        this.pose.scaleY = 0;
        this.host.onHopReached(this.playerId, ph.order.targetPos);
      }
      return;
    }
    const k = Math.min(1, ph.elapsedMs / TELEPORT_STEP_MS);
    this.pose.scaleX = k;
    this.pose.scaleY = k;
    if (ph.elapsedMs >= TELEPORT_STEP_MS) {
      this.phase = { kind: 'idle' };
      this.host.onMoveFinished(this.playerId);
    }
  }

  /** Rest point of the token (its space), for the corner spreading and the camera. */
  get restPoint(): WorldPoint {
    return this.base;
  }
}
