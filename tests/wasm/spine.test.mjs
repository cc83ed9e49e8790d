// The engine module's boundary: loading, records in and out, fixed failure texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore, player, ringBoard, thrown } from './helpers.mjs';

const m = await loadCore();

test('default initialiser can be awaited again and engines are independent', async () => {
  await m.default();
  const a = new m.Engine();
  const b = new m.Engine();
  a.set_game_data({ ...a.get_game_data(), rules: { ...a.get_game_data().rules, goRewardAmount: 999 } });
  assert.equal(a.get_game_data().rules.goRewardAmount, 999);
  assert.equal(b.get_game_data().rules.goRewardAmount, 200);
  a.free();
  b.free();
  assert.equal(thrown(() => a.get_game_data()), '[Engine] Engine has been freed');
});

test('built-in game data with defaults filled in', () => {
  const e = new m.Engine();
  const data = e.get_game_data();
  assert.deepEqual(Object.keys(data), ['playerDefaults', 'economy', 'lootTables', 'cards', 'rules']);
  assert.equal(data.cards.length, 78);
  assert.equal(data.playerDefaults.energyBuyAmount, 10);
  assert.equal(data.playerDefaults.redrawHandCostGems, 10);
  assert.equal(data.economy.taxAmount, 200);
  assert.equal(data.economy.baseUpgradeCost, 1000);
  assert.equal(data.economy.landmarkInvestmentIncrement, 5000);
  e.free();
});

test('failures are thrown as plain strings with the fixed prefixes', () => {
  const e = new m.Engine();
  e.set_board(ringBoard());
  const noMoney = player('p1');
  delete noMoney.money;
  assert.equal(thrown(() => e.send_command([noMoney], 'p1', 'EndTurn')), '[Engine] Failed to deserialize players: missing field `money`');
  const err = thrown(() => e.send_command([player('p1', { money: 1.5 })], 'p1', 'EndTurn'));
  assert.equal(typeof err, 'string');
  assert.match(err, /^\[Engine\] Failed to deserialize players: .*money/);
  assert.equal(thrown(() => e.send_command([player('p1')], 'p9', 'EndTurn')), "[Engine] Active player 'p9' not found in 1 players");
  assert.match(thrown(() => e.send_command([player('p1')], 'p1', 'Fly')), /^\[Engine\] Failed to deserialize command: unknown variant `Fly`/);
  assert.match(thrown(() => e.set_board([{ id: 'x' }])), /^\[Engine\] Failed to deserialize board: missing field `name`/);
  assert.match(thrown(() => e.set_game_data({})), /^\[Engine\] Failed to deserialize game_data: missing field/);
  assert.match(thrown(() => m.process_dice_roll({}, 1)), /^\[Engine\] Failed to deserialize player in process_dice_roll: /);
  e.free();
});

test('a game data document with an impossible chance or random range is refused and the old data stays', () => {
  const e = new m.Engine();
  const data = e.get_game_data();
  const bad = structuredClone(data);
  bad.cards[0].rankedMode.effects = [{ type: 'Chance', probability: 1.5, on_success: [], on_failure: [] }];
  assert.match(thrown(() => e.set_game_data(bad)), /^\[Engine\] Failed to deserialize game_data: .*probability/);
  const bad2 = structuredClone(data);
  bad2.cards[0].rankedMode.effects = [{ type: 'WalkRandom', min: 5, max: 2 }];
  assert.match(thrown(() => e.set_game_data(bad2)), /^\[Engine\] Failed to deserialize game_data: /);
  assert.deepEqual(e.get_game_data(), data);
  e.free();
});

test('process_dice_roll spends energy and feeds the pass and the piggy bank', () => {
  const out = m.process_dice_roll(player('p1', { energy: 10 }), 3);
  assert.equal(out.energy, 7);
  assert.deepEqual(out.seasonPass, { xp: 30, isPremium: false, claimedFree: [], claimedPremium: [] });
  assert.deepEqual(out.piggyBank, { currentGems: 6, maxGems: 500, level: 1 });
  const poor = player('p1', { energy: 2 });
  const same = m.process_dice_roll(poor, 3);
  assert.equal(same.energy, 2);
  assert.equal(same.seasonPass, null);
  assert.equal(same.piggyBank, null);
});

test('set_seed takes a 64-bit BigInt and the board keeps snake-case and colour aliases', () => {
  const e = new m.Engine();
  e.set_seed(42n);
  e.set_seed(2n ** 64n - 1n);
  assert.equal(thrown(() => e.set_seed('not a number')), '[Engine] Invalid seed: not a number');
  e.set_board([
    { id: 'start', name: 'Start', type: 'start', color: 'None', next_nodes: ['x'] },
    { id: 'x', name: 'X', type: 'crossroads', color: 'LowerManhattan', price: 500, base_rent: 20, owner_id: 'p1', next_nodes: ['start'] },
  ]);
  e.free();
});

test('results carry null relay fields and rule failures use the standard text', () => {
  const e = new m.Engine();
  e.set_board(ringBoard());
  const result = e.send_command([player('p1'), player('p2')], 'p1', 'EndTurn');
  assert.equal(result.frenzyTurnsLeft, null);
  assert.equal(result.authoritativeState, null);
  assert.deepEqual(result.players.map((p) => p.id), ['p1', 'p2']);
  const err = thrown(() => e.send_command([player('p1', { hand: [] })], 'p1', { PlayCard: { card_id: 'wands_3' } }));
  assert.equal(typeof err, 'string');
  assert.match(err, /^\[Engine\] PlayCard failed: ComponentMissing\("Card 'wands_3' not found in hand: /);
  e.free();
});
