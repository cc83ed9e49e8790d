// The black market, endless acts, the mid-run snapshot and seeded runs, on the real engine.
import { afterEach, describe, expect, it } from 'vitest';
import { createGame, type Game } from '../../core/createGame';
import type { RelicShopInfo } from '../../core/hooks';
import { computeMetaBonuses, getActDefinition, memoryRunSaveStore, type MetaBonuses, type RunSaveStore } from '../../core/run';
import { AWAKENING_TARGETS, GOLDEN_CARD_OFFERS, MAJOR_CARD_OFFERS, SEALED_CARD_OFFERS, shopDiscountPercent } from '../../core/run/shop';
import { RecordingLogger } from '../../core/turn/logger';

const RELICS: RelicShopInfo[] = [
  { id: 'crown', price: 1250, rarity: 'legendary', archetype: 'tycoon' },
  { id: 'ledger', price: 400, rarity: 'common', archetype: 'tycoon' },
  { id: 'lockpick', price: 500, rarity: 'rare', archetype: 'bandit' },
  { id: 'crowbar', price: 300, rarity: 'common', archetype: 'bandit' },
  { id: 'whoopee', price: 350, rarity: 'common', archetype: 'trickster' },
  { id: 'confetti', price: 450, rarity: 'rare', archetype: 'trickster' },
];

const games: Game[] = [];
afterEach(() => { for (const g of games.splice(0)) g.dispose(); });

interface ShopOptions { bonuses?: Partial<MetaBonuses>; saves?: RunSaveStore; seed?: string; ascension?: number; act?: number }

function game(options: ShopOptions = {}): Game {
  const bonuses = { ...computeMetaBonuses(), ...options.bonuses };
  const g = createGame({
    mode: 'headless', logger: new RecordingLogger(), saves: options.saves ?? memoryRunSaveStore(),
    meta: { metaBonuses: () => bonuses }, rules: false, hooks: { relicCatalog: () => RELICS },
  });
  games.push(g);
  return g;
}

/** A run started and its act won, standing in the shop with `cash`. */
async function inShop(options: ShopOptions & { cash?: number } = {}): Promise<Game> {
  const g = game(options);
  await g.run.startNewRun(g.state, { tableMode: 'duel_1v1', seed: options.seed ?? 'SHOPPING', ascensionLevel: options.ascension });
  if (options.act) await g.run.launchAct(g.state, options.act, 1500);
  g.run.settleAct(g.state, 'quota_met');
  // Set before the shop opens: a shop visit is saved as its start and the decisions made since.
  g.state.getLocalPlayer()!.money = options.cash ?? 5000;
  expect(g.run.openBlackMarket(g.state)).toBe(true);
  return g;
}

const money = (g: Game) => g.state.getLocalPlayer()!.money;

describe('shop prices', () => {
  it.each([
    // ascension, relics, meta discount, base → price
    [0, [], 1, 100, 100],
    [4, [], 1, 100, 115],
    [7, ['black_market_vip'], 0.82, 100, 69],
    [0, [], 1, 30, 40],
  ])('at A%i with %j and discount %f, base %i costs %i', async (ascension, relics, discount, base, price) => {
    const g = await inShop({ ascension, bonuses: { shopDiscountMult: discount } });
    g.run.relics.push(...relics);
    expect(g.run.getShopPrice(base)).toBe(price);
  });

  it('prices rerolls (free ones first, halved by the dice box), seals, trims and awakenings', async () => {
    const g = await inShop({ bonuses: { freeShopRerollsPerAct: 1, arcanaAwakeningCostMult: 0.6 } });
    expect(g.run.getRerollCost()).toBe(0);
    expect(g.run.rerollShop(g.state)).toBe(true);
    expect(money(g)).toBe(5000);
    expect(g.run.getRerollCost()).toBe(100);
    g.run.relics.push('quantum_dice_box');
    expect(g.run.getRerollCost()).toBe(50);
    expect([g.run.getSealCost(), g.run.getDestroyCost(), g.run.getAwakenCost(), g.run.getLexicalChargeCost()])
      .toEqual([220, 150, 144, 160]);
    expect(g.run.rerollShop(g.state)).toBe(true);
    expect(money(g)).toBe(4950);
    expect([g.run.shopRerollCount, g.run.totalShopRerolls]).toEqual([2, 2]);
  });
});

