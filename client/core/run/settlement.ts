// The act settlement: its figures as pure functions of the act, the reason and the run's modifiers, and
// the win and loss checks that settle the act over the run record.
import { relicBonus, relicFactor } from '../relics/passives';
import type { GameState } from '../state/GameState';
import { cancelBotWork } from '../turn/TurnFlow';
import type { ActDefinition } from './data/acts';
import { currentAct, hasRelic, heat, heatRules, hooksOf, isPlaying, metaBonuses, quotaTarget, totalActs } from './derived';
import { journalInput } from './runJournal';
import { deleteSavedRun, markJournalBase, persistMidRunSnapshot } from './saves';
import { getBossPlayer, getLocalPlayer, humanNetWorth, raisePeak, refreshTurfChains } from './standing';
import type { ActSettlement, RunHandle, RunRecord, SettleReason } from './types';

export type { SettleReason } from './types';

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

// ---- the act's end: win and loss checks and the settlement over the run ----

/** What counts towards the act's goal: the run net worth, less the act's baseline under heat. */
export function actGoalProgress(run: RunRecord, state: GameState): number {
  return humanNetWorth(run, state) - run.actGoalBaseline;
}

function actGoalReached(run: RunRecord, state: GameState): boolean {
  return actGoalProgress(run, state) >= quotaTarget(run);
}

/** Refreshes chains and the peak, and settles on a boss knock-out. */
export function updatePeakAndCheckVictory(run: RunHandle, state: GameState): void {
  if (!isPlaying(run)) return;
  refreshTurfChains(run, state);
  raisePeak(run, humanNetWorth(run, state));
  const boss = getBossPlayer(state);
  if (boss && boss.money <= 0 && run.cardsPlayedThisAct >= 1) settleAct(run, state, 'boss_ko');
}

/** True when the act was settled (the human's turn does not start then). */
export function onHumanTurnStart(run: RunHandle, state: GameState): boolean {
  if (!isPlaying(run)) return run.active && run.phase !== 'playing';
  updatePeakAndCheckVictory(run, state);
  if (!isPlaying(run)) return true;
  if (run.turnsRemaining > 0) return false;
  settleAct(run, state, actGoalReached(run, state) ? 'quota_met' : 'out_of_turns');
  return true;
}

/** Called at every settle point; true when the act is (or has just been) settled. */
export function onLocalActionSettled(run: RunHandle, state: GameState): boolean {
  if (!isPlaying(run)) return run.active && run.phase !== 'playing';
  const human = getLocalPlayer(state);
  if (!human) return false;
  const q = state.actionQueue;
  if (state.getPlayerPendingAction(human.id) || q.activeVisualPrompt) return false;
  if (q.activeMoveByPlayer[human.id]) return false;
  if (q.queue.some((a) => a.playerId === human.id && (a.type === 'MOVE' || a.type === 'PROMPT' || a.type === 'RESOLVE_SPACE'))) {
    return false;
  }
  updatePeakAndCheckVictory(run, state);
  if (!isPlaying(run)) return true;
  if (run.turnsRemaining > 0) return false;
  if (actGoalReached(run, state)) {
    settleAct(run, state, 'quota_met');
    return true;
  }
  const humanActedNow = state.currentPlayer?.id === human.id && state.hasActedThisTurn;
  if (!humanActedNow || state.players.length === 1) {
    settleAct(run, state, 'out_of_turns');
    return true;
  }
  return false;
}

export function cashOutActEarly(run: RunHandle, state: GameState): boolean {
  if (!isPlaying(run) || !actGoalReached(run, state)) return false;
  return journalInput(run, state, { k: 'cashOut' }, () => {
    settleAct(run, state, 'quota_met');
    return true;
  });
}

export function settleAct(run: RunHandle, state: GameState, reason: SettleReason): ActSettlement | null {
  if (run.settlementPending || !run.active) return null;
  run.settlementPending = true;
  cancelBotWork(state);
  state.timers.clearPrefix('bot_');

  const act = currentAct(run);
  const meta = metaBonuses(run);
  const netWorth = humanNetWorth(run, state);
  raisePeak(run, netWorth);

  const turnsLeft = run.turnsRemaining;
  const figures = settlementFigures({
    act, reason, turnsLeft, hasRelic: (id) => hasRelic(run, id),
    clearBonusMult: meta.clearBonusMult * heatRules(run).clearBonusMult,
  });
  const { won, ko, bonusCash, speedBonusCash: speedBonus } = figures;

  if (ko) {
    run.bossesBankrupted += 1;
    run.meta.recordBossBankrupted?.();
  }
  const human = getLocalPlayer(state);
  if (won) {
    run.meta.recordActCleared?.(act.actNumber, act.cityNameEn);
    run.meta.unlockAchievement?.('first_act_clear');
    if (act.actNumber >= 3) run.meta.unlockAchievement?.('demo_clear');
    if (turnsLeft >= 5) run.meta.unlockAchievement?.('speed_runner');
    if (human) human.money = (heatRules(run).keepCashAtClear ? human.money : Math.max(human.money, netWorth)) + bonusCash + speedBonus;
    raisePeak(run, humanNetWorth(run, state));
  }

  const lastAct = !run.isEndlessMode && run.actIndex >= totalActs(run) - 1;
  const runEnds = !won || lastAct;
  const dust = runEnds
    ? runDust({
      actNumber: act.actNumber, bossesBankrupted: run.bossesBankrupted, pranksTriggeredTotal: run.pranksTriggeredTotal,
      peakNetWorth: run.peakNetWorth, victory: won, campaignMode: run.campaignMode, ascensionLevel: run.ascensionLevel,
      arcanaDustYieldMult: meta.arcanaDustYieldMult,
    })
    : actDust(act.actNumber, meta.arcanaDustYieldMult);
  run.meta.grantDust?.(dust);
  if (runEnds) run.lastRunDustAwarded = dust;

  const boss = getBossPlayer(state);
  const settlement: ActSettlement = {
    actNumber: act.actNumber, cityNameZh: act.cityNameZh, cityNameEn: act.cityNameEn, reason, netWorth,
    quotaTarget: quotaTarget(run), bonusCash, speedBonusCash: speedBonus, turnsLeft,
    bossName: boss?.name ?? act.boss.nameEn, dustAwarded: dust,
  };
  run.lastSettlement = settlement;
  state.clearAllPendingActions();
  state.actionQueue.clear();

  if (won && lastAct) {
    run.phase = 'run_victory';
    run.meta.recordRunVictory?.(run.starterDeckId, run.ascensionLevel, run.campaignMode);
    if (heat(run) > 0) run.meta.recordHeatVictory?.(run.starterDeckId, heat(run));
    deleteSavedRun(run);
  } else if (won) {
    run.phase = 'act_victory';
    markJournalBase(run, state, true);
    persistMidRunSnapshot(run, state, true);
  } else {
    run.phase = 'run_defeat';
    deleteSavedRun(run);
  }
  hooksOf(state).onActSettled?.(state, run, settlement);
  state.sync();
  return settlement;
}
