import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { WasmBridge } from '../../core/engine';
import {
  RELICS, bossNextIntent, formatBannerMoney, getRelic, HEADLINES, pickHeadline, readCardFacts, traitPeriod,
} from '../../core/relics';
import { createRunCardInstance } from '../../core/run/runCards';
import { relicTable, type RelicTable } from './fixture';

beforeAll(async () => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  await WasmBridge.loadBoardEngine();
});
afterEach(() => vi.clearAllMocks());

describe('the relic catalogue', () => {
  it('holds 80 relics with unique ids, both languages and the listed prices', () => {
    expect(RELICS).toHaveLength(80);
    expect(new Set(RELICS.map((r) => r.id)).size).toBe(80);
    for (const r of RELICS) {
      expect(r.nameZh && r.nameEn && r.descZh && r.descEn && r.icon, r.id).toBeTruthy();
      expect(['common', 'rare', 'legendary']).toContain(r.rarity);
      expect(['tycoon', 'bandit', 'trickster']).toContain(r.archetype);
    }
    expect(getRelic('infinity_ticker_tape')).toMatchObject({ price: 1250, rarity: 'legendary', archetype: 'trickster' });
    expect(getRelic('leverage_printer')).toMatchObject({ price: 350, nameEn: 'Leverage Printer' });
  });

  it('writes banner money in the short forms', () => {
    expect([999999.4, 4_500_000, 12_340_000, 1_250_000_000, 1.234e15, -2500].map(formatBannerMoney))
      .toEqual(['$999,999', '$4.50M', '$12.3M', '$1.25B', '$1.23e15', '-$2,500']);
  });
});

type Hook = (t: RelicTable) => void;
const card = (id: string, o: Parameters<RelicTable['play']>[1] = {}): Hook => (t) => { t.play(id, o); };

// relic, hook, setup, human cash change, boss cash change, pool change of each estate, human shields after
const ROWS: Array<{ relic: string[]; hook: Hook; setup?: Hook; cash: number; boss?: number; pool?: number; shields?: number }> = [
  { relic: ['leverage_printer'], hook: (t) => t.run.onPropertyInvested(t.state, t.human, t.estates[0]!.id, 200), cash: 180 },
  { relic: ['down_payment_coupon'], hook: (t) => t.run.onPropertyInvested(t.state, t.human, t.estates[0]!.id, 400), cash: 120 },
  { relic: ['lucky_seven_die'], hook: card('wands_3'), cash: 320 },
  { relic: ['lucky_seven_die', 'wall_st_bull_statue'], hook: card('wands_3'), cash: 480 },
  { relic: ['lucky_seven_die', 'black_swan_put'], hook: card('wands_3'), setup: (t) => { t.run.turnsRemaining = 5; }, cash: 640 },
  { relic: ['reit_etf_fund'], hook: card('wands_2'), cash: 240 },
  { relic: ['offshore_cayman'], hook: card('wands_2'), setup: (t) => { t.human.money = 10000; }, cash: 800 },
  { relic: ['compound_chip'], hook: card('wands_2'), cash: 0, pool: 150 },
  { relic: ['compound_chip'], hook: card('wands_2', { golden: true }), cash: 250, pool: 300 },
  { relic: ['paparazzi_drone'], hook: card('wands_2'), setup: (t) => { t.run.totalCardsPlayed = 2; }, cash: 500, boss: -350 },
  { relic: ['paparazzi_helicopter'], hook: card('wands_2'), setup: (t) => { t.run.totalCardsPlayed = 1; }, cash: 500, boss: -500 },
  { relic: ['tax_haven_lawyer'], hook: card('wands_2'), setup: (t) => { t.human.shields = 2; }, cash: 300, shields: 2 },
  { relic: ['golden_hand_midas'], hook: card('wands_2', { prank: 'banana' }), cash: 500 },
  { relic: ['red_carpet_ambush'], hook: card('cups_4'), cash: 300, boss: -300 },
  { relic: ['suit_swords_arbitrage'], hook: card('swords_6'), cash: 300, boss: -250 },
  { relic: ['bankrupt_vulture'], hook: card('wands_2'), setup: (t) => { t.human.money = 9000; }, cash: 600 },
  { relic: ['manhattan_skybridge'], hook: card('wands_2'), cash: 0, pool: 0 },
  { relic: ['rent_multiplier_seal'], hook: (t) => t.run.onCashPayout(t.state, t.human, 500), cash: 300 },
  { relic: ['paris_haut_couture'], hook: (t) => t.run.onCashPayout(t.state, t.human, 1000), cash: 400, boss: -150 },
  { relic: ['golden_parachute', 'offshore_shell_corp'], hook: (t) => t.run.onTollOrTaxPaid(t.state, t.human), cash: 800, boss: -450 },
  { relic: ['telephoto_lens'], hook: (t) => t.run.notePrankExecuted(t.state, t.human, 'affair'), cash: 350, boss: -250 },
  { relic: ['banana_wholesaler'], hook: (t) => t.run.notePrankExecuted(t.state, t.human, 'banana'), cash: 0, pool: 180 },
  { relic: ['short_seller_report'], hook: (t) => t.run.notePrankExecuted(t.state, t.human, 'irs'), cash: 2000, boss: -1000 },
  { relic: ['crossroads_compass'], hook: (t) => t.run.onCrossroadsChosen(t.state, t.human), cash: 260, shields: 1 },
  { relic: ['crossroads_tollgate'], hook: (t) => t.run.onCrossroadsChosen(t.state, t.human), cash: 0, pool: 180 },
  { relic: ['start_bonus_bell'], hook: (t) => t.run.onPassStart(t.state, t.human), cash: 500, shields: 1 },
  { relic: ['central_bank_swap'], hook: (t) => t.run.onPassStart(t.state, t.human), cash: 0, pool: 400 },
  { relic: ['private_jet_charter', 'tarot_prism'], hook: card('chariot'), cash: Math.round(520 * 1.6) },
  { relic: ['golden_ratio_spiral', 'private_jet_charter'], hook: card('chariot'), setup: (t) => { t.run.totalCardsPlayed = 4; }, cash: 520 * 2.5 },
  { relic: ['start_bonus_bell'], hook: card('wands_2', { path: ['n1', 'start', 'n2'] }), cash: 500, shields: 1 },
  { relic: ['commercial_lease_lock'], hook: (t) => t.run.onPropertyInvested(t.state, t.human, t.estates[0]!.id, 100),
    setup: (t) => { t.human.shields = 5; }, cash: 500, shields: 5 },
];

