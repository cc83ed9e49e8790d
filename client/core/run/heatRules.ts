// Where the heat rules meet the run's own numbers: folded into the ascension tier the rules read, and
// into the act's turn count. Neutral rules return the tier and the turns untouched.
import type { AscensionTier } from './data/ascension';
import { HEAT_MIN_TURNS, type HeatRules } from './data/heat';

export function applyHeatToTier(tier: AscensionTier, rules: HeatRules): AscensionTier {
  if (rules.quotaMult === 1 && rules.extraBossShields === 0 && rules.extraBossLandmarks === 0
    && rules.shopPriceMult === 1 && rules.startCashDelta === 0) return tier;
  return {
    ...tier,
    quotaMult: tier.quotaMult * rules.quotaMult,
    extraBossShields: tier.extraBossShields + rules.extraBossShields,
    extraBossLandmarks: tier.extraBossLandmarks + rules.extraBossLandmarks,
    shopPriceMult: tier.shopPriceMult * rules.shopPriceMult,
    startCashDelta: tier.startCashDelta + rules.startCashDelta,
  };
}

/** The act's turns after the heat's change (the plain game's turns when there is none). */
export function heatTurns(turns: number, rules: HeatRules): number {
  if (rules.turnDelta === 0) return turns;
  return Math.max(HEAT_MIN_TURNS, turns + rules.turnDelta);
}
