// The figures the economy dialog shows before the player chooses that are not the engine's (the engine
// quotes every investment choice: core/interaction/decisionQuotes).

/** A heist amount after conservation: 0 from an empty purse, else min(cash, max(150, floor(amount))). */
export function conservedHeistAmount(money: number, amount: number): number {
  if (!(money > 0)) return 0;
  return Math.min(money, Math.max(150, Math.floor(amount)));
}

/** A vault's draw: floor(cash × fraction), doubled under vengeance, then conserved. */
export function heistDraw(victimCash: number, fraction: number, vengeance: boolean): number {
  const raw = Math.floor(victimCash * fraction) * (vengeance ? 2 : 1);
  return conservedHeistAmount(victimCash, raw);
}

export const VAULT_FRACTIONS = [0.1, 0.3, 0.6] as const;

/** Lit stars of a landmark: its level, else ceil(pool / 600), clamped 1–5. */
export function landmarkStars(level: number, pool: number): number {
  const raw = level > 0 ? level : Math.ceil(pool / 600);
  return Math.min(5, Math.max(1, raw));
}
