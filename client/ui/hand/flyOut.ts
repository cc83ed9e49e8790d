// The path of a played card flying from its slot towards the table (window centre, 42 % of its height).
export const FLY_MS = 520;

export interface FlyFrame { dx: number; dy: number; scale: number; rotate: number; opacity: number; }

const easeOutCubic = (t: number) => 1 - (1 - t) ** 3;

/** Frame at time fraction t (0..1) for a card whose centre must travel (gapX, gapY). */
export function flyFrame(t: number, gapX: number, gapY: number): FlyFrame {
  const u = easeOutCubic(Math.min(1, Math.max(0, t)));
  const arc = Math.sin(Math.PI * u);
  return {
    dx: u * 0.75 * gapX,
    dy: u * 0.78 * gapY - 32 * arc,
    scale: 1 + 0.28 * arc - 0.15 * u,
    rotate: 8 * arc,
    opacity: 1 - u,
  };
}

export function flyKeyframes(from: DOMRect, viewW: number, viewH: number, steps = 12): Keyframe[] {
  const gapX = viewW / 2 - (from.left + from.width / 2);
  const gapY = viewH * 0.42 - (from.top + from.height / 2);
  const frames: Keyframe[] = [];
  for (let i = 0; i <= steps; i++) {
    const f = flyFrame(i / steps, gapX, gapY);
    frames.push({
      transform: `translate(${f.dx}px, ${f.dy}px) scale(${f.scale}) rotate(${f.rotate}deg)`,
      opacity: f.opacity,
      offset: i / steps,
    });
  }
  return frames;
}
