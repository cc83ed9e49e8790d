// The relics as data: every row is complete, the engine reaches each kind of effect through its trigger, and the
// static relics reach the run's figures through the same rows.
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { WasmBridge } from '../../core/engine';
import { getBossTrait, getRelic, HEADLINES, RELIC_ROWS, type RelicTrigger } from '../../core/relics';
import { getAscensionTier } from '../../core/run/data/ascension';
import { ACTS, getActDefinition } from '../../core/run/data/acts';
import { computeMetaBonuses } from '../../core/run/meta';
import { settlementFigures } from '../../core/run/settlement';
import { rerollCost, shopPrice } from '../../core/run/shop';
import { relicTable, type RelicTable } from './fixture';

beforeAll(async () => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  await WasmBridge.loadBoardEngine();
});

const LANGS = ['zh', 'en', 'ru', 'es'] as const;

describe('relic rows', () => {
  it('each row is a catalogue entry with texts in four languages and at least one trigger', () => {
    const incomplete = RELIC_ROWS.filter((r) => {
      const entry = getRelic(r.id);
      const texts = LANGS.every((l) => r.name[l].trim() && r.desc[l].trim());
      const triggers = Object.keys(r.on ?? {}).length + Object.keys(r.passive ?? {}).length;
      return !entry || !(entry.price > 0) || !texts || triggers === 0 || r.name.ru === r.name.en || r.name.es === r.name.en;
    }).map((r) => r.id);
    expect(incomplete).toEqual([]);
    expect(RELIC_ROWS.map((r) => r.shelf)).toEqual(RELIC_ROWS.map((_, i) => i + 1));
  });

  it('orders the relics of each moment without ties', () => {
    const ties: string[] = [];
    const seen = new Map<string, string>();
    for (const r of RELIC_ROWS) {
      for (const [trigger, hook] of Object.entries(r.on ?? {})) {
        const key = `${trigger}@${hook.at}`;
        if (seen.has(key)) ties.push(`${key}: ${seen.get(key)} / ${r.id}`);
        seen.set(key, r.id);
      }
    }
    expect(ties).toEqual([]);
  });

  it('pays the card-play relics in the order of their table', () => {
    const order = (trigger: RelicTrigger) => RELIC_ROWS.filter((r) => r.on?.[trigger])
      .sort((a, b) => a.on![trigger]!.at - b.on![trigger]!.at).map((r) => r.id);
    expect(order('cardPlayed')).toEqual([
      'tarot_prism', 'golden_ratio_spiral', 'golden_hand_midas', 'minimalist_deck', 'card_shredder_pro', 'major_arcana_amp',
      'compound_chip', 'reit_etf_fund', 'penthouse_monopoly', 'offshore_cayman', 'bankrupt_vulture', 'paparazzi_drone',
      'tax_haven_lawyer', 'lucky_seven_die', 'even_hedge_fund', 'mirror_arcana', 'sovereign_wealth_fund',
      'manhattan_skybridge', 'gold_bullion_reserve', 'private_jet_charter', 'green_bond_yield', 'tokyo_bullet_rail',
      'red_carpet_ambush', 'tabloid_printing_press', 'raccoon_syndicate', 'paparazzi_helicopter', 'cyber_flash_crash',
      'arcana_catalyst', 'suit_wands_furnace', 'suit_cups_chalice', 'suit_swords_arbitrage', 'suit_pentacles_mint',
      'midas_compound_seal', 'deck_alchemist',
    ]);
  });

  it('holds every headline and every act boss\'s trait as a complete row', () => {
    for (const h of HEADLINES) expect(h.on || h.reversedFactor || h.goldenSealCash, h.id).toBeTruthy();
    for (const id of new Set(ACTS.map((a) => a.boss.trait))) {
      const row = getBossTrait(id);
      expect([row.id, typeof row.act, LANGS.every((l) => row.imminent[l] && row.later[l] && row.detail[l] && row.tip[l])])
        .toEqual([id, 'function', true]);
    }
  });
});

type Hook = (t: RelicTable) => void;

