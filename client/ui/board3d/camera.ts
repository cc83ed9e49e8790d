// The orthographic camera's rules: zoom, follow with look-ahead, shake, pan with its clamp.
export const CAMERA_OFFSET = { x: 69, y: 100, z: 69 } as const;
export const ZOOM_MIN = 34;
export const ZOOM_MAX = 110;
export const USER_OFFSET_MIN = -16;
export const USER_OFFSET_MAX = 28;
export const KEY_ZOOM_STEP = 4;

export function baseZoom(windowWidth: number, phoneFrame = false): number {
  if (phoneFrame) return 48;
  if (windowWidth < 420) return 50;
  if (windowWidth < 640) return 56;
  if (windowWidth < 1024) return 65;
  return 75;
}

export function clampUserOffset(v: number): number {
  return Math.min(USER_OFFSET_MAX, Math.max(USER_OFFSET_MIN, v));
}

export function effectiveZoom(base: number, userOffset: number): number {
  return Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, base + clampUserOffset(userOffset)));
}

/** Moves a pan target by a screen drag of (dx, dy) px; the board's diagonal view makes x and z mix. */
export function panTarget(
  target: { x: number; z: number }, dx: number, dy: number, zoom: number, limits: { x: number; z: number },
): { x: number; z: number } {
  const r = 1 / (zoom * 1.414);
  return clampTarget({ x: target.x + (-dx - 2 * dy) * r, z: target.z + (dx - 2 * dy) * r }, limits);
}

export function clampTarget(t: { x: number; z: number }, limits: { x: number; z: number }): { x: number; z: number } {
  return { x: Math.min(limits.x, Math.max(-limits.x, t.x)), z: Math.min(limits.z, Math.max(-limits.z, t.z)) };
}

const SHAKE_HEAVY = ['death', 'hanged', 'tower', 'strike'];
const SHAKE_LIGHT = ['jackpot', 'ascension', 'unicorn', 'landmark'];

/** Shake intensity after a visual event of this type. */
export function shakeAfterEvent(type: string, current: number): number {
  if (SHAKE_HEAVY.some((w) => type.includes(w))) return 2;
  if (SHAKE_LIGHT.some((w) => type.includes(w))) return Math.max(current, 0.85);
  return current;
}

/** Decays the shake; below 0.1 it ends. */
export function decayShake(intensity: number, dt: number): number {
  const next = intensity * Math.pow(0.9, Math.min(dt, 0.1) * 60);
  return next < 0.1 ? 0 : next;
}

const LOOK_AHEAD = 0.5;
const LOOK_AHEAD_MIN_SPEED = 1;
const JUMP = 3;
const SNAP = 0.2;

export interface FollowInput {
  following: boolean;
  /** Where the followed token is now. */
  target: { x: number; z: number };
  dt: number;
}

/**
 * Per-frame camera motion: look-ahead in the direction the followed token moves, easing of the
 * look-at point towards the target (snapping when close while following).
 */
export class CameraRig {
  lookAt = { x: 0, z: 0 };
  private lastTarget: { x: number; z: number } | null = null;
  private ahead = { x: 0, z: 0 };

  /** Places the camera on a point at once (first frame, recentre after a board change). */
  jumpTo(p: { x: number; z: number }): void {
    this.lookAt = { x: p.x, z: p.z };
    this.lastTarget = { x: p.x, z: p.z };
    this.ahead = { x: 0, z: 0 };
  }

  step(input: FollowInput): { x: number; z: number } {
    const dt = Math.min(0.05, Math.max(0, input.dt));
    const t = input.target;
    const last = this.lastTarget ?? t;
    const mx = t.x - last.x, mz = t.z - last.z;
    const moved = Math.hypot(mx, mz);
    this.lastTarget = { x: t.x, z: t.z };
    if (!input.following || moved > JUMP) {
      this.ahead = { x: 0, z: 0 };
    } else if (dt > 0 && moved / dt > LOOK_AHEAD_MIN_SPEED) {
      const k = Math.min(4 * dt, 1);
      this.ahead.x += ((mx / moved) * LOOK_AHEAD - this.ahead.x) * k;
      this.ahead.z += ((mz / moved) * LOOK_AHEAD - this.ahead.z) * k;
    }
    const goal = { x: t.x + this.ahead.x, z: t.z + this.ahead.z };
    const dist = Math.hypot(goal.x - this.lookAt.x, goal.z - this.lookAt.z);
    if (input.following && dist < SNAP) {
      this.lookAt = goal;
    } else {
      const k = Math.min(12 * dt, 1);
      this.lookAt = { x: this.lookAt.x + (goal.x - this.lookAt.x) * k, z: this.lookAt.z + (goal.z - this.lookAt.z) * k };
    }
    return this.lookAt;
  }
}