describe('market discount', () => {
  it.each([
    // VIP relic, meta discount multiplier → shown discount
    [false, 1, 0, false],
    [true, 1, 30, true],
    [false, 0.9, 10, false],
    [true, 0.9, 37, true], // 1 - 0.7 × 0.9, as the prices take it
  ])('VIP %s, meta × %s reads -%s %%', (vip, mult, percent, shownVip) => {
    const c = { hasRelic: (id: string) => vip && id === 'black_market_vip', meta: { shopDiscountMult: mult } as MetaBonuses };
    expect(shopDiscountPercent(c)).toEqual({ percent, vip: shownVip });
  });
});

describe('shop offers', () => {
  it('offers three relics never owned, a legendary first from act 3, one per archetype', async () => {
    const g = await inShop({ act: 2 });
    for (let i = 0; i < 5; i++) {
      const offered = g.run.shopRelics.map((o) => RELICS.find((r) => r.id === o.relic)!);
      expect(offered).toHaveLength(3);
      expect(offered[0]!.rarity).toBe('legendary');
      expect(new Set(offered.map((r) => r.archetype)).size).toBe(3);
      g.run.relics.splice(0, g.run.relics.length, 'lockpick');
      g.run.rollShopOffers();
      expect(g.run.shopRelics.map((o) => o.relic)).not.toContain('lockpick');
    }
  });

  it('offers a major, a sealed and a golden card (and a second major with the meta bonus)', async () => {
    const ids = (list: readonly { cardId: string }[]) => list.map((o) => o.cardId);
    for (const extra of [0, 1]) {
      const g = await inShop({ bonuses: { extraShopCardOffer: extra } });
      const cards = g.run.shopCards;
      expect(cards).toHaveLength(3 + extra);
      expect(ids(MAJOR_CARD_OFFERS)).toContain(cards[0]!.card.cardId);
      expect(ids(SEALED_CARD_OFFERS)).toContain(cards[1]!.card.cardId);
      expect(cards[1]!.card.prankAffix).toBeTruthy();
      expect(ids(GOLDEN_CARD_OFFERS)).toContain(cards[2]!.card.cardId);
      expect(cards[2]!.card.goldenSeal).toBe(true);
      if (extra) expect(ids(MAJOR_CARD_OFFERS)).toContain(cards[3]!.card.cardId);
      expect(new Set(cards.map((c) => c.offerId)).size).toBe(cards.length);
    }
  });
});

