// How fast and how high a token hops from one space to the next.
export interface HopSituation {
  isBot: boolean;
  /** 1 normal, 2 fast. */
  turnSpeed: number;
  /** Distance of this hop in scene units. */
  length: number;
}

/** A hop longer than this counts as a long jump (teleport lines, shortcuts). */
export const LONG_HOP = 2;

/** Hops per second. */
export function hopSpeed(s: HopSituation): number {
  if (s.length > LONG_HOP) return s.isBot ? Math.max(2.6, 13 / s.length) : Math.max(0.8, 6 / s.length);
  const fast = s.turnSpeed >= 2;
  if (s.isBot) return fast ? 12.5 : 6.8;
  return fast ? 6.2 : 3.6;
}

/** Peak height above the base of 0.5 during a hop. */
export function hopPeak(length: number): number {
  return length > LONG_HOP ? Math.max(1.5, 0.4 * length) : 1.5;
}

export interface HopPose {
  y: number;
  scaleX: number;
  scaleY: number;
}

/** Height and squash of a token at progress p (0…1) of a hop. */
export function hopPose(p: number, length: number): HopPose {
  const s = Math.sin(Math.PI * Math.min(1, Math.max(0, p)));
  return { y: 0.5 + s * hopPeak(length), scaleX: 1 - 0.2 * s, scaleY: 1 + 0.4 * s };
}
