// The figures the economy dialog shows before the player chooses. The game state applies the real outcome;
// these only preview it.

/** Shares a tranche buys: the cost itself into an empty pool, else max(1, floor(cost × total / pool)). */
export function newSharesFor(cost: number, pool: number, totalShares: number): number {
  if (pool <= 0 || totalShares <= 0) return Math.max(0, Math.floor(cost));
  return Math.max(1, Math.floor((cost * totalShares) / pool));
}

/** The stake after investing, as shown: "<1%" when positive but under 1, else a rounded percentage. */
export function stakeLabel(ownShares: number, totalShares: number, newShares: number): string {
  const total = totalShares + newShares;
  if (total <= 0) return '0%';
  const pct = ((ownShares + newShares) / total) * 100;
  if (pct > 0 && pct < 1) return '<1%';
  return `${Math.round(pct)}%`;
}

/** What a raid on a shared pool would yield. */
export function raidEstimate(pool: number, rivalShielded: boolean, rivalCash: number, baseRent: number, level: number): { shieldBreak: boolean; amount: number } {
  if (rivalShielded) return { shieldBreak: true, amount: Math.min(400, Math.max(60, Math.floor(pool / 12))) };
  const skim = pool > 160 ? Math.min(Math.max(0, pool - 100), Math.min(2500, Math.max(60, Math.floor(pool / 5)))) : Math.floor(pool / 4);
  const rent = Math.min(Math.floor(Math.max(0, rivalCash)), Math.max(25, baseRent) * Math.max(1, level));
  return { shieldBreak: false, amount: skim + rent };
}

/** The fee for passing through a pool one holds no share of, as labelled (never above the cash). */
export function passingFee(pool: number, baseRent: number, level: number, cash: number): number {
  const fee = Math.min(1500, Math.max(Math.floor(pool / 10), Math.max(20, baseRent) * Math.max(1, level)));
  return Math.max(0, Math.min(Math.floor(cash), fee));
}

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
