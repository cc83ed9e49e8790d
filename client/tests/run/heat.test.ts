import { describe, expect, it } from 'vitest';
import { BoardStore } from '../../core/board/boardStore';
import { createRoguelikeRunState, getActDefinition, type RoguelikeRunStore, type RunMetaPort } from '../../core/run';
import {
  HEAT_MODIFIERS, heatOf, heatRulesOf, MAX_HEAT, modifiersForHeat, NEUTRAL_HEAT_RULES, normalizeHeatIds,
} from '../../core/run/data/heat';
import { memoryRunSaveStore } from '../../core/run/snapshot';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { GameState } from '../../core/state/GameState';
import { createInertActionQueue } from '../../core/state/inertActionQueue';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';

const ALL = HEAT_MODIFIERS.map((m) => m.id);

function makeState(): GameState {
  return new GameState({
    boardStore: new BoardStore(), actionQueue: createInertActionQueue(), timers: new NamedTimerRegistry(),
    rng: new DeterministicRngSource(),
  });
}

async function started(options: Parameters<RoguelikeRunStore['startNewRun']>[1] = {}, meta: RunMetaPort = {},
  saves = memoryRunSaveStore()) {
  const state = makeState();
  const run = createRoguelikeRunState({ meta, saves });
  await run.startNewRun(state, { seed: 'HEATTEST', ...options });
  return { state, run, saves };
}

describe('heat modifier table', () => {
  it('has at least 10 modifiers worth at least 20 heat, each with all four texts', () => {
    expect(HEAT_MODIFIERS.length).toBeGreaterThanOrEqual(10);
    expect(MAX_HEAT).toBeGreaterThanOrEqual(20);
    expect(new Set(ALL).size).toBe(ALL.length);
    for (const m of HEAT_MODIFIERS) {
      expect(m.heat).toBeGreaterThan(0);
      for (const lang of ['en', 'zh', 'ru', 'es'] as const) {
        expect(m.name[lang].trim(), `${m.id} name ${lang}`).not.toBe('');
        expect(m.rule[lang].trim(), `${m.id} rule ${lang}`).not.toBe('');
      }
      // Each row changes some rule (a row that did nothing would add heat for free).
      expect(heatRulesOf([m.id]), m.id).not.toEqual(NEUTRAL_HEAT_RULES);
    }
  });

  it('names one set for every heat total, and reads unknown or repeated ids away', () => {
    for (let total = 0; total <= MAX_HEAT; total++) expect(heatOf(modifiersForHeat(total)), `heat ${total}`).toBe(total);
    expect(modifiersForHeat(99)).toEqual(ALL);
    expect(normalizeHeatIds(['earned_goal', 'nope', 'dear_shop', 'earned_goal', 7])).toEqual(['dear_shop', 'earned_goal']);
    expect(normalizeHeatIds('earned_goal' as never)).toEqual([]);
  });
});

