// Route labels at a crossroads: each sits above or below its anchor, flipped when two would overlap.
export interface RouteLabelInput {
  /** Screen point of the label's anchor (px). */
  x: number;
  y: number;
  /** Screen direction of the route from the branch node (px; y grows downwards). */
  dirY: number;
}

export type LabelSide = 'above' | 'below';

export const LABEL_BOX = { width: 175, height: 64 } as const;

export interface PlacedLabel {
  side: LabelSide;
  /** Extra distance (px) from the anchor, away from it on `side`: set when both sides near it were taken. */
  shift: number;
  /** Centre of the label box on screen. */
  cx: number;
  cy: number;
}

function centreOf(l: RouteLabelInput, side: LabelSide, shift = 0): PlacedLabel {
  const off = LABEL_BOX.height / 2 + shift;
  return { side, shift, cx: l.x, cy: side === 'above' ? l.y - off : l.y + off };
}

/** Boxes that merely touch (within half a pixel) do not overlap. */
function overlaps(a: PlacedLabel, b: PlacedLabel): boolean {
  return Math.abs(a.cx - b.cx) < LABEL_BOX.width - 0.5 && Math.abs(a.cy - b.cy) < LABEL_BOX.height - 0.5;
}

/**
 * A route heading up the screen gets its label above the anchor, one heading down below it.
 * Labels are then visited in order; one that overlaps an earlier label flips to the other side
 * when that side is free, else it moves further out on its own side until it clears the others.
 */
export function placeRouteLabels(labels: readonly RouteLabelInput[]): PlacedLabel[] {
  const placed: PlacedLabel[] = [];
  for (const l of labels) {
    const preferred: LabelSide = l.dirY <= 0 ? 'above' : 'below';
    let p = centreOf(l, preferred);
    if (placed.some((q) => overlaps(p, q))) {
      const flipped = centreOf(l, preferred === 'above' ? 'below' : 'above');
      if (!placed.some((q) => overlaps(flipped, q))) p = flipped;
      else {
        // Each step clears at least one box, so as many steps as labels always end free.
        for (let step = 1; placed.some((q) => overlaps(p, q)) && step <= placed.length; step += 1) {
          p = centreOf(l, preferred, step * LABEL_BOX.height);
        }
      }
    }
    placed.push(p);
  }
  return placed;
}

/** Anchor of a direction choice: towards the route's first space, min(1.15, 0.55 × distance) from the branch. */
export function directionAnchor(from: { x: number; z: number }, to: { x: number; z: number }): { x: number; z: number } {
  const dx = to.x - from.x, dz = to.z - from.z;
  const d = Math.hypot(dx, dz);
  if (d < 1e-9) return { x: from.x, z: from.z };
  const r = Math.min(1.15, 0.55 * d) / d;
  return { x: from.x + dx * r, z: from.z + dz * r };
}
