// Timing of one result merge for a four-seat table on the largest preset board.
// Run with: VELMORA_BENCH=1 npx vitest run tests/engine/merge.perf.test.ts
import { expect, it } from 'vitest';
import { createDefaultBoard } from '../../core/board/boardFactory';
import { ORTHOGONAL_PRESETS } from '../../core/board/presets';
import { handleWasmCommandResult } from '../../core/engine/merge';
import type { CommandResult, GameCommand, WirePlayer } from '../../core/engine/types';
import { CardCatalog } from '../../core/state/CardCatalog';
import { bot, human, makeTable } from '../state/fixtures';

const SAMPLES = 3000;

it.skipIf(!process.env.VELMORA_BENCH)('merge of one command result: median µs', () => {
  const largest = ORTHOGONAL_PRESETS.map((p) => p.id)
    .reduce((best, id) => (createDefaultBoard(id).length > createDefaultBoard(best).length ? id : best));
  const t = makeTable([human('p1'), bot('bot_1', 1000, 1), bot('bot_2', 1000, 2), bot('bot_3', 1000, 3)],
    () => createDefaultBoard(largest));
  const board = t.state.board;
  for (const p of t.state.players) p.hand = ['wands_3', 'sun', 'cups_2'].map((id) => CardCatalog.getCardDefinition(id)!);
  const walk = [board[0]!.id];
  while (walk.length < 4) walk.push(board.find((s) => s.id === walk.at(-1))!.nextNodes[0]!);
  const props = board.filter((s) => s.type === 'property').slice(0, 2);
  const players: WirePlayer[] = t.state.players.map((p) => ({
    id: p.id, name: p.name, money: p.money + (p.id === 'p1' ? 200 : 0), gems: 0, energy: 999, maxEnergy: 999,
    stars: 0, shields: 0, netWorth: p.netWorth, currentRealmId: 1, realmBuildings: [0, 0, 0, 0, 0],
    position: p.id === 'p1' ? walk[3]! : p.position, previousPosition: p.id === 'p1' ? walk[2]! : null, treeNodes: [],
    inJail: false, jailTurns: 0, relics: [], modifiers: [{ type: 'double_rent', durationTurns: 2, value: 2 }],
    // The actor's played card leaves its hand.
    abyssKeys: 0, hand: p.hand.slice(p.id === 'p1' ? 1 : 0).map((c) => ({ id: c.id, cardId: c.cardId })), pendingAction: null, unsettledSpaceId: null,
  }));
  const result: CommandResult = {
    players, path: walk,
    mutatedSpaces: props.map((s) => ({ ...s, ownerId: 'p1', level: 2, investmentPool: 400, investorShares: { p1: 2, bot_1: 1 } })),
    pendingAction: null,
    events: [{ type: 'moneyChanged', playerId: 'p1', amount: 200 }, { type: 'positionChanged', playerId: 'p1', nodeId: walk[3]! }],
    frenzyTurnsLeft: null, authoritativeState: null,
  };
  const command: GameCommand = { PlayCard: { card_id: 'wands_3', multiplier: 1 } };
  const times: number[] = [];
  const p1Hand = [...t.state.getPlayer('p1')!.hand];
  for (let i = 0; i < SAMPLES; i++) {
    const p1 = t.state.getPlayer('p1')!;
    p1.hand = [...p1Hand];
    p1.position = walk[0]!;
    p1.visualPosition = walk[0]!;
    t.queue.clear();
    const start = performance.now();
    handleWasmCommandResult(t.state, result, 'p1', command);
    times.push((performance.now() - start) * 1000);
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)]!;
  console.log(`[bench] merge one result, 4 seats, ${largest} (${board.length} spaces): median ${median.toFixed(1)} µs, p90 ${times[Math.floor(times.length * 0.9)]!.toFixed(1)} µs`);
  expect(t.queue.queue.map((a) => a.type)).toEqual(['MOVE', 'FLOAT_TEXT', 'FLYING_COINS', 'RESOLVE_SPACE']);
});
