// The achievements a run earns at its own moments (the run controller asks these and unlocks the
// ids they return). Thresholds on lifetime totals live with the meta recorders.

export interface RunCounters {
  relicCount?: number;
  cardsDestroyedThisRun?: number;
  runDeckSize?: number;
  pranksTriggeredTotal?: number;
  sealsImbuedTotal?: number;
  signsTwistedThisRun?: number;
}

export const afterRelicBought = (c: RunCounters): string[] => ((c.relicCount ?? 0) >= 5 ? ['full_relic_rack'] : []);

export const afterCardDestroyed = (c: RunCounters): string[] =>
  ((c.cardsDestroyedThisRun ?? 0) >= 5 || (c.runDeckSize ?? Infinity) <= 8 ? ['minimalist_master'] : []);

export const afterPrankTriggered = (c: RunCounters): string[] => ((c.pranksTriggeredTotal ?? 0) >= 8 ? ['prank_king'] : []);

export const afterSealImbued = (c: RunCounters): string[] => ((c.sealsImbuedTotal ?? 0) >= 3 ? ['golden_hand'] : []);

export function afterActSettled(reason: 'quota_met' | 'boss_ko' | 'out_of_turns', actNumber: number, turnsLeft: number): string[] {
  const ids: string[] = [];
  if (reason === 'boss_ko') ids.push('boss_bankrupt');
  if (reason === 'out_of_turns') return ids;
  ids.unshift('first_act_clear');
  if (actNumber >= 3) ids.push('demo_clear');
  if (turnsLeft >= 5) ids.push('speed_runner');
  return ids;
}

export function afterSurrealResolution(cascadeLength: number, compoundClauses: number, c: RunCounters = {}): string[] {
  const ids: string[] = [];
  if (cascadeLength >= 4) ids.push('butterfly_chain_4');
  if (compoundClauses > 0 || (c.signsTwistedThisRun ?? 0) >= 3) ids.push('signboard_alchemist');
  return ids;
}
