// Movement and turn bookkeeping through the engine module: forks, ResolvePath,
// pools, start reward, reproducible random steps, EndTurn and the gem purchases.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { forkBoard, loadCore, player, ringBoard, thrown } from './helpers.mjs';

const m = await loadCore();

function engineOn(board, mode = 'casual') {
  const e = new m.Engine();
  e.set_board(board);
  e.set_game_mode(mode);
  return e;
}

test('a walk stops at a fork and ResolvePath finishes it, feeding the crossroads it resumed from', () => {
  const e = engineOn(forkBoard());
  const first = e.send_command([player('p1', { position: 'a', previousPosition: 'start' })], 'p1', {
    MovePlayer: { steps: 4, multiplier: 2, force_auto_pick: false, is_backwards: false, jump_only: false },
  });
  assert.deepEqual(first.path, ['a', 'fork']);
  assert.equal(first.mutatedSpaces, null);
  const pa = first.pendingAction;
  assert.equal(pa.type, 'chooseDirection');
  assert.equal(pa.spaceId, 'fork');
  assert.equal(pa.amount, 3);
  assert.equal(pa.multiplier, 2);
  assert.equal(pa.isBackwards, false);
  assert.deepEqual(pa.availablePaths, [['l1'], ['r1']]);
  assert.equal(pa.cardId, null);
  assert.deepEqual(pa.continuationActions, []);
  assert.equal(first.players[0].position, 'fork');
  assert.equal(first.players[0].unsettledSpaceId, null);
  assert.deepEqual(first.events, [{ type: 'positionChanged', playerId: 'p1', nodeId: 'fork' }]);

  const second = e.send_command(first.players, 'p1', {
    ResolvePath: { next_node_id: 'r1', remaining_steps: pa.amount, multiplier: 9, is_backwards: false },
  });
  assert.deepEqual(second.path, ['fork', 'r1', 'r2', 'join']);
  assert.equal(second.pendingAction, null);
  const p = second.players[0];
  assert.equal(p.position, 'join');
  assert.equal(p.previousPosition, 'r2');
  assert.equal(p.unsettledSpaceId, 'join');
  assert.equal(p.pendingAction, null);
  // Casual multiplier 9 is capped at 5 for the pool toll.
  assert.deepEqual(second.mutatedSpaces.map((s) => [s.id, s.investmentPool]), [['fork', 300 + 200 * 5]]);
  e.free();
});

test('ResolvePath pays the start reward with the capped multiplier, ranked with 1', () => {
  for (const [mode, expected] of [['casual', 5], ['ranked', 1]]) {
    const e = engineOn(ringBoard(12), mode);
    const r = e.send_command([player('p1', { position: 's10', previousPosition: 's9' })], 'p1', {
      ResolvePath: { next_node_id: 's11', remaining_steps: 2, multiplier: 9, is_backwards: false },
    });
    assert.deepEqual(r.path, ['s10', 's11', 'start']);
    assert.equal(r.players[0].money, 1500 + 200 * expected, mode);
    assert.equal(r.players[0].fatigueLevel, 1);
    assert.deepEqual(
      r.events.filter((ev) => ev.type === 'moneyChanged'),
      [{ type: 'moneyChanged', playerId: 'p1', amount: 200 * expected }],
    );
    e.free();
  }
});

test('rejected movement commands are thrown with their texts', () => {
  const e = engineOn(forkBoard());
  const atFork = player('p1', { position: 'fork', previousPosition: 'a' });
  assert.equal(
    thrown(() =>
      e.send_command([atFork], 'p1', {
        ResolvePath: { next_node_id: 'r2', remaining_steps: 2, multiplier: 1, is_backwards: false },
      }),
    ),
    `[Engine] ResolvePath failed: InvalidAction("resume_movement: 'r2' is not an adjacent neighbor of 'fork' (is_backwards=false)")`,
  );
  assert.equal(
    thrown(() =>
      e.send_command([atFork], 'p1', {
        PlayMovementCard: { max_steps: 0, is_random: true, multiplier: 1, is_backwards: false, jump_only: false },
      }),
    ),
    '[Engine] PlayMovementCard failed: InvalidAction("PlayMovementCard: random steps need max_steps >= 1")',
  );
  // The failed commands moved nobody and grew nothing.
  const still = e.send_command([atFork], 'p1', {
    MovePlayer: { steps: 0, multiplier: 1, force_auto_pick: false, is_backwards: false, jump_only: false },
  });
  assert.equal(still.players[0].position, 'fork');
  assert.deepEqual(still.path, ['fork']);
  e.free();
});

