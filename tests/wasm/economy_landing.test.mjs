// The economy, landing resolution and generated space events through the engine
// module: purchases, rent, liquidation, tolls, plinko, co-investment, the
// causal log, the golden hub and the failure texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore, player, thrown } from './helpers.mjs';

const m = await loadCore();

function space(id, type, extra = {}) {
  return { id, name: id, type, color: 'none', price: 0, baseRent: 0, level: 0, nextNodes: [], ...extra };
}
const prop = (id, extra = {}) => space(id, 'property', { price: 200, baseRent: 20, ...extra });

function engineOn(spaces, mode = 'casual', seed = 0n) {
  const e = new m.Engine();
  e.set_board([space('start', 'start'), ...spaces]);
  e.set_game_mode(mode);
  e.set_seed(seed);
  return e;
}

const find = (result, id) => result.players.find((p) => p.id === id);
const mutated = (result, id) => (result.mutatedSpaces ?? []).find((s) => s.id === id);

test('ranked landing offers the purchase and the answer buys the property', () => {
  const e = engineOn([prop('x', { price: 240 })], 'ranked');
  const landed = e.send_command([player('p1')], 'p1', {
    ResolveSpace: { space_id: 'x', multiplier: 1, ignore_rent: false },
  });
  assert.equal(landed.pendingAction.type, 'buyPropertyDialog');
  assert.equal(landed.pendingAction.amount, 240);
  assert.equal(landed.pendingAction.playerId, 'p1');
  assert.equal(landed.pendingAction.space.id, 'x');

  const bought = e.send_command(landed.players, 'p1', { ResolveBuyProperty: { space_id: 'x', accept: true } });
  assert.equal(find(bought, 'p1').money, 1500 - 240);
  assert.equal(find(bought, 'p1').pendingAction, null);
  assert.equal(mutated(bought, 'x').ownerId, 'p1');
  assert.equal(mutated(bought, 'x').level, 1);
});

test('casual BuyProperty changes nothing', () => {
  const e = engineOn([prop('x')]);
  const r = e.send_command([player('p1')], 'p1', { BuyProperty: { space_id: 'x' } });
  assert.equal(r.players[0].money, 1500);
  assert.equal(r.mutatedSpaces, null);
});

test('ranked rent escalates by level and doubles for a double_rent owner', () => {
  for (const [mods, rent] of [
    [[], 200],
    [[{ type: 'double_rent', durationTurns: 2, value: 0 }], 400],
  ]) {
    const e = engineOn([prop('x', { ownerId: 'p2', level: 3, baseRent: 50 })], 'ranked');
    const r = e.send_command([player('p1'), player('p2', { modifiers: mods })], 'p1', { PayRent: { space_id: 'x' } });
    assert.equal(find(r, 'p1').money, 1500 - rent);
    assert.equal(find(r, 'p2').money, 1500 + rent);
    assert.deepEqual(r.events, [
      { type: 'moneyChanged', playerId: 'p1', amount: -rent },
      { type: 'moneyChanged', playerId: 'p2', amount: rent },
    ]);
  }
});

test('a ranked shortfall sells cheapest first, then bankrupts the payer', () => {
  const e = engineOn(
    [
      prop('cheap', { ownerId: 'p1', level: 1, price: 300 }),
      prop('dear', { ownerId: 'p1', level: 1, price: 800 }),
      prop('rent', { ownerId: 'p2', level: 1, baseRent: 1000 }),
    ],
    'ranked',
  );
  const r = e.send_command([player('p1', { money: 100 }), player('p2')], 'p1', { PayRent: { space_id: 'rent' } });
  assert.equal(find(r, 'p1').money, 0);
  assert.equal(find(r, 'p1').isBankrupt, true);
  assert.equal(find(r, 'p2').money, 1500 + 650);
  assert.equal(mutated(r, 'cheap').ownerId, null);
  assert.equal(mutated(r, 'dear').ownerId, null);
});

test('a casual toll takes what the payer has and nobody goes bankrupt', () => {
  const e = engineOn([prop('x', { ownerId: 'p2', level: 1, baseRent: 1000 })]);
  const r = e.send_command([player('p1', { money: 100, unsettledSpaceId: 'x' }), player('p2')], 'p1', {
    ResolvePayToll: { amount: 1 },
  });
  assert.equal(find(r, 'p1').money, 0);
  assert.equal(find(r, 'p1').isBankrupt, null);
  assert.equal(find(r, 'p2').money, 1600);
});

test('plinko plays an odd drop cost as 100 and trusts an explained payout', () => {
  const e = engineOn([]);
  const r = e.send_command([player('p1', { money: 1000 })], 'p1', { PlayPlinko: { drop_cost: 250, payout: 500 } });
  assert.equal(r.players[0].money, 1400);
});

