// Card plays, targets and bots through the engine module: the casual cost and
// multiplier, refusals with their texts, continuation across a fork and a
// target choice, reproducible draws, and the bot entry points.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { forkBoard as sharedForkBoard, loadCore, player, ringBoard, space, thrown } from './helpers.mjs';

const m = await loadCore();
// The fork here is an event space, so a stop at it is not a crossroads pool.
const forkBoard = () => sharedForkBoard('event');

// An engine whose catalogue also holds the given cards ({id: effects}).
function engineWith(board, cards = {}, mode = 'casual') {
  const e = new m.Engine();
  e.set_board(board);
  const data = e.get_game_data();
  for (const [id, effects] of Object.entries(cards)) {
    data.cards.push({ id, name: id, rankedMode: { effects } });
  }
  e.set_game_data(data);
  e.set_game_mode(mode);
  return e;
}

const holding = (id, cardId, overrides = {}) =>
  player(id, { hand: [{ id: `inst_${cardId}_1`, cardId }], ...overrides });

test('a casual play costs the clamped multiplier in energy, scales money and refills the hand', () => {
  const e = engineWith(ringBoard());
  const r = e.send_command([holding('p1', 'cups_13', { energy: 7 })], 'p1', {
    PlayCard: { card_id: 'inst_cups_13_1', multiplier: 9 },
  });
  const p = r.players[0];
  assert.equal(p.energy, 2);
  assert.equal(p.money, 1500 + 5 * 500);
  assert.deepEqual(p.modifiers, [{ id: 'wasm_mod_double_rent_0', type: 'double_rent', durationTurns: 2, value: 0, sourcePlayerId: null }]);
  assert.equal(p.hand.length, 3);
  for (const c of p.hand) assert.match(c.id, new RegExp(`^inst_${c.cardId}_\\d+$`));
  assert.deepEqual(r.path, ['start']);
  assert.deepEqual(r.events, [{ type: 'moneyChanged', playerId: 'p1', amount: 2500 }]);
});

test('refusals carry their exact texts and keep the card', () => {
  const e = engineWith(ringBoard());
  assert.equal(
    thrown(() =>
      e.send_command([holding('p1', 'cups_13', { energy: 2 })], 'p1', {
        PlayCard: { card_id: 'inst_cups_13_1', multiplier: 3 },
      }),
    ),
    "[Engine] PlayCard failed: InvalidAction(\"Insufficient energy to play card 'inst_cups_13_1': 2 < 3\")",
  );
  assert.equal(
    thrown(() => e.send_command([holding('p1', 'cups_13')], 'p1', { PlayCard: { card_id: 'wands_9' } })),
    "[Engine] PlayCard failed: ComponentMissing(\"Card 'wands_9' not found in hand: [inst_cups_13_1 (cups_13)]\")",
  );
  e.set_game_mode('ranked');
  const frozen = holding('p1', 'cups_13', {
    modifiers: [{ type: 'skip_turn', durationTurns: 1, value: 0, sourcePlayerId: 'p2' }],
  });
  assert.equal(
    thrown(() => e.send_command([frozen], 'p1', { PlayNudgedCard: { card_id: 'cups_13', step_delta: 1 } })),
    '[Engine] PlayNudgedCard failed: InvalidAction("Turn is skipped due to active skip_turn/frozen modifier")',
  );
});

test('reversed and nudged plays change the walk', () => {
  const e = engineWith(ringBoard(12));
  const reversed = e.send_command([holding('p1', 'wands_3')], 'p1', { PlayReversedCard: { card_id: 'wands_3' } });
  assert.deepEqual(reversed.path, ['start', 's11', 's10', 's9']);
  assert.equal(reversed.players[0].unsettledSpaceId, 's9');
  const nudged = e.send_command([holding('p1', 'wands_3')], 'p1', {
    PlayNudgedCard: { card_id: 'wands_3', multiplier: 1, is_reversed: false, step_delta: -1 },
  });
  assert.deepEqual(nudged.path, ['start', 's1', 's2']);
});

test('a jailed player spends the card and serves a turn of the term', () => {
  const board = ringBoard();
  board[3] = space('s3', 'jail', ['s4']);
  const e = engineWith(board);
  const r = e.send_command([holding('p1', 'wands_5', { position: 's3', inJail: true, jailTurns: 2 })], 'p1', {
    PlayCard: { card_id: 'inst_wands_5_1' },
  });
  assert.equal(r.players[0].position, 's3');
  assert.equal(r.players[0].jailTurns, 1);
  assert.equal(r.players[0].inJail, true);
  assert.deepEqual(r.path, ['s3']);
  assert.ok(!r.players[0].hand.some((c) => c.id === 'inst_wands_5_1'));
});

test('the rest of a card waits at a fork and runs after ResolvePath', () => {
  const e = engineWith(forkBoard(), {
    fork_then_pay: [
      { type: 'Walk', value: 3 },
      { type: 'GrantMoney', value: 100 },
    ],
  });
  const first = e.send_command([holding('p1', 'fork_then_pay')], 'p1', { PlayCard: { card_id: 'fork_then_pay' } });
  const pa = first.pendingAction;
  assert.equal(pa.type, 'chooseDirection');
  assert.equal(pa.cardId, 'fork_then_pay');
  assert.equal(pa.amount, 1);
  assert.deepEqual(pa.continuationActions, [{ type: 'GrantMoney', value: 100 }]);
  assert.deepEqual(first.players[0].pendingAction, pa);

  const second = e.send_command(first.players, 'p1', {
    ResolvePath: { next_node_id: 'l1', remaining_steps: 1, multiplier: 1, is_backwards: false },
  });
  assert.equal(second.players[0].position, 'l1');
  assert.equal(second.players[0].money, 1600);
  assert.equal(second.pendingAction, null);
});

