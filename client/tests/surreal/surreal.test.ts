import { beforeAll, describe, expect, it, vi } from 'vitest';
import { WasmBridge } from '../../core/engine';
import {
  addState, createSurrealWorld, resolveRivalLanding, resolveSignboardTwist, resolveSurrealShock, SIGNIFIERS, SurrealSystem,
  type SurrealWorld, type Tile, type WorldPlayer, type WorldSpace,
} from '../../core/surreal';
import { relicTable } from '../relics/fixture';

beforeAll(async () => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  await WasmBridge.loadBoardEngine();
});

function spaces(n: number): WorldSpace[] {
  return Array.from({ length: n }, (_, i) => ({
    id: `s${i}`, type: i === 0 ? 'start' : 'property', price: 200, level: 0, ownerId: null, nameEn: `Street ${i}`, nameZh: `街${i}`,
  }));
}

const human: WorldPlayer = { id: 'p1', name: 'Tycoon', isHuman: true, isBoss: false, money: 5000, shields: 0, positionIndex: 0 };
const boss: WorldPlayer = { id: 'b1', name: 'Boss', isHuman: false, isBoss: true, money: 5000, shields: 1, positionIndex: 0 };

/** A 12-tile world in act 1, cleared of its opening states and signs. */
function plainWorld(players: WorldPlayer[] = [human, boss], thoughts: string[] = []): SurrealWorld {
  const w = createSurrealWorld({ act: 1, spaces: spaces(12), players, internalizedThoughts: thoughts, lexicalCharges: 2 });
  for (const t of w.tiles) { t.states = []; delete t.signboard; }
  return w;
}

const tile = (w: SurrealWorld, i: number): Tile => w.tiles[i]!;
const path = (...idx: number[]) => idx.map((i) => `s${i}`);

describe('the world and its states', () => {
  it('drops the oldest of two states for a third, and clamps stacks to 1..6', () => {
    const t = tile(plainWorld(), 3);
    addState(t, 'tulip_bubble', 1);
    addState(t, 'velvet_hype', 2);
    expect(addState(t, 'velvet_hype', 9, 'reversed')).toBe(6);
    addState(t, 'omen_seal', 0);
    expect(t.states.map((s) => [s.stateId, s.stacks])).toEqual([['velvet_hype', 6], ['omen_seal', 1]]);
    expect(t.states[0]!.polarity).toBe('reversed');
  });

  it('opens an act with signboards every n tiles, a tulip bubble, and from act 2 a velvet line and an urban legend', () => {
    const w1 = createSurrealWorld({ act: 1, spaces: spaces(12), players: [human, boss], lexicalCharges: 2 });
    expect(w1.tiles.filter((t) => t.signboard).map((t) => [t.index, t.signboard!.signifierId]))
      .toEqual([[1, 'enter_wait'], [3, 'liquid_assets'], [5, 'asset_freeze'], [7, 'fine_parking'], [9, 'net_prophet'], [11, 'selling_short']]);
    expect(tile(w1, 3).states).toEqual([{ stateId: 'tulip_bubble', stacks: 1, polarity: 'upright', ownerId: 'city' }]);
    expect(w1.rivalProfiles.b1?.egoLeverageStacks).toBe(1);
    const w2 = createSurrealWorld({ act: 2, spaces: spaces(12), players: [human, boss], lexicalCharges: 2 });
    expect(tile(w2, 1).signboard?.signifierId).toBe(SIGNIFIERS[2]!.id);
    expect(tile(w2, 4).states[0]?.stateId).toBe('tulip_bubble');
    expect(tile(w2, 8).states[0]?.stateId).toBe('velvet_hype');
    expect(tile(w2, 10).states[0]?.stateId).toBe('urban_legend');
  });
});