test('co-investment: invest, redeem, and the cash-out comes back as an event', () => {
  const e = engineOn([prop('x'), space('chest', 'chest')], 'casual', 42n);
  let players = [player('p1'), player('p2')];
  const landed = e.send_command(players, 'p1', { ResolveSpace: { space_id: 'x', multiplier: 1, ignore_rent: false } });
  const dialog = landed.pendingAction;
  assert.equal(dialog.type, 'investmentDialog');
  assert.equal(dialog.investAmount, 200);
  assert.equal(dialog.totalShares, 0);

  const invested = e.send_command(landed.players, 'p1', { ResolveInvestment: { space_id: 'x', action: 'invest' } });
  assert.deepEqual(mutated(invested, 'x').investorShares, { p1: 200 });
  assert.equal(mutated(invested, 'x').investmentPool, 220);
  assert.equal(find(invested, 'p1').money, 1300);

  const redeemed = e.send_command(invested.players, 'p1', { ResolveInvestment: { space_id: 'x', action: 'redeem' } });
  assert.equal(find(redeemed, 'p1').money, 1520);
  assert.equal(mutated(redeemed, 'x').investorShares, null);
  assert.equal(mutated(redeemed, 'x').level, 1);

  // The fresh cash-out drives the next chest event (row 1) whatever the roll.
  players = redeemed.players;
  const chest = e.send_command(players, 'p1', { ResolveSpace: { space_id: 'chest', multiplier: 1, ignore_rent: false } });
  const ev = chest.pendingAction.event;
  assert.equal(chest.pendingAction.type, 'spaceEventDialog');
  assert.equal(ev.themeId, 'livestream_meme');
  assert.equal(ev.title, '📱 走路太飘踩水坑');
  assert.equal(ev.causeTag, '🔗 因果：刚从【x】套现 $220');
  assert.ok(ev.rewardMoney <= -75);
  assert.equal(ev.poolBonus, -ev.rewardMoney);
  assert.ok(ev.description.startsWith('刚从【x】套现走路太飘，'));
  assert.ok(ev.description.endsWith('！'));
  assert.deepEqual(mutated(chest, 'chest').spaceEvent.rankedMode, ev);

  const again = e.send_command(chest.players, 'p1', { ResolveSpace: { space_id: 'chest', multiplier: 1, ignore_rent: false } });
  assert.notEqual(again.pendingAction.event.title, '📱 走路太飘踩水坑');  // each cash-out is used once
});

test('the golden hub pays on resolution and feeds the best property', () => {
  const e = engineOn([space('hub', 'crossroads'), prop('a', { price: 300 }), prop('b', { price: 100 })]);
  const landed = e.send_command([player('p1')], 'p1', { ResolveSpace: { space_id: 'hub', multiplier: 2, ignore_rent: false } });
  const ev = landed.pendingAction.event;
  assert.equal(ev.rewardMoney, 600);
  assert.equal(ev.poolBonus, 500);
  assert.equal(ev.bonusShares, 400);
  assert.equal(ev.targetSpaceId, 'a');
  assert.equal(landed.players[0].money, 1500);

  const done = e.send_command(landed.players, 'p1', { ResolveSpaceEvent: { space_id: 'hub' } });
  assert.equal(done.players[0].money, 2100);
  assert.equal(mutated(done, 'hub').investmentPool, 200);
  assert.equal(mutated(done, 'a').investmentPool, 500);
  assert.deepEqual(mutated(done, 'a').investorShares, { p1: 400 });
});

test('generated amounts repeat with the seed', () => {
  const results = [1, 2].map(() => {
    const e = engineOn([prop('x', { price: 300 }), space('ev', 'event')], 'ranked', 7n);
    return e.send_command([player('p1'), player('p2')], 'p1', {
      ResolveSpace: { space_id: 'ev', multiplier: 1, ignore_rent: false },
    }).pendingAction.event;
  });
  for (const key of ['rewardMoney', 'poolBonus', 'bonusShares', 'title', 'causeTag', 'effectSummary', 'stealAmount']) {
    assert.deepEqual(results[0][key], results[1][key], key);
  }
  assert.equal(results[0].poolBonus, 0);  // ranked pays shares out as money
});

test('failures carry the command and the case', () => {
  const e = engineOn([prop('x')]);
  assert.equal(
    thrown(() => e.send_command([player('p1')], 'p1', { ResolveSpace: { space_id: 'nowhere', multiplier: 1, ignore_rent: false } })),
    `[Engine] ResolveSpace failed: ComponentMissing("resolve_space: space 'nowhere' not found")`,
  );
  assert.equal(
    thrown(() => e.send_command([player('p1')], 'p1', { ResolveInvestment: { space_id: 'gone', action: 'skip' } })),
    `[Engine] ResolveInvestment failed: ComponentMissing("resolve_investment: space 'gone' not found")`,
  );
  assert.equal(
    thrown(() => e.send_command([player('p1')], 'p1', { ResolveEvent: { card_id: 'nope', event_type: 'x', outcome: 1 } })),
    `[Engine] ResolveEvent failed: InvalidAction("resolve_event: unknown card_id 'nope'")`,
  );
  const quiet = e.send_command([player('p1')], 'p1', { ResolveEvent: { card_id: 'nope', event_type: 'x', outcome: 0 } });
  assert.equal(quiet.players[0].money, 1500);
});