describe('shop actions', () => {
  it('buys and sells relics: slots, ownership, money, and half the base price back', async () => {
    const saves = memoryRunSaveStore();
    const g = await inShop({ saves, cash: 1000 });
    const before = saves.saves;
    const offer = g.run.shopRelics.find((o) => o.relic !== 'crown')!;
    const price = g.run.getShopPrice(RELICS.find((r) => r.id === offer.relic)!.price);
    expect(g.run.buyRelic(g.state, offer.relic)).toBe(true);
    expect([money(g), offer.sold, g.run.relics.includes(offer.relic)]).toEqual([1000 - price, true, true]);
    expect(g.run.buyRelic(g.state, offer.relic)).toBe(false);
    expect(g.run.buyRelic(g.state, 'not_a_relic')).toBe(false);
    expect(saves.saves).toBe(before + 1);
    expect(saves.load()!.inBlackMarket).toBe(true);

    g.run.relics.push('crown');
    const cash = money(g);
    expect(g.run.sellRelic(g.state, 'crown')).toBe(625);
    expect(g.run.sellRelic(g.state, 'mystery_relic')).toBe(0);
    g.run.relics.push('mystery_relic');
    expect(g.run.sellRelic(g.state, 'mystery_relic')).toBe(300);
    expect(money(g)).toBe(cash + 925);

    g.run.relics.splice(0, g.run.relics.length, 'a', 'b', 'c', 'd', 'e');
    g.run.rollShopOffers();
    expect(g.run.buyRelic(g.state, g.run.shopRelics[0]!.relic)).toBe(false);
  });

  it('refuses what the player cannot pay and changes nothing', async () => {
    const g = await inShop({ cash: 30 });
    const deck = JSON.stringify(g.run.runDeck);
    expect(g.run.buyCard(g.state, g.run.shopCards[0]!.offerId)).toBe(false);
    expect(g.run.rerollShop(g.state)).toBe(false);
    expect(g.run.enchantCardInDeck(g.state, g.run.runDeck[0]!.id, 'irs')).toBe(false);
    expect(g.run.destroyCardInDeck(g.state, g.run.runDeck[0]!.id)).toBe(false);
    expect([money(g), JSON.stringify(g.run.runDeck), g.run.shopRerollCount]).toEqual([30, deck, 0]);
  });

  it('buys a card into the run deck, seals and trims cards, never below six', async () => {
    const g = await inShop({ cash: 100000 });
    const offer = g.run.shopCards[1]!;
    const size = g.run.runDeck.length;
    expect(g.run.buyCard(g.state, offer.offerId)).toBe(true);
    expect(g.run.runDeck).toHaveLength(size + 1);
    expect(g.run.runDeck.at(-1)!.cardId).toBe(offer.card.cardId);
    expect(g.run.buyCard(g.state, offer.offerId)).toBe(false);

    const target = g.run.runDeck[0]!;
    expect(g.run.enchantCardInDeck(g.state, target.id, 'golden_2x')).toBe(true);
    expect(g.run.enchantCardInDeck(g.state, target.id, 'affair')).toBe(true);
    expect([target.goldenSeal, target.prankAffix, g.run.sealsImbuedTotal]).toEqual([true, 'affair', 2]);

    g.run.runDeck.splice(7);
    expect(g.run.destroyCardInDeck(g.state, g.run.runDeck[0]!.id)).toBe(true);
    expect(g.run.runDeck).toHaveLength(6);
    expect(g.run.destroyCardInDeck(g.state, g.run.runDeck[0]!.id)).toBe(false);
    expect(g.run.cardsDestroyedThisRun).toBe(1);
  });

  it('awakens a suit card into a major it lacks, keeping the instance id and prank seal, only when unlocked', async () => {
    const locked = await inShop();
    const suit = locked.run.runDeck.find((c) => c.cardId.startsWith('cups_'))!;
    expect(locked.run.awakenMinorCardInDeck(locked.state, suit.id)).toBeNull();

    const g = await inShop({ bonuses: { arcanaAwakeningUnlocked: true, arcanaAwakeningGoldenChance: 1 } });
    const card = g.run.runDeck.find((c) => c.cardId.startsWith('wands_'))!;
    card.prankAffix = 'banana';
    const major = g.run.runDeck.find((c) => !/^(wands|cups|swords|pentacles)_/.test(c.cardId))!;
    expect(g.run.awakenMinorCardInDeck(g.state, major.id)).toBeNull();
    const cash = money(g);
    const awakened = g.run.awakenMinorCardInDeck(g.state, card.id)!;
    expect(AWAKENING_TARGETS as readonly string[]).toContain(awakened.cardId);
    expect([awakened.id, awakened.prankAffix, awakened.goldenSeal]).toEqual([card.id, 'banana', true]);
    expect(g.run.runDeck.find((c) => c.id === card.id)!.cardId).toBe(awakened.cardId);
    expect(money(g)).toBe(cash - 240);
  });
});

describe('endless acts', () => {
  it('scales endless acts from the table', () => {
    const first = getActDefinition(8);
    expect([first.actNumber, first.isEndless, first.turns, first.quota, first.boss.cash]).toEqual([9, true, 14, 4650000, 432000]);
    const second = getActDefinition(9);
    expect(second.quota).toBe(Math.round(1500000 * (3.1 + 0.18) ** 2));
    expect(second.clearBonus).toBe(Math.round(25000 * 1.9 ** 2));
    expect(second.bossKoBonus).toBe(Math.round(1.6 * second.clearBonus));
    expect(getActDefinition(8 + 40).quota).toBe(1e15);
  });

  it('continues a won world tour into endless act 9 through the shop', async () => {
    const g = game();
    await g.run.startNewRun(g.state, { tableMode: 'duel_1v1', campaignMode: 'demo_3' });
    await g.run.launchAct(g.state, 2, 1500);
    g.run.settleAct(g.state, 'quota_met');
    expect(g.run.phase).toBe('run_victory');
    expect(await g.run.proceedToNextAct(g.state)).toBe(false);
    expect(g.run.enterEndlessMode(g.state)).toBe(true);
    expect([g.run.phase, g.run.actIndex, g.run.isEndlessMode]).toEqual(['shop', 7, true]);
    expect(await g.run.proceedToNextAct(g.state)).toBe(true);
    expect([g.run.actIndex, g.run.currentAct.actNumber, g.run.currentAct.isEndless, g.run.quotaTarget])
      .toEqual([8, 9, true, 4650000]);
    expect(g.run.getBossPlayer(g.state)!.money).toBe(432000);
  });
});