describe('a run with heat', () => {
  it('heat 0 seats the plain act 1 (12 turns, quota 3000, boss 1800 with 1 shield, 1500 cash, 5 relic slots)', async () => {
    const { state, run } = await started({ heat: [] });
    expect(run.heat).toBe(0);
    expect([run.turnsRemaining, run.quotaTarget, run.maxRelicSlots, run.discardsRemaining, run.actGoalBaseline]).toEqual([12, 3000, 5, 3, 0]);
    expect(state.players[0]).toMatchObject({ money: 1500 });
    expect(state.players[1]).toMatchObject({ money: 1800, shields: 1 });
  });

  it('every modifier on: fewer turns, higher goal, better-shielded boss, fewer slots and discards, dearer shop', async () => {
    const plain = await started();
    const { state, run } = await started({ heat: ALL });
    expect(run.heat).toBe(MAX_HEAT);
    expect(run.turnsRemaining).toBe(9);
    expect(run.quotaTarget).toBe(4200);
    expect(run.maxRelicSlots).toBe(4);
    expect(run.discardsRemaining).toBe(2);
    expect(state.players[0]!.money).toBe(1500);
    expect(state.players[1]).toMatchObject({ money: 1800, shields: 3 });
    expect(state.players[2]!.money).toBe(plain.state.players[2]!.money);
    expect(run.getShopPrice(1000)).toBe(1500);
  });

  it('lets only part of the cash travel on, and half a ledger counts half of what was brought in', async () => {
    const { state, run } = await started({ heat: ['carry_tax', 'half_ledger'] });
    state.players[0]!.money = 10000;
    run.turnsRemaining = 0;
    expect(run.onHumanTurnStart(state)).toBe(true);
    expect(run.phase).toBe('act_victory');
    const cash = state.players[0]!.money;
    expect(await run.proceedToNextAct(state)).toBe(true);
    expect(state.players[0]!.money).toBe(Math.round(cash * 0.6));
    expect(run.actGoalBaseline).toBe(Math.round(cash * 0.6 * 0.5));
  });

  it('counts only what is earned in the act towards its goal, and keeps the cash at a clear', async () => {
    const { state, run } = await started({ heat: ['earned_goal', 'cold_cashout', 'no_bonus'] });
    await run.launchAct(state, 1, 20000);
    const quota = Math.round(getActDefinition(1).quota);
    expect(run.actGoalBaseline).toBe(20000);
    expect(run.cashOutActEarly(state)).toBe(false);
    state.players[0]!.money = 20000 + quota - 1;
    expect(run.cashOutActEarly(state)).toBe(false);
    state.players[0]!.money = 20000 + quota;
    // A property worth 5000 lifts net worth but, with the cold cash-out, not the cash at the clear.
    state.board.find((s) => s.type === 'property')!.ownerId = 'p1';
    const before = state.players[0]!.money;
    run.turnsRemaining = 0;
    expect(run.onHumanTurnStart(state)).toBe(true);
    const s = run.lastSettlement!;
    expect(s.reason).toBe('quota_met');
    expect(s.bonusCash).toBe(Math.round(getActDefinition(1).clearBonus * 0.5));
    expect(state.players[0]!.money).toBe(before + s.bonusCash);
  });

  it('keeps its heat and daily day through the snapshot; an older snapshot resumes with no heat', async () => {
    const { run, saves } = await started({ heat: ['short_acts', 'dear_shop'], dailyDate: '2026-12-18' });
    const saved = saves.load()!;
    expect(saved).toMatchObject({ heatModifiers: ['dear_shop', 'short_acts'], dailyDate: '2026-12-18' });
    const state2 = makeState();
    const resumed = createRoguelikeRunState({ saves });
    expect(await resumed.resumeSavedRun(state2)).toBe(true);
    expect([resumed.heat, resumed.dailyDate, resumed.turnsRemaining]).toEqual([run.heat, '2026-12-18', 9]);

    const old = { ...saved };
    delete old.heatModifiers;
    delete old.dailyDate;
    delete old.journal; // older snapshots carry no input journal either
    saves.save(old);
    const plain = createRoguelikeRunState({ saves });
    expect(await plain.resumeSavedRun(makeState())).toBe(true);
    expect([plain.heat, plain.dailyDate, plain.turnsRemaining]).toEqual([0, null, 12]);
  });

  it('reports a won run with heat as the deck\'s heat victory, a plain win not', async () => {
    const heatWins: Array<[string, number]> = [];
    const meta: RunMetaPort = { recordHeatVictory: (deck, heat) => heatWins.push([deck, heat]) };
    for (const heat of [[], ['earned_goal', 'iron_bosses']]) {
      const { state, run } = await started({ campaignMode: 'demo_3', heat }, meta);
      await run.launchAct(state, 2, 5000);
      state.players[0]!.money = 5000 + 100000;
      expect(run.cashOutActEarly(state)).toBe(true);
      expect(run.phase).toBe('run_victory');
    }
    expect(heatWins).toEqual([['wall_st_standard', 4]]);
  });
});
