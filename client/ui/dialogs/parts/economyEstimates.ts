// How the economy dialog draws a landmark. Every figure of a choice comes from client/core: the engine's
// quotes of the investment choices (core/interaction/decisionQuotes) and the heist (core/pranks/heist).

/** Lit stars of a landmark: its level, else ceil(pool / 600), clamped 1–5. */
export function landmarkStars(level: number, pool: number): number {
  const raw = level > 0 ? level : Math.ceil(pool / 600);
  return Math.min(5, Math.max(1, raw));
}
