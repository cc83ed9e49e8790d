// Small tables for the state and bridge tests.
import type { Space } from '../../core/board/types';
import type { BoardStoreLike } from '../../core/state/collaborators';
import { GameState } from '../../core/state/GameState';
import { createInertActionQueue, type InertActionQueue } from '../../core/state/inertActionQueue';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { createSeat } from '../../core/state/PlayerStore';
import type { ClientPlayer } from '../../core/state/types';
import type { AutoSaveWriter } from '../../core/state/persistence';
import type { GameSnapshot } from '../../core/state/snapshot';

export function space(id: string, fields: Partial<Space> = {}): Space {
  return {
    id, name: `space_${id}`, type: 'property', color: 'none', price: 100, baseRent: 15,
    ownerId: null, level: 1, modifiers: [], nextNodes: [], ...fields,
  };
}

/** A ring start → a → b → c → hub → start; `hub` is a crossroads with a shortcut back to `a`. */
export function ringBoard(): Space[] {
  return [
    space('start', { type: 'start', price: 0, baseRent: 0, level: 0, nextNodes: ['a'] }),
    space('a', { nextNodes: ['b'] }),
    space('b', { nextNodes: ['c'] }),
    space('c', { nextNodes: ['hub'] }),
    space('hub', { type: 'crossroads', price: 0, baseRent: 0, level: 0, investmentPool: 300, nextNodes: ['start', 'a'] }),
  ];
}

export class ArrayBoardStore implements BoardStoreLike {
  board: Space[] = [];
  constructor(private readonly make: () => Space[] = ringBoard) {}
  initBoard(): void { this.board.splice(0, this.board.length, ...this.make()); }
  getSpacesByType(type: string): Space[] { return this.board.filter((s) => s.type === type); }
  getNearestSpace(): Space | null { return null; }
  reset(): void { this.board.splice(0); }
}

export class MemoryWriter implements AutoSaveWriter {
  saves: GameSnapshot[] = [];
  write(snapshot: GameSnapshot): void { this.saves.push(snapshot); }
}

export interface Table {
  state: GameState;
  queue: InertActionQueue;
  writer: MemoryWriter;
  timers: NamedTimerRegistry;
}

export function makeTable(seats: ClientPlayer[] = [], board: (() => Space[]) | BoardStoreLike = ringBoard): Table {
  const queue = createInertActionQueue();
  const writer = new MemoryWriter();
  const timers = new NamedTimerRegistry();
  const state = new GameState({
    boardStore: typeof board === 'function' ? new ArrayBoardStore(board) : board, actionQueue: queue, autoSaveWriter: writer, timers,
    rng: new DeterministicRngSource(),
  });
  state.players = seats;
  return { state, queue, writer, timers };
}

export function human(id = 'p1', money = 1000): ClientPlayer {
  return createSeat({ id, name: id.toUpperCase(), isBot: false, modelId: 0, money });
}

export function bot(id: string, money = 1000, modelId = 1): ClientPlayer {
  return createSeat({ id, name: id, isBot: true, modelId, money });
}