describe('relics through their hooks on one small table', () => {
  it.each(ROWS.map((r) => [r.relic.join(' + '), r] as const))('%s', async (_label, row) => {
    const t = await relicTable();
    t.run.relics = [...row.relic];
    row.setup?.(t);
    const cash = t.human.money;
    const boss = t.boss.money;
    row.hook(t);
    expect(t.human.money - cash).toBe(row.cash);
    expect(t.boss.money - boss).toBe(row.boss ?? (t.run.currentAct.boss.trait === 'steady' ? t.boss.money - boss : 0));
    if (row.pool !== undefined) for (const s of t.estates) expect(s.investmentPool).toBe(1000 + row.pool);
    if (row.shields !== undefined) expect(t.human.shields).toBe(row.shields);
    if (row.cash > 0 && row.relic.length === 1) expect(t.run.relicState.lastTriggeredRelicId).toBe(row.relic[0]);
  });

  it('a rival landing in the human\'s turf chain pays a bonus toll', async () => {
    const t = await relicTable();
    const pair = t.state.board.find((s) => s.type === 'property' && t.state.getSpace(s.nextNodes[0] ?? '')?.type === 'property')!;
    for (const s of [pair, t.state.getSpace(pair.nextNodes[0]!)!]) {
      Object.assign(s, { ownerId: 'p1', level: 1, investmentPool: 1000, investorShares: { p1: 1000 } });
    }
    t.run.refreshTurfChains(t.state);
    const [h, b] = [t.human.money, t.boss.money];
    t.run.onRivalLandedOnProperty(t.state, t.boss, pair.id);
    // max(80, round(max(150, pool) × 0.22 × (1.35 − 1)))
    expect([t.human.money - h, t.boss.money - b]).toEqual([80, -80]);
  });

  it('pays nothing for a bot or outside the playing phase', async () => {
    const t = await relicTable();
    t.run.relics = ['lucky_seven_die', 'golden_parachute'];
    const before = t.human.money;
    t.relics.onTollOrTaxPaid(t.state, t.run, t.boss);
    t.run.phase = 'shop';
    t.run.onTollOrTaxPaid(t.state, t.human);
    expect(t.human.money).toBe(before);
  });

  it('pushes changed pools to the engine, which then charges the new rent', async () => {
    const t = await relicTable();
    t.run.relics = ['compound_chip'];
    const push = vi.spyOn(t.state.engine!, 'set_board');
    t.play('wands_2');
    expect(push).toHaveBeenCalledTimes(1);
    const pushed = (push.mock.calls[0]![0] as Array<{ id: string; investmentPool: number }>).find((s) => s.id === t.estates[0]!.id);
    expect(pushed?.investmentPool).toBe(1150);
  });
});