describe('saves and seeds', () => {
  it('resumes a run from its snapshot on a fresh core after a page-like restart, in the shop or mid-act', async () => {
    const saves = memoryRunSaveStore();
    const first = await inShop({ saves, seed: 'RESUMEME', bonuses: { arcanaAwakeningUnlocked: true } });
    first.run.enchantCardInDeck(first.state, first.run.runDeck[3]!.id, 'raccoon');
    first.run.buyRelic(first.state, first.run.shopRelics[0]!.relic);
    const deck = first.run.runDeck.map((c) => [c.id, c.cardId, c.prankAffix ?? null, c.goldenSeal === true]);
    const expected = { relics: [...first.run.relics], cash: money(first), seals: first.run.sealsImbuedTotal };
    first.dispose();

    const second = game({ saves, bonuses: { arcanaAwakeningUnlocked: true } });
    expect(await second.run.resumeSavedRun(second.state)).toBe(true);
    expect(second.run.phase).toBe('shop');
    expect(second.run.seed).toBe('RESUMEME');
    expect(second.run.runDeck.map((c) => [c.id, c.cardId, c.prankAffix ?? null, c.goldenSeal === true])).toEqual(deck);
    expect({ relics: second.run.relics, cash: money(second), seals: second.run.sealsImbuedTotal }).toEqual(expected);
    expect(second.run.shopCards).toHaveLength(3);

    expect(await second.run.proceedToNextAct(second.state)).toBe(true);
    const third = game({ saves });
    expect(await third.run.resumeSavedRun(third.state)).toBe(true);
    expect([third.run.phase, third.run.actIndex, money(third)]).toEqual(['playing', 1, expected.cash]);
    expect(await third.driver!.waitForHuman()).toBe(true);
    expect(await game().run.resumeSavedRun(game().state)).toBe(false);
  });

  it('resumes an endless act only from an endless record; an act beyond the campaign is not offered', async () => {
    const saves = memoryRunSaveStore();
    const g = await inShop({ saves });
    const { journal: _journal, ...summary } = saves.load()!;
    saves.save({ ...summary, actIndex: 9, endlessMode: true, inBlackMarket: false });
    const again = game({ saves });
    expect(await again.run.resumeSavedRun(again.state)).toBe(true);
    expect([again.run.isEndlessMode, again.run.currentAct.actNumber]).toEqual([true, 10]);
    saves.save({ ...summary, actIndex: 99, endlessMode: false, inBlackMarket: false });
    const refused = game({ saves });
    expect(await refused.run.resumeSavedRun(refused.state)).toBe(false);
    g.dispose();
  });

  it('deals the same run for the same seed: deck order, hands, boards, shop offers and the bots\' natural pranks', async () => {
    const deal = async (seed: string) => {
      const g = await inShop({ seed });
      const human = g.state.getLocalPlayer()!;
      return {
        seed: g.run.seed,
        deck: g.run.runDeck.map((c) => `${c.cardId}:${c.id}`).join(),
        // A bot's natural prank is hashed from the card's instance id.
        bots: g.state.players.filter((p) => p.isBot).map((p) => p.deck.map((c) => `${c.cardId}:${c.id}`).join()).join('/'),
        seat: [...human.deck, ...human.hand].map((c) => c.cardId).join(),
        board: g.state.board.map((s) => `${s.id}:${s.level}`).join(),
        relics: g.run.shopRelics.map((o) => o.relic).join(),
        cards: g.run.shopCards.map((o) => o.card.cardId).join(),
      };
    };
    const a = await deal('same-seed');
    expect(a.seed).toBe('SAME-SEED');
    expect(await deal(' Same-Seed ')).toEqual(a);
    const other = await deal('OTHER');
    expect(other.seat).not.toBe(a.seat);
  });
});
