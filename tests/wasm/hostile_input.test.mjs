// Input a page script could hand the module: refused with a string and the
// usual prefix, never a trap; the module keeps answering afterwards.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore, player, ringBoard, space, thrown } from './helpers.mjs';

const m = await loadCore();

function nestedChance(levels) {
  let action = { type: 'GrantMoney', value: 1 };
  for (let i = 0; i < levels; i++) {
    action = { type: 'Chance', probability: 1, on_success: [action], on_failure: [] };
  }
  return action;
}

function chooseDirection(continuationActions) {
  return {
    type: 'chooseDirection', spaceId: 'start', amount: 1, multiplier: 1, isBackwards: false,
    availablePaths: [['s1']], continuationActions,
  };
}

function deepArray(levels) {
  return '['.repeat(levels) + ']'.repeat(levels);
}

const move = (steps, extra = {}) => ({
  MovePlayer: { steps, multiplier: 1, force_auto_pick: false, is_backwards: false, jump_only: false, ...extra },
});

test('deeply nested card actions are refused as strings wherever they are read', () => {
  const e = new m.Engine();
  e.set_board(ringBoard(4));
  const cases = [
    ['players', '[Engine] Failed to deserialize players: ',
      (effects) => e.send_command([player('p1', { pendingAction: chooseDirection(effects) })], 'p1', 'EndTurn')],
    ['board', '[Engine] Failed to deserialize board: ',
      (effects) => e.set_board([...ringBoard(3), space('ev', 'event', ['start'], {
        spaceEvent: { rankedMode: { title: 'T', description: 'D', rewardMoney: 0, effects } } })])],
    ['game data', '[Engine] Failed to deserialize game_data: ', (effects) => {
      const data = e.get_game_data();
      (data.cards[0].rankedMode ?? data.cards[0].ranked_mode).effects = effects;
      e.set_game_data(data);
    }],
  ];
  for (const [name, prefix, feed] of cases) {
    // 250 levels trapped the module before the cap.
    for (const levels of [8, 250]) {
      const err = thrown(() => feed([nestedChance(levels)]));
      assert.equal(typeof err, 'string', `${name} ${levels}`);
      assert.ok(err.startsWith(prefix), err);
      assert.match(err, /card actions nest deeper than 8 levels/);
    }
    assert.equal(thrown(() => feed([nestedChance(7)])), undefined, name);
  }
  e.set_board(ringBoard(4));
  assert.equal(e.send_command([player('p1')], 'p1', move(1)).players[0].position, 's1');
  e.free();
});

test('nesting past the reader limit is refused for every text argument', () => {
  const e = new m.Engine();
  const deep = JSON.parse(deepArray(2000));
  const cases = [
    () => e.set_board(deep),
    () => e.send_command(deep, 'p1', 'EndTurn'),
    () => e.send_command([player('p1', { relics: deep })], 'p1', 'EndTurn'),
    () => e.set_game_data({ ...e.get_game_data(), extra: deep }),
    () => m.process_dice_roll({ ...player('p1'), hand: deep }, 1),
  ];
  for (const call of cases) {
    const err = thrown(call);
    assert.equal(typeof err, 'string');
    assert.match(err, /nesting deeper than 512 levels/);
  }
  // A fresh engine still works after all of them.
  const fresh = new m.Engine();
  fresh.set_board(ringBoard(4));
  assert.equal(fresh.send_command([player('p1')], 'p1', move(2)).players[0].position, 's2');
  fresh.free();
  e.free();
});

test('a step onto a space missing from the board is refused', () => {
  const e = new m.Engine();
  const board = ringBoard(3);
  board[1].nextNodes = ['ghost'];
  e.set_board(board);
  const err = thrown(() => e.send_command([player('p1', { position: 's1' })], 'p1', move(1)));
  assert.equal(err, "[Engine] MovePlayer failed: ComponentMissing(\"traverse_board: node 'ghost' not found on board\")");
  e.free();
});

test('modifiers without a value travel through a command unchanged', () => {
  const e = new m.Engine();
  e.set_board(ringBoard(4));
  const modifiers = [
    { id: null, type: 'scandal', durationTurns: 3, value: null, sourcePlayerId: null },
    { id: 'm2', type: 'rent_boost', durationTurns: 3, value: 1.5, sourcePlayerId: 'p2' },
  ];
  const out = e.send_command([player('p1', { modifiers: [...modifiers, { type: 'audit', durationTurns: 3 }] })], 'p1', move(1));
  assert.deepEqual(out.players[0].modifiers, [
    ...modifiers,
    { id: null, type: 'audit', durationTurns: 3, value: null, sourcePlayerId: null },
  ]);
  // The record the engine wrote reads back to itself.
  const again = e.send_command(out.players, 'p1', move(0));
  assert.deepEqual(again.players[0].modifiers, out.players[0].modifiers);
  e.free();
});

test('integers of 2^53 or more are refused on the way in, never later as an internal error', () => {
  const e = new m.Engine();
  const builtIn = e.get_game_data();
  const data = structuredClone(builtIn);
  data.rules.wheelLoseAmount = 2 ** 60;
  const refused = thrown(() => e.set_game_data(data));
  assert.equal(typeof refused, 'string');
  assert.match(refused, /^\[Engine\] Failed to deserialize game_data: number \d+ can't be represented as a JavaScript number$/);
  // The old data stays and is still handed back.
  assert.deepEqual(e.get_game_data(), builtIn);
  const roll = thrown(() => m.process_dice_roll(player('p1', { money: 2 ** 60 }), 1));
  assert.match(roll, /^\[Engine\] Failed to deserialize player in process_dice_roll: number \d+ can't be represented/);
  e.free();
});