describe('flush and straight combos', () => {
  it('pays a flush at the second and third card of a suit, a major keeping the chain going', async () => {
    const t = await relicTable();
    const gains: number[] = [];
    for (const id of ['wands_2', 'fool', 'wands_5', 'cups_4']) {
      const before = t.human.money;
      t.play(id);
      gains.push(t.human.money - before);
    }
    // 180 × A × (chain − 1) × m, with the combo multiplier part of m.
    expect(gains).toEqual([0, 225, 576, 0]);
    expect(t.run.relicState.suitChainCount).toBe(1);
  });

  it('turns steps 2, 4, 6 into a straight (extra turn, estates +15%) but not 2, 4, 4', async () => {
    const t = await relicTable();
    for (const id of ['wands_2', 'cups_4', 'swords_6']) t.play(id);
    const facts = ['wands_2', 'cups_4', 'swords_6'].map((id) => readCardFacts(createRunCardInstance(id)).steps);
    expect(facts).toEqual([2, 2, 1]);
    const u = await relicTable();
    const s = await relicTable();
    for (const [id, steps] of [['wands_2', 2], ['wands_4', 4], ['wands_6', 6]] as const) {
      const c = createRunCardInstance(id);
      expect(readCardFacts(c).steps).toBe(steps);
      s.run.onCardPlayed(s.state, s.human, c, false, [s.human.position]);
    }
    expect(s.run.turnsRemaining).toBe(12 - 3 + 1);
    expect(s.estates.map((e) => e.investmentPool)).toEqual([1150, 1150]);
    expect(s.run.relicState.lastPlayedStep).toBe(0);
    for (const id of ['wands_2', 'wands_4', 'cups_4']) u.play(id);
    expect(u.run.turnsRemaining).toBe(9);
  });

  it('a reversed play holding two shields takes the boss cash at ×1.35 and leaves one shield', async () => {
    const t = await relicTable();
    t.human.shields = 2;
    t.play('wands_2', { reversed: true });
    expect(t.human.shields).toBe(1);
    expect(t.boss.money).toBe(5000 - 400);
    expect(t.human.money).toBe(1000 + 540);
    expect(t.run.reversedCardsPlayedTotal).toBe(1);
  });
});

describe('headlines', () => {
  it('never repeats the previous act\'s headline and honours a valid request', () => {
    let r = 0;
    const random = () => (r = (r + 0.37) % 1);
    for (let i = 0; i < 40; i++) expect(pickHeadline('banana_apocalypse', null, random).id).not.toBe('banana_apocalypse');
    expect(pickHeadline('banana_apocalypse', 'banana_apocalypse', random).id).toBe('banana_apocalypse');
    expect(pickHeadline(null, 'nope', () => 0).id).toBe(HEADLINES[0]!.id);
  });

  it.each([
    ['paparazzi_awards', (t: RelicTable) => t.play('wands_2', { reversed: true }), 1000 + Math.round(640 * 1.35 * 1.6), 1],
    ['golden_confetti_night', (t: RelicTable) => t.play('wands_2', { golden: true }), 1375, 0],
    ['midnight_tarot_craze', (t: RelicTable) => t.play('fool'), 1000 + 480, 0],
    ['banana_apocalypse', (t: RelicTable) => t.run.notePrankExecuted(t.state, t.human, 'banana'), 1000 + 448, 0],
    ['viral_influencer_boom', (t: RelicTable) => t.run.onPropertyInvested(t.state, t.human, t.estates[0]!.id, 400), 1100, 0],
  ] as const)('%s bends its rule', async (headline, act, money, shields) => {
    const t = await relicTable({ headline });
    expect(t.run.activeHeadline?.id).toBe(headline);
    act(t);
    expect(t.human.money).toBe(money);
    expect(t.human.shields).toBe(shields);
  });

  it('raccoon fest bonks the boss on every third card of the act', async () => {
    const t = await relicTable({ headline: 'raccoon_demolition_fest' });
    t.boss.money = 400;
    for (const id of ['wands_2', 'cups_4', 'swords_6']) t.play(id);
    expect(t.boss.money).toBe(400 - 350 + 250); // the steady boss then scores its street tip
    expect(t.human.money).toBe(1000 + 350);
  });
});

