// Tables for the turn-flow tests: a real board, seats, a recording logger and the real engine.
import { createDefaultBoard } from '../../core/board/boardFactory';
import type { Space } from '../../core/board/types';
import type { BoardStoreLike } from '../../core/state/collaborators';
import { CardCatalog } from '../../core/state/CardCatalog';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { GameState } from '../../core/state/GameState';
import { createSeat } from '../../core/state/PlayerStore';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import type { CardInstance, ClientPlayer, PendingAction } from '../../core/state/types';
import { HeadlessDriver, type HeadlessDriverOptions } from '../../core/turn/HeadlessDriver';
import { RecordingLogger } from '../../core/turn/logger';

class ListBoardStore implements BoardStoreLike {
  board: Space[] = [];
  constructor(private readonly make: () => Space[]) {}
  initBoard(): void { this.board.splice(0, this.board.length, ...this.make()); }
  getSpacesByType(type: string): Space[] { return this.board.filter((s) => s.type === type); }
  getNearestSpace(): Space | null { return null; }
  reset(): void { this.board.splice(0); }
}

export function humanSeat(id = 'p1', money = 1500): ClientPlayer {
  return createSeat({ id, name: id.toUpperCase(), isBot: false, modelId: 0, money });
}

export function botSeat(id: string, money = 1500, modelId = 1): ClientPlayer {
  return createSeat({ id, name: `Bot ${id}`, isBot: true, modelId, money });
}

export function card(cardId: string): CardInstance {
  const c = CardCatalog.getCardDefinition(cardId);
  if (!c) throw new Error(`unknown card ${cardId}`);
  return c;
}

export function newState(seats: ClientPlayer[], board: () => Space[] = () => createDefaultBoard('lower-manhattan')): GameState {
  const state = new GameState({
    boardStore: new ListBoardStore(board), timers: new NamedTimerRegistry(), rng: new DeterministicRngSource(),
  });
  state.players = seats;
  state.isGameStarted = true;
  return state;
}

export interface Harness {
  state: GameState;
  driver: HeadlessDriver;
  log: RecordingLogger;
}

/** A started table driven headless through the real engine (loaded before returning). */
export async function headlessTable(seats: ClientPlayer[], options: HeadlessDriverOptions = {}): Promise<Harness> {
  const state = newState(seats);
  const log = new RecordingLogger();
  const driver = new HeadlessDriver(state, { logger: log, startWatchdog: false, ...options });
  const engine = await driver.flow.ensureEngine();
  if (!engine) throw new Error('engine did not load');
  return { state, driver, log };
}

/** Records what the interaction resolvers were asked (stands in for the interaction system). */
export interface ResolverCall {
  fn: 'resolvePendingAction' | 'resolvePathSelection' | 'resolveTarget' | 'resolveEvent' | 'resolveSpaceEvent';
  args: unknown[];
  action: PendingAction | null | undefined;
}

export function recordResolvers(state: GameState, clear = true): ResolverCall[] {
  const calls: ResolverCall[] = [];
  const close = (action: PendingAction | null | undefined) => {
    if (clear && action?.playerId) state.setPlayerPendingAction(action.playerId, null);
  };
  const d = state.delegates;
  d.resolvePendingAction = (_s, accept, _r, extra, action) => {
    calls.push({ fn: 'resolvePendingAction', args: [accept, extra], action });
    close(action);
  };
  d.resolvePathSelection = (_s, index, _r, action) => {
    calls.push({ fn: 'resolvePathSelection', args: [index], action });
    close(action);
  };
  d.resolveTarget = (_s, target, _r, action) => {
    calls.push({ fn: 'resolveTarget', args: [target], action });
    close(action);
  };
  d.resolveEvent = (_s, outcome, _r, action) => {
    calls.push({ fn: 'resolveEvent', args: [outcome], action });
    close(action);
  };
  d.resolveSpaceEvent = (_s, _r, action) => {
    calls.push({ fn: 'resolveSpaceEvent', args: [], action });
    close(action);
  };
  return calls;
}

/** The first property space of the board, with its price. */
export function firstProperty(state: GameState): Space {
  const s = state.board.find((x) => x.type === 'property' && (x.price ?? 0) > 0);
  if (!s) throw new Error('board without properties');
  return s;
}

/** A short picture of the table for failure messages. */
export function describeTable(h: Harness): string {
  const { state, driver } = h;
  const q = driver.queue;
  return JSON.stringify({
    current: state.currentPlayer?.id, round: state.currentTurnCount, acted: state.hasActedThisTurn, phase: state.phase,
    locks: state.asyncLocks, queue: q.queue.map((a) => a.type), processing: q.isProcessing,
    prompt: q.activeVisualPrompt?.type ?? null,
    pending: Object.fromEntries(Object.entries(state.pendingActionsByPlayer).map(([id, a]) => [id, `${a.type}#${a._seqId}`])),
    botTurn: driver.flow.bots._isProcessingAI, timers: state.timers.getActiveTimerKeys(),
    recent: q.history.slice(-8).map((a) => `${a.type}:${a.playerId ?? ''}`),
    lastWarnings: h.log.lines.filter((l) => l.level !== 'info').slice(-5).map((l) => l.args.map(String).join(' ')),
  });
}