// One or two relics of each trigger kind, not already in the hook table of relics.test.ts. Act 1, human 1000,
// boss 5000 with a shield, two estates of pool 1000.
const DISPATCH: Array<{ kind: string; relic: string[]; setup?: Hook; hook: Hook; cash: number; pool?: number }> = [
  // turn multiplier and relic factor: lucky seven 320 × m, m = 1.35 while richer than the boss
  { kind: 'turn multiplier', relic: ['lucky_seven_die', 'hostile_takeover_bid'], setup: (t) => { t.human.money = 6000; },
    hook: (t) => t.play('wands_3'), cash: 432 },
  // m = 1.4 with two estates at level 4
  { kind: 'turn multiplier', relic: ['lucky_seven_die', 'diamond_district_deed'],
    setup: (t) => { for (const s of t.estates) s.level = 4; }, hook: (t) => t.play('wands_3'), cash: 448 },
  // m = 1 + min(0.8, 0.08 × 5 rerolls)
  { kind: 'relic factor', relic: ['lucky_seven_die', 'quantum_dice_box'], setup: (t) => { t.run.totalShopRerolls = 5; },
    hook: (t) => t.play('wands_3'), cash: 448 },
  { kind: 'card played', relic: ['raccoon_syndicate'], hook: (t) => t.play('swords_2'), cash: 380 },
  { kind: 'prank', relic: ['raccoon_syndicate'], hook: (t) => t.run.notePrankExecuted(t.state, t.human, 'raccoon'), cash: 380 },
  // 220 × max(1, relic count 2)
  { kind: 'prank', relic: ['tabloid_dividend', 'telephoto_lens'], hook: (t) => t.run.notePrankExecuted(t.state, t.human, 'irs'), cash: 440 },
  // 45 × A × 12 turns left
  { kind: 'invested', relic: ['angel_syndicate'], hook: (t) => t.run.onPropertyInvested(t.state, t.human, 'nowhere', 100), cash: 540 },
  // the top estate gains max(30, round(1000 × 0.3)); only the first of two equal pools is the top
  { kind: 'cash payout', relic: ['wall_st_dividend_drip'], hook: (t) => t.run.onCashPayout(t.state, t.human, 1000), cash: 0, pool: 300 },
  { kind: 'fork', relic: ['crossroads_oracle'], hook: (t) => t.run.onCrossroadsChosen(t.state, t.human), cash: 450 },
  // min(250000, max(300, round(1000 × 0.35)))
  { kind: 'pass start', relic: ['fed_money_printer'], hook: (t) => t.run.onPassStart(t.state, t.human), cash: 350 },
];

describe('dispatch by trigger', () => {
  it.each(DISPATCH.map((d) => [`${d.kind}: ${d.relic.join(' + ')}`, d] as const))('%s', async (_label, d) => {
    const t = await relicTable();
    t.run.relics = [...d.relic];
    d.setup?.(t);
    const cash = t.human.money;
    d.hook(t);
    expect(t.human.money - cash).toBe(d.cash);
    if (d.pool !== undefined) expect(t.estates.map((s) => s.investmentPool)).toEqual([1000 + d.pool, 1000]);
    expect(t.run.relicState.lastTriggeredRelicId).toBe(d.relic[0]);
  });
});

describe('static relics reach the run figures', () => {
  const has = (...ids: string[]) => (id: string) => ids.includes(id);
  const act2 = getActDefinition(1);

  it.each([
    // bonus, speed bonus of a KO in act 2 with 6 turns left (1100 and 6 × 80 × 2 without relics)
    [[], 1100, 960],
    [['golden_gavel_bailout'], 1100 + 2500 * 2, 960],
    [['dubai_palm_crown'], 2750, 2400],
    [['hourglass_leverage'], 1100, 2400],
    [['dubai_palm_crown', 'hourglass_leverage'], 2750, 6000],
  ] as const)('settles a KO with %j', (relics, bonus, speed) => {
    const f = settlementFigures({ act: act2, reason: 'boss_ko', turnsLeft: 6, hasRelic: has(...relics), clearBonusMult: 1 });
    expect(act2.bossKoBonus).toBe(1100);
    expect([f.bonusCash, f.speedBonusCash]).toEqual([bonus, speed]);
  });

  it('prices the shop at × 0.7 with the black card and rerolls at half (at least 20) with the quantum box', () => {
    const c = { tier: getAscensionTier(0), meta: computeMetaBonuses() };
    expect(shopPrice(1000, { ...c, hasRelic: has('black_market_vip') })).toBe(700);
    expect(rerollCost({ ...c, hasRelic: has() }, 0)).toBe(100);
    expect(rerollCost({ ...c, hasRelic: has('quantum_dice_box') }, 0)).toBe(50);
    expect(rerollCost({ ...c, hasRelic: has('quantum_dice_box') }, 1)).toBe(0);
  });

  it('adds hand size, a discard and the lawyer\'s shield cap of 7', async () => {
    const t = await relicTable();
    const [hand, discards] = [t.run.targetHandSize, t.run.maxDiscardsPerAct];
    t.run.relics = ['arcana_catalyst', 'deck_alchemist', 'tax_haven_lawyer', 'commercial_lease_lock'];
    expect([t.run.targetHandSize - hand, t.run.maxDiscardsPerAct - discards]).toEqual([2, 1]);
    t.human.shields = 6;
    t.run.onPropertyInvested(t.state, t.human, t.estates[0]!.id, 100);
    expect(t.human.shields).toBe(7);
  });
});