describe('the shock of a card play', () => {
  it('stops at 8 steps, the 8th paying ×2.96', () => {
    const rivals = [1, 2, 3].map((i) => ({ ...boss, id: `r${i}`, isBoss: i === 1, positionIndex: i }));
    const w = plainWorld([human, ...rivals], ['too_big_to_fail', 'mobius_accounting']);
    w.mobiusSpendCounter = 2;
    tile(w, 5).signboard = { signifierId: 'good_deed', twisted: true, amberPot: 0, triggersCount: 0 };
    addState(tile(w, 5), 'urban_legend', 2);
    const r = resolveSurrealShock(w, { actorId: 'p1', cardId: 'cups_8', isReversed: false, goldenSeal: false, pathSpaceIds: path(0, 1, 2, 3, 4, 5) });
    expect(r.steps.map((s) => s.event)).toEqual(['CYCLE_CROSSING', 'PAWN_BRUSH', 'PAWN_BRUSH', 'PAWN_BRUSH', 'TABLOID_INCIDENT',
      'IDLE_VACANCY', 'ACQUIRE_DEED', 'CYCLE_CROSSING']);
    expect(r.chainLength).toBe(8);
    expect(r.chainMultiplier).toBe(2.96);
    expect(r.steps[7]!.echoId).toBe('echo_deja_vu_double');
    expect([r.steps[7]!.cashDelta, r.steps[7]!.rivalCashDrain]).toEqual([Math.round(210 * 2.96), Math.round(90 * 2.96)]);
    expect(r.steps[1]!.cashDelta).toBe(Math.round(130 * 1.28));
    expect(r.totalCashGain).toBe(r.steps.reduce((n, s) => n + s.cashDelta, 0));
    expect(r.previewSummaryEn).toMatch(/^⚡ 8-Hop Surreal Cascade \(.+\) · Est\. \+\$[\d,]+ · \+\d+✨$/);
    expect(r.nextWorld.rivalProfiles.r2?.godfatherFavorStacks).toBe(1);
    expect(w.rivalProfiles.r2?.godfatherFavorStacks).toBe(0);
  });

  it('stacks ×1.45 (insolvency), ×1.4 (inverted gravity) and ×1.5 (golden) on a reversed golden play with 800', () => {
    const play = (money: number, thoughts: string[], golden: boolean) => resolveSurrealShock(
      plainWorld([{ ...human, money }, boss], thoughts),
      { actorId: 'p1', cardId: 'wands_4', isReversed: true, goldenSeal: golden, pathSpaceIds: path(5) });
    const base = play(5000, [], false);
    expect(base.steps.map((s) => [s.event, s.cashDelta, s.rivalCashDrain])).toEqual([['LIQUIDITY_CRUNCH', 190, 190]]);
    const stacked = play(800, ['schrodinger_insolvency', 'inverted_gravity'], true);
    expect(stacked.totalCashGain).toBe(Math.round(190 * 1.45 * 1.4 * 1.5));
    expect(stacked.birthedThoughtIds).toEqual(expect.arrayContaining(['schrodinger_insolvency', 'inverted_gravity']));
    expect(stacked.voiceWhisper.voice).toBe('fever_pitch');
  });

  it('swords pop a tulip bubble after twisting the tile\'s sign; a déjà vu tile replays the first step', () => {
    const w = plainWorld();
    tile(w, 4).signboard = { signifierId: 'net_prophet', twisted: false, amberPot: 0, triggersCount: 0 };
    addState(tile(w, 4), 'tulip_bubble', 3);
    addState(tile(w, 4), 'deja_vu_loop', 1);
    const r = resolveSurrealShock(w, { actorId: 'p1', cardId: 'swords_4', isReversed: false, goldenSeal: false, pathSpaceIds: path(4) });
    expect(r.steps.map((s) => [s.event, s.cashDelta])).toEqual([
      ['TABLOID_INCIDENT', 190], ['WINDFALL_SPIKE', Math.round(310 * 3 * 1.28)], ['CYCLE_CROSSING', Math.round(Math.max(180, 162) * 1.56)]]);
    expect(tile(r.nextWorld, 4).signboard?.twisted).toBe(true);
    expect(r.steps[0]!.twistedSignboardSpaceId).toBe('s4');
  });

  it('a major law: the Tower liquidates every bubble and clears the rivals\' leverage', () => {
    const w = plainWorld();
    addState(tile(w, 2), 'tulip_bubble', 2);
    addState(tile(w, 7), 'tulip_bubble', 3);
    const r = resolveSurrealShock(w, { actorId: 'p1', cardId: 'tower', isReversed: false, goldenSeal: false, pathSpaceIds: path(9) });
    const law = r.steps.find((s) => s.echoId === 'echo_major_tower_minsky')!;
    // The swords-like impulse of the Tower first plants a Lv.2 bubble on the landing tile: 2 + 3 + 2.
    expect(r.steps[0]!.titleEn).toBe('Planted Insider Rezoning Rumor: Tulip Bubble Lv.2!');
    expect(law.titleEn).toBe('The Tower Minsky Collapse: Liquidated 7 Citywide Bubbles!');
    expect(law.dustGain).toBe(2);
    expect(r.nextWorld.tiles.some((t) => t.states.some((s) => s.stateId === 'tulip_bubble'))).toBe(false);
    expect(r.nextWorld.rivalProfiles.b1?.egoLeverageStacks).toBe(0);
    expect(r.voiceWhisper.voice).toBe('inland_arcana');
  });
});

