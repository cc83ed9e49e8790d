// The quote call through the module: the same answer as the command that follows it, the
// table and the seeded stream left alone, a refusal answered instead of thrown.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadCore, player, ringBoard } from './helpers.mjs';

const m = await loadCore();

function table(seed) {
  const engine = new m.Engine();
  engine.set_board(ringBoard(12));
  engine.set_seed(seed);
  return engine;
}

const seats = () => [
  player('p1', { hand: [{ id: 'inst_swords_3_1', cardId: 'swords_3' }, { id: 'inst_pentacles_1_2', cardId: 'pentacles_1' }] }),
  player('p2', { position: 's5' }),
];

test('a walk card: the quote is what the play and its landing then do', () => {
  const quoted = table(11n);
  const plain = table(11n);
  const q = quoted.quote_command(seats(), 'p1', { PlayCard: { card_id: 'swords_3' } });
  assert.equal(q.refused, null);
  assert.equal(q.random, false);
  assert.equal(q.outcomes.length, 1);
  const [o] = q.outcomes;
  const played = plain.send_command(seats(), 'p1', { PlayCard: { card_id: 'swords_3' } });
  const landed = plain.send_command(played.players, 'p1', { ResolveSpace: { space_id: 's3', multiplier: 1, ignore_rent: false } });
  assert.deepEqual(o.path, played.path);
  assert.equal(o.stop, 's3');
  assert.deepEqual(o.dialog, landed.pendingAction);
  // Swords 3 grants 150 from the bank.
  assert.deepEqual(o.payments, [{ payer: null, payee: 'p1', amount: 150, reason: 'card', spaceId: null }]);
  // The quoted engine plays on exactly like the one that never quoted.
  const fresh = table(11n);
  assert.deepEqual(quoted.send_command(seats(), 'p1', { PlayCard: { card_id: 'pentacles_1' } }),
    fresh.send_command(seats(), 'p1', { PlayCard: { card_id: 'pentacles_1' } }));
});

test('a teleport is a set of reachable spaces; a refused play is an answer', () => {
  const engine = table(5n);
  const q = engine.quote_command(seats(), 'p1', { PlayCard: { card_id: 'pentacles_1' } });
  assert.equal(q.random, true);
  assert.ok(q.reachable.length > 1);
  const broke = engine.quote_command([player('p1', { energy: 0, hand: [{ id: 'inst_swords_3_1', cardId: 'swords_3' }] })], 'p1',
    { PlayCard: { card_id: 'swords_3' } });
  assert.match(broke.refused, /^\[Engine\] PlayCard failed: InvalidAction/);
  assert.deepEqual(broke.outcomes, []);
  assert.throws(() => engine.quote_command([], 'p1', '{'), /Failed to deserialize command/);
});