test('random steps and random branches repeat under the same seed', () => {
  const play = (seed) => {
    const e = engineOn(forkBoard());
    e.set_seed(seed);
    let players = [player('p1', { position: 'start' })];
    const paths = [];
    for (let i = 0; i < 8; i++) {
      const r = e.send_command(players, 'p1', {
        PlayMovementCard: { max_steps: 6, is_random: true, multiplier: 1, is_backwards: false, jump_only: true },
      });
      assert.equal(r.pendingAction, null);
      paths.push(r.path);
      players = r.players;
    }
    e.free();
    return { paths, money: players[0].money };
  };
  assert.deepEqual(play(2024n), play(2024n));
  assert.notDeepEqual(play(2024n).paths, play(2025n).paths);
});

test('EndTurn counts down jail and modifiers and refills the hand', () => {
  const e = engineOn(ringBoard(8));
  const p = player('p1', {
    position: 's3',
    inJail: true,
    jailTurns: 2,
    modifiers: [
      { type: 'skip_turn', durationTurns: 1, value: 0, sourcePlayerId: 'p2' },
      { type: 'skip_turn', durationTurns: 1, value: 0, sourcePlayerId: null },
      { type: 'double_rent', durationTurns: 2, value: 2, sourcePlayerId: null },
    ],
    hand: [{ id: 'inst_cups_1_7', cardId: 'cups_1' }],
  });
  const one = e.send_command([p], 'p1', 'EndTurn');
  const after = one.players[0];
  assert.equal(after.inJail, true);
  assert.equal(after.jailTurns, 1);
  assert.deepEqual(
    after.modifiers.map((x) => [x.type, x.durationTurns]),
    [['skip_turn', 1], ['double_rent', 1]],
  );
  assert.equal(after.hand.length, 3);
  assert.deepEqual(after.hand[0], { id: 'inst_cups_1_7', cardId: 'cups_1' });
  for (const c of after.hand.slice(1)) assert.ok(c.id.startsWith(`inst_${c.cardId}_`), c.id);
  assert.equal(one.pendingAction, null);

  const two = e.send_command(one.players, 'p1', { EndTurn: null });
  assert.equal(two.players[0].inJail, false);
  assert.equal(two.players[0].jailTurns, 0);
  assert.deepEqual(two.players[0].modifiers, []);
  assert.deepEqual(two.players[0].hand, after.hand);
  e.free();
});

test('BuyEnergy and RedrawHand spend gems only when there are enough', () => {
  const e = engineOn(ringBoard(8));
  const hand = [
    { id: 'inst_cups_1_1', cardId: 'cups_1' },
    { id: 'inst_cups_2_2', cardId: 'cups_2' },
    { id: 'inst_cups_3_3', cardId: 'cups_3' },
  ];
  const bought = e.send_command([player('p1', { gems: 50, energy: 95 })], 'p1', 'BuyEnergy').players[0];
  assert.equal(bought.gems, 0);
  assert.equal(bought.energy, 105);
  const refused = e.send_command([player('p1', { gems: 49, energy: 95 })], 'p1', 'BuyEnergy');
  assert.equal(refused.players[0].gems, 49);
  assert.equal(refused.players[0].energy, 95);
  assert.deepEqual(refused.events, []);

  const redrawn = e.send_command([player('p1', { gems: 10, hand })], 'p1', 'RedrawHand').players[0];
  assert.equal(redrawn.gems, 0);
  assert.equal(redrawn.hand.length, 3);
  for (const c of redrawn.hand) assert.ok(c.id.startsWith('inst_'), c.id);
  assert.notDeepEqual(redrawn.hand, hand);
  const kept = e.send_command([player('p1', { gems: 9, hand })], 'p1', 'RedrawHand').players[0];
  assert.equal(kept.gems, 9);
  assert.deepEqual(kept.hand, hand);
  e.free();
});