describe('twisting signboards', () => {
  it('needs a charge unless free, and never applies the hop multiplier', () => {
    const w = plainWorld();
    w.lexicalCharges = 0;
    tile(w, 6).signboard = { signifierId: 'good_deed', twisted: false, amberPot: 0, triggersCount: 0 };
    expect(resolveSignboardTwist(w, 's6', 'p1').steps).toHaveLength(0);
    const free = resolveSignboardTwist(w, 's6', 'p1', { freeTwist: true });
    expect(free.steps.map((s) => [s.titleEn, s.cashDelta])).toEqual([['Sign Twisted: TITLE [DEED] ➔ GOOD [DEED] CHARITY', 160 + 180]]);
    expect(free.nextWorld.lexicalCharges).toBe(0);
    w.lexicalCharges = 1;
    expect(resolveSignboardTwist(w, 's6', 'p1').nextWorld.lexicalCharges).toBe(0);
  });

  it('two twisted signs with 400 and 200 in their amber pots add 1200 to the Frozen Bullion Amber clause', () => {
    const w = plainWorld();
    tile(w, 3).signboard = { signifierId: 'asset_freeze', twisted: true, amberPot: 400, triggersCount: 1 };
    tile(w, 5).signboard = { signifierId: 'liquid_assets', twisted: false, amberPot: 200, triggersCount: 0 };
    const r = resolveSignboardTwist(w, 's5', 'p1', { freeTwist: true });
    expect(r.steps.map((s) => [s.event, s.cashDelta, s.rivalCashDrain])).toEqual([
      ['TABLOID_INCIDENT', 160 + 220, 220], ['TURF_SYNERGY', 420 + 1200, 240 + 1200]]);
    expect(r.triggeredCompoundIds).toEqual(['glacier_amber']);
    expect(r.birthedThoughtIds).toEqual(expect.arrayContaining(['enter_wait_existentialism', 'dali_melting_watch']));
  });
});

describe('rivals landing', () => {
  it('a treadmill sign makes the rival wait and pay; black ice skids it a space on', () => {
    const w = plainWorld();
    tile(w, 2).signboard = { signifierId: 'enter_wait', twisted: true, amberPot: 0, triggersCount: 0 };
    tile(w, 3).signboard = { signifierId: 'asset_freeze', twisted: true, amberPot: 0, triggersCount: 0 };
    const a = resolveRivalLanding(w, { rivalId: 'b1', rivalName: 'Boss', landingSpaceId: 's2', passedStart: false, humanPlayerId: 'p1' });
    expect(a.payments.map((p) => p.amount)).toEqual([180]);
    expect(a.nextWorld.rivalProfiles.b1?.treadmillWaitTurns).toBe(1);
    const b = resolveRivalLanding(a.nextWorld, { rivalId: 'b1', rivalName: 'Boss', landingSpaceId: 's3', passedStart: false, humanPlayerId: 'p1' });
    expect(b.payments.map((p) => p.amount)).toEqual([160, 150]);
    expect(b.skid).toBe(true);
  });
});