test('a target choice is answered by ResolveTarget with the continuation', () => {
  const e = engineWith(ringBoard(), {
    heist: [
      {
        type: 'TargetSelect',
        targetType: 'player',
        effectOnTarget: { type: 'StealMoney', percentage: 0.25, target: 'RandomOpponent' },
      },
      { type: 'GrantShield', target: 'Self' },
    ],
  });
  const players = [holding('p1', 'heist'), player('p2', { money: 4000 }), player('p3')];
  const asked = e.send_command(players, 'p1', { PlayCard: { card_id: 'inst_heist_1', multiplier: 2 } });
  assert.deepEqual(asked.pendingAction, {
    type: 'selectTarget',
    targetType: 'player',
    cardId: 'heist',
    effectOnTarget: { type: 'StealMoney', percentage: 0.25, target: 'RandomOpponent' },
    multiplier: 2,
    continuationActions: [{ type: 'GrantShield', target: 'Self' }],
  });

  const answered = e.send_command(asked.players, 'p1', {
    ResolveTarget: { card_id: 'heist', target_id: 'p2', multiplier: 2 },
  });
  assert.equal(answered.players[1].money, 2000);
  assert.equal(answered.players[0].money, 3500);
  assert.equal(answered.players[0].modifiers[0].type, 'shield');
  assert.equal(answered.players[0].pendingAction, null);
  assert.equal(answered.pendingAction, null);

  assert.equal(
    thrown(() => e.send_command(players, 'p1', { ResolveTarget: { card_id: 'nothing', target_id: 'p2' } })),
    "[Engine] ResolveTarget failed: ComponentMissing(\"resolve_target: card config 'nothing' not found\")",
  );
});

test('two engines with the same seed give the same results', () => {
  const cards = {
    gamble: [
      { type: 'WalkRandom', min: 1, max: 6 },
      { type: 'Chance', probability: 0.5, on_success: [{ type: 'GrantMoney', value: 300 }], on_failure: [] },
    ],
    raid: [
      { type: 'StealMoney', percentage: 0.2, target: 'RandomOpponent' },
      { type: 'SwapPosition' },
      { type: 'TriggerEvent', event_type: 'raid' },
    ],
  };
  const script = () => {
    const e = engineWith(ringBoard(), cards);
    e.set_seed(987654321n);
    let players = ['p1', 'p2', 'p3'].map((id) =>
      player(id, {
        hand: [
          { id: 'inst_gamble_1', cardId: 'gamble' },
          { id: 'inst_raid_1', cardId: 'raid' },
        ],
      }),
    );
    const out = [];
    for (const card of ['gamble', 'raid']) {
      for (const id of ['p1', 'p2', 'p3']) {
        const r = e.send_command(players, id, { PlayCard: { card_id: card, multiplier: 1 } });
        out.push(JSON.stringify(r));
        players = r.players.map((p) => ({ ...p, pendingAction: null }));
      }
    }
    return out;
  };
  assert.deepEqual(script(), script());
});

test('bots play, end their turn and answer pending actions through the module', () => {
  const board = ringBoard();
  board[1].ownerId = 'rival';
  const e = engineWith(board);
  const bot = (overrides = {}) => ({ id: 'b1', money: 1000, energy: 3, position: 'start', hand: [], ...overrides });
  const hand = [
    { id: 'inst_wands_1_1', cardId: 'wands_1', maxSteps: 1 },
    { id: 'inst_wands_2_1', cardId: 'wands_2', maxSteps: 2 },
  ];
  for (let i = 0; i < 10; i++) {
    assert.deepEqual(e.compute_bot_turn([bot({ hand })], 'b1', 'aggressive'), {
      PlayCard: { card_id: 'inst_wands_2_1', multiplier: 1 },
    });
  }
  assert.equal(e.compute_bot_turn([bot({ hand, energy: 0 })], 'b1', 'aggressive'), 'EndTurn');
  assert.equal(e.compute_bot_turn([bot({ hand, is_bankrupt: true })], 'b1', 'aggressive'), 'EndTurn');
  assert.equal(
    thrown(() => e.compute_bot_turn([bot()], 'b9', 'aggressive')),
    "[BotAI] compute_bot_turn: player 'b9' not found in 1 players",
  );

  assert.deepEqual(
    e.compute_bot_pending_action(
      [bot()],
      'b1',
      { type: 'playEvent', eventType: 'storm', cardId: 'tower' },
      'aggressive',
    ),
    { ResolveEvent: { card_id: 'tower', event_type: 'storm', outcome: 1 } },
  );
  const fork = {
    type: 'chooseDirection',
    spaceId: 'fork',
    amount: 2,
    multiplier: 1,
    isBackwards: false,
    availablePaths: [],
    continuationActions: [],
  };
  assert.equal(
    thrown(() => e.compute_bot_pending_action([bot()], 'b1', fork, 'aggressive')),
    '[BotAI] ChooseDirection: available_paths is empty \u2014 this is a board/movement bug',
  );
  assert.deepEqual(e.compute_bot_pending_action([bot()], 'b1', { ...fork, availablePaths: [['l1']] }, 'aggressive'), {
    ResolvePath: { next_node_id: 'l1', remaining_steps: 2, multiplier: 1, is_backwards: false },
  });
  const target = e.compute_bot_pending_action(
    [bot(), bot({ id: 'b2' }), bot({ id: 'b3', isBankrupt: true })],
    'b1',
    {
      type: 'selectTarget',
      targetType: 'player',
      cardId: 'heist',
      effectOnTarget: null,
      multiplier: 7,
      continuationActions: [],
    },
    'aggressive',
  );
  assert.deepEqual(target, { ResolveTarget: { card_id: 'heist', target_id: 'b2', multiplier: 5 } });
});
