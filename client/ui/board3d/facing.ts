// Which picture of a token shows and which way it faces, and the short turn between poses.
export type Side = 'left' | 'right';

export interface FacingTarget {
  /** The back picture shows (moving away from the camera). */
  back: boolean;
  /** Screen direction the token travels towards. */
  toward: Side;
}

/**
 * Facing for a step (dx, dz) in scene units. The camera looks along (−1, −1) in x/z, so a step with
 * dx + dz < 0 leads away from it, and screen right is the direction of (1, −1).
 * A step straight along the view keeps the previous side.
 */
export function facingForStep(dx: number, dz: number, previous: Side = 'right'): FacingTarget {
  const across = dx - dz;
  return {
    back: dx + dz < -0.01,
    toward: Math.abs(across) < 1e-6 ? previous : across > 0 ? 'right' : 'left',
  };
}

/** Whether the picture must be mirrored: it faces one side by itself and must face `toward`. */
export function mirrored(pictureFaces: Side, toward: Side): boolean {
  return pictureFaces !== toward;
}

const DEG = Math.PI / 180;
/** Turn rate of the pose angle, radians per second. */
export const TURN_RATE = 3.2;

/** Pose angle of a facing: front poses at ±30°, back poses at ±150°, positive towards screen right. */
export function poseAngle(f: FacingTarget): number {
  const a = f.back ? 150 * DEG : 30 * DEG;
  return f.toward === 'right' ? a : -a;
}

/** Moves the angle towards the goal by at most TURN_RATE × dt. */
export function stepAngle(current: number, goal: number, dt: number): number {
  const d = goal - current;
  const max = TURN_RATE * dt;
  return Math.abs(d) <= max ? goal : current + Math.sign(d) * max;
}

export interface FacingView {
  back: boolean;
  toward: Side;
  /** Horizontal squeeze of the picture while it turns (1 at rest). */
  width: number;
}

/** How a pose angle is drawn: back side beyond ±90°, side by sign, narrower while edge-on. */
export function viewOfAngle(angle: number): FacingView {
  const width = Math.min(1, Math.max(0.2, Math.abs(Math.sin(angle)) / Math.sin(30 * DEG)));
  return { back: Math.abs(angle) > 90 * DEG, toward: angle >= 0 ? 'right' : 'left', width };
}