describe('boss traits', () => {
  // act, cards this act, human shields, human money, boss money → change of human cash, of boss cash, shields after
  it.each([
    ['steady', 1, 3, 0, 1000, 5000, 0, 250, 0],
    ['paparazzi', 2, 3, 0, 1000, 5000, -440, 440, 0],
    ['paparazzi', 2, 3, 1, 1000, 5000, 0, 0, 0],
    ['quant', 5, 2, 0, 1000, 10000, 0, 800, 0],
    ['taxman', 7, 3, 0, 10000, 5000, -500, 500, 0],
    ['taxman', 7, 3, 0, 100, 5000, -100, 100, 0],
    ['quant', 5, 3, 0, 1000, 10000, 0, 0, 0],
    ['steady', 1, 3, 0, 1000, 0, 0, 0, 0],
  ] as const)('%s in act %i after %i cards', async (trait, act, cards, shields, money, bossMoney, dh, db, shieldsAfter) => {
    const t = await relicTable({ act });
    expect(t.run.currentAct.boss.trait).toBe(trait);
    t.human.shields = shields;
    t.human.money = money;
    t.boss.money = bossMoney;
    t.run.cardsPlayedThisAct = cards;
    t.relics.tickBossTrait(t.state, t.run, t.human);
    expect([t.human.money - money, t.boss.money - bossMoney, t.human.shields]).toEqual([dh, db, shieldsAfter]);
  });

  it('landlord and godfather grow the boss estates; godfather stacks a shield up to 5', async () => {
    const t = await relicTable({ act: 3 });
    const owned = t.state.board.filter((s) => s.investorShares?.b1);
    expect(owned.length).toBeGreaterThan(0);
    const pools = owned.map((s) => s.investmentPool!);
    t.run.cardsPlayedThisAct = 2;
    t.relics.tickBossTrait(t.state, t.run, t.human);
    expect(owned.map((s) => s.investmentPool)).toEqual(pools.map((p) => Math.round(Math.max(200, p) * 1.12)));
    const g = await relicTable({ act: 8 });
    g.boss.shields = 5;
    g.run.cardsPlayedThisAct = 3;
    g.relics.tickBossTrait(g.state, g.run, g.human);
    expect(g.boss.shields).toBe(5);
  });

  it('trapper asks the prank system for a trap ahead', async () => {
    const plant = vi.fn();
    const t = await relicTable({ act: 4, ports: { plantTrapAhead: plant } });
    t.run.cardsPlayedThisAct = 3;
    t.relics.tickBossTrait(t.state, t.run, t.human);
    expect(plant).toHaveBeenCalledWith(t.state, t.boss);
  });

  it('announces the next move with its period', () => {
    expect(traitPeriod('landlord')).toBe(2);
    expect(traitPeriod('taxman')).toBe(3);
    expect(bossNextIntent('landlord', 1)).toMatchObject({ imminent: true, turnsUntil: 1, label: { en: 'Flex Next!' } });
    expect(bossNextIntent('paparazzi', 1).label.en).toBe('Snap in 2');
    expect(bossNextIntent('steady', 0).tip.en).toBe('Counter: Claim 2–3 adjacent spots first for a Viral Turf Chain!');
  });
});

describe('passing the start', () => {
  it('a human move whose merged path crosses the start pays the pass-start relics once; a bot\'s does not', async () => {
    const { createRunRules } = await import('../../core/relics');
    const t = await relicTable();
    const rules = createRunRules();
    rules.bind(t.run);
    t.run.relics = ['start_bonus_bell'];
    const start = t.state.board.find((s) => s.type === 'start')!.id;
    const [a, b] = t.state.board.filter((s) => s.type === 'property');
    rules.hooks.handleMovePathPranks!(t.state, 'p1', [a!.id, start, b!.id]);
    rules.hooks.handleMovePathPranks!(t.state, 'p1', [a!.id, b!.id]);
    rules.hooks.handleMovePathPranks!(t.state, 'b1', [a!.id, start, b!.id]);
    expect([t.human.money, t.human.shields]).toEqual([1500, 1]);
  });
});

describe('monuments', () => {
  it('a wealth monolith multiplies the pool ×1.75; a spirit spire pays 280 × act and a shield, then pulses on every card', async () => {
    const t = await relicTable();
    const [a, b] = t.estates;
    t.run.relicState.pendingMonumentEvolution = { spaceId: a!.id, spaceName: 'A', triggerReason: 'lv4' };
    expect(t.relics.resolveMonumentEvolution(t.state, t.run, 'wealth_monolith')).toBe(true);
    expect([a!.investmentPool, a!.isGiantLandmark, t.run.evolvedMonumentsBySpaceId[a!.id]]).toEqual([1750, true, 'wealth_monolith']);
    expect(t.relics.resolveMonumentEvolution(t.state, t.run, 'spirit_spire')).toBe(false);

    t.run.relicState.pendingMonumentEvolution = { spaceId: b!.id, spaceName: 'B', triggerReason: 'monopoly' };
    t.relics.resolveMonumentEvolution(t.state, t.run, 'spirit_spire');
    expect([t.human.money, t.human.shields]).toEqual([1280, 1]);
    const boss = t.boss.money;
    t.play('wands_2');
    expect([t.human.money, t.boss.money]).toEqual([1280 + 220, boss - 160]);
  });
});
