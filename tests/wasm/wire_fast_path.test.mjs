// The hot calls pass their texts as UTF-8 bytes through the module's buffers:
// text beyond ASCII, BigInt values, and inputs big enough to grow the
// module's memory must come through as they did through plain strings.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore, player, ringBoard, thrown } from './helpers.mjs';

const m = await loadCore();

function engine() {
  const e = new m.Engine();
  e.set_board(ringBoard());
  e.set_seed(1n);
  return e;
}

test('names beyond ASCII, escapes and BigInt numbers survive the round trip', () => {
  const e = engine();
  const name = 'Zoë "the \\ bold"\n漢字 😀 \u0001';
  const out = e.send_command([player('p1', { name, money: 1500n }), player('p2', { name: '€' })], 'p1', 'EndTurn');
  assert.equal(out.players[0].name, name);
  assert.equal(out.players[0].money, 1500);
  assert.equal(out.players[1].name, '€');
  assert.equal(out.frenzyTurnsLeft, null);
  e.free();
});

test('a table large enough to grow the module memory is read and answered whole', () => {
  const e = engine();
  const relics = Array.from({ length: 2000 }, (_, i) => `relic_${i}_ü`);
  const players = Array.from({ length: 300 }, (_, i) => player(`p${i}`, { relics }));
  const out = e.send_command(players, 'p0', 'EndTurn');
  assert.equal(out.players.length, 300);
  assert.deepEqual(out.players[299].relics, relics);
  // The next call after the growth still reads its answer from the new memory.
  assert.equal(e.send_command([player('p1')], 'p1', 'EndTurn').players[0].id, 'p1');
  e.free();
});

test('failures of the buffer calls keep their texts, including text beyond ASCII', () => {
  const e = engine();
  assert.equal(thrown(() => e.send_command([player('p1')], 'ß', 'EndTurn')), "[Engine] Active player 'ß' not found in 1 players");
  assert.match(thrown(() => e.send_command([player('p1', { money: -1 })], 'p1', 'EndTurn')),
    /^\[Engine\] Failed to deserialize players: invalid value: integer `-1`, expected u64 for field `money`$/);
  assert.match(thrown(() => e.compute_bot_turn([{}], 'b', 'aggressive')),
    /^\[BotAI\] compute_bot_turn: failed to deserialize players: missing field `id`$/);
  assert.match(thrown(() => e.compute_bot_pending_action([{ id: 'b' }], 'b', { type: 'x' }, 'aggressive')),
    /^\[Engine\] Failed to deserialize pending action: unknown variant `x`/);
  e.free();
});
