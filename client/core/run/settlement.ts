// The figures of an act settlement, as a pure function of the act, the reason and the run's modifiers.
import { relicBonus, relicFactor } from '../relics/passives';
import type { ActDefinition } from './data/acts';

export type SettleReason = 'quota_met' | 'boss_ko' | 'out_of_turns';

export interface SettlementInput {
  act: ActDefinition;
  reason: SettleReason;
  turnsLeft: number;
  /** Relics that change the payout. */
  hasRelic(id: string): boolean;
  /** Meta `clearBonusMult`. */
  clearBonusMult: number;
}

export interface SettlementFigures {
  won: boolean;
  ko: boolean;
  bonusCash: number;
  speedBonusCash: number;
}

export function settlementFigures(input: SettlementInput): SettlementFigures {
  const { act, reason, turnsLeft } = input;
  const won = reason === 'quota_met' || reason === 'boss_ko';
  const ko = reason === 'boss_ko';
  const has = (id: string) => input.hasRelic(id);
  const crown = relicFactor(has, 'clearBonusMult');
  const hourglass = relicFactor(has, 'speedBonusMult');
  const clear = input.clearBonusMult;
  const bounty = ko ? relicBonus(has, 'koBountyPerAct') * act.actNumber : 0;
  const base = ko ? act.bossKoBonus : won ? act.clearBonus : 0;
  return {
    won,
    ko,
    bonusCash: Math.round((base + bounty) * crown * clear),
    speedBonusCash: won ? Math.round(turnsLeft * 80 * act.actNumber * hourglass * crown * clear) : 0,
  };
}

export interface RunDustInput {
  actNumber: number;
  bossesBankrupted: number;
  pranksTriggeredTotal: number;
  peakNetWorth: number;
  victory: boolean;
  campaignMode: string;
  ascensionLevel: number;
  arcanaDustYieldMult: number;
}

/** Dust for a run that ends now. */
export function runDust(d: RunDustInput): number {
  const peak = d.peakNetWorth;
  const peakTerm = peak >= 1000000 ? 120 : peak >= 100000 ? 65 : peak >= 15000 ? 30 : 10;
  const victoryTerm = d.victory ? (d.campaignMode === 'world_tour_8' ? 240 : 110) : 0;
  const raw = 32 * Math.max(1, d.actNumber) + 35 * d.bossesBankrupted + Math.min(60, 5 * d.pranksTriggeredTotal)
    + peakTerm + victoryTerm;
  return Math.max(40, Math.round(raw * (1 + 0.2 * d.ascensionLevel) * Math.max(1, d.arcanaDustYieldMult)));
}

/** Dust for an act won mid-run. */
export function actDust(actNumber: number, arcanaDustYieldMult: number): number {
  return Math.max(15, Math.round(18 * actNumber * arcanaDustYieldMult));
}