describe('the run\'s surreal operations', () => {
  it('keeps at most three thoughts in the cabinet; internalised slots stay and pay 240 × act', async () => {
    const t = await relicTable();
    const surreal = new SurrealSystem();
    t.run.discoveredThoughts = ['tulip_alchemy', 'pavlov_velvet', 'magritte_bowler', 'too_big_to_fail'];
    expect(['tulip_alchemy', 'pavlov_velvet', 'magritte_bowler'].map((id) => surreal.equipThoughtInCabinet(t.run, id))).toEqual([true, true, true]);
    expect(surreal.equipThoughtInCabinet(t.run, 'inverted_gravity')).toBe(false);
    surreal.advanceThoughtCabinetTurn(t.state, t.run, t.human);
    surreal.advanceThoughtCabinetTurn(t.state, t.run, t.human);
    expect(t.run.internalizedThoughts).toEqual(['tulip_alchemy', 'pavlov_velvet', 'magritte_bowler']);
    expect(t.human.money).toBe(1000 + 3 * 240);
    expect(surreal.equipThoughtInCabinet(t.run, 'too_big_to_fail')).toBe(false);
    expect(surreal.unequipThoughtSlot(t.run, 0)).toBe(false);
    expect(surreal.slots(t.run)).toHaveLength(3);
  });

  it('applies a cascade: the human gains the whole cash, the boss loses the whole drain but never below 0', async () => {
    const t = await relicTable();
    const surreal = new SurrealSystem();
    surreal.initSurrealWorldForAct(t.state, t.run, 1);
    const play = (bossMoney: number) => {
      t.human.money = 1000;
      t.boss.money = bossMoney;
      // A reversed cups card always drains (the desire-well siphon: 215 cash, 135 drain before the hops).
      const result = resolveSurrealShock(surreal.world(t.run)!, {
        actorId: 'p1', cardId: 'cups_5', isReversed: true, goldenSeal: false, pathSpaceIds: [t.human.position],
      });
      surreal.applySurrealResolutionEffects(t.state, t.run, t.human, result);
      return { cash: result.totalCashGain, drain: result.totalRivalDrain, human: t.human.money, boss: t.boss.money };
    };
    const rich = play(5000);
    expect(rich.drain).toBeGreaterThanOrEqual(135);
    expect(rich).toEqual({ ...rich, human: 1000 + rich.cash, boss: 5000 - rich.drain });
    const poor = play(100);
    expect(poor.drain).toBeGreaterThan(100);
    expect(poor).toEqual({ ...poor, human: 1000 + poor.cash, boss: 0 });
  });

  it('twists a sign from the board once per charge and applies its cash', async () => {
    const t = await relicTable();
    const surreal = new SurrealSystem();
    surreal.initSurrealWorldForAct(t.state, t.run, 1);
    expect(t.run.lexicalCharges).toBe(2);
    const signed = surreal.world(t.run)!.tiles.find((x) => x.signboard)!;
    const before = t.human.money;
    expect(surreal.twistSignboardOnSpace(t.state, t.run, signed.spaceId)).toBe(true);
    expect(surreal.twistSignboardOnSpace(t.state, t.run, signed.spaceId)).toBe(false);
    expect(t.human.money).toBeGreaterThan(before);
    expect([t.run.lexicalCharges, t.run.signsTwistedThisRun]).toEqual([1, 1]);
  });
});

describe('saving and resuming', () => {
  it('the snapshot keeps thoughts, cabinet, charges and twists; a resumed act starts its world with the saved charges', async () => {
    const { createGame } = await import('../../core/createGame');
    const { memoryRunSaveStore } = await import('../../core/run/snapshot');
    const { createRunRules } = await import('../../core/relics');
    const saves = memoryRunSaveStore();
    const first = createGame({ mode: 'headless', saves, rules: false, hooks: createRunRules().hooks });
    await first.run.startNewRun(first.state, { tableMode: 'duel_1v1', seed: 'SAVE1' });
    const rules = createRunRules();
    rules.surreal.initSurrealWorldForAct(first.state, first.run, 1);
    first.run.discoveredThoughts = ['tulip_alchemy', 'pavlov_velvet'];
    expect(rules.surreal.equipThoughtInCabinet(first.run, 'pavlov_velvet')).toBe(true);
    first.run.internalizedThoughts = ['tulip_alchemy'];
    const signed = rules.surreal.world(first.run)!.tiles.find((x) => x.signboard)!;
    expect(rules.surreal.twistSignboardOnSpace(first.state, first.run, signed.spaceId)).toBe(true);
    first.run.lexicalCharges = 4;
    // The twist itself births the treadmill thought, which takes the next free slot.
    expect(first.run.discoveredThoughts).toEqual(['tulip_alchemy', 'pavlov_velvet', 'enter_wait_existentialism']);
    const slots = JSON.parse(JSON.stringify(first.run.thoughtCabinetSlots));
    expect(slots.map((x: { thoughtId: string }) => x.thoughtId)).toEqual(['pavlov_velvet', 'enter_wait_existentialism']);
    first.run.persistMidRunSnapshot(first.state, false);
    first.dispose();
    // The fields were set by hand, not played: the record is read as one from before journals.
    const { journal: _journal, ...summary } = saves.load()!;
    saves.save(summary);

    const second = createGame({ mode: 'headless', saves, rules: false, hooks: createRunRules().hooks });
    expect(await second.run.resumeSavedRun(second.state)).toBe(true);
    expect(second.run.discoveredThoughts).toEqual(['tulip_alchemy', 'pavlov_velvet', 'enter_wait_existentialism']);
    expect(second.run.internalizedThoughts).toEqual(['tulip_alchemy']);
    expect(second.run.thoughtCabinetSlots).toEqual(slots);
    expect([second.run.signsTwistedThisRun, second.run.lexicalCharges]).toEqual([1, 4]);
    expect((second.run.surrealWorld as SurrealWorld).lexicalCharges).toBe(4);
    second.dispose();
  });
});
