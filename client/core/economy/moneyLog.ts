// The turn log of money: every change of a seat's cash that an engine result reports, with who, where,
// why and how much, so a loss during the rivals' turns is never a bare "-$287".
import { type ShallowRef, shallowRef } from 'vue';
import type { GameCommand } from '../engine/types';
import type { GameState } from '../state/GameState';

export type MoneyReason = 'card' | 'landing' | 'tax' | 'yield' | 'wealth_tax' | 'event' | 'visit_fee' | 'invest' | 'redeem'
  | 'takeover' | 'short_attack' | 'purchase' | 'upgrade' | 'bid' | 'toll' | 'plinko' | 'turn' | 'other';

export interface MoneyLogEntry {
  id: number;
  turn: number;
  playerId: string;
  playerName: string;
  /** The seat whose command moved the money (the same seat for its own costs). */
  actorId: string;
  actorName: string;
  amount: number;
  reason: MoneyReason;
  spaceName: string | null;
  isBot: boolean;
  /** The act it belongs to: a new act starts a new log. */
  epoch: number;
}

export const MONEY_LOG_LIMIT = 200;

const logs = new WeakMap<GameState, ShallowRef<readonly MoneyLogEntry[]>>();
let nextId = 1;

function logRef(state: GameState): ShallowRef<readonly MoneyLogEntry[]> {
  let ref = logs.get(state);
  if (!ref) logs.set(state, (ref = shallowRef<readonly MoneyLogEntry[]>([])));
  return ref;
}

/** The money log of a table, newest first (reactive). */
export function moneyLogOf(state: GameState): readonly MoneyLogEntry[] {
  const entries = logRef(state).value;
  return entries.length > 0 && entries[0]!.epoch !== state.sessionEpoch ? [] : entries;
}

export function clearMoneyLog(state: GameState): void {
  logRef(state).value = [];
}

function bodyOf(command: GameCommand | null): [string | null, Record<string, unknown>] {
  if (command === null) return [null, {}];
  if (typeof command === 'string') return [command, {}];
  const [name] = Object.keys(command);
  return name ? [name, ((command as Record<string, unknown>)[name] ?? {}) as Record<string, unknown>] : [null, {}];
}

const INVESTMENT_REASONS: Record<string, MoneyReason> = {
  invest: 'invest', redeem: 'redeem', skip: 'visit_fee', hostileTakeover: 'takeover', shortAttack: 'short_attack',
};

/** Which rule of the command moved the money (the engine's own reason names) and on which space. */
export function moneyReasonOf(state: GameState, command: GameCommand | null, actorId: string, amount: number): { reason: MoneyReason; spaceId: string | null } {
  const [name, body] = bodyOf(command);
  const spaceId = typeof body.space_id === 'string' ? body.space_id : state.getPlayer(actorId)?.position ?? null;
  switch (name) {
    case 'ResolveInvestment': return { reason: INVESTMENT_REASONS[String(body.action)] ?? 'other', spaceId };
    case 'ResolveSpace': {
      const space = spaceId ? state.getSpace(spaceId) : undefined;
      if (space?.type === 'tax') return { reason: 'tax', spaceId };
      if (space?.type === 'property' && !space.price) return { reason: amount >= 0 ? 'yield' : 'wealth_tax', spaceId };
      return { reason: 'landing', spaceId };
    }
    case 'ResolveSpaceEvent': case 'ResolveEvent': return { reason: 'event', spaceId };
    case 'PlayCard': case 'PlayReversedCard': case 'PlayNudgedCard': case 'PlayMovementCard': case 'ResolvePath':
    case 'MovePlayer': case 'ResolveTarget': return { reason: 'card', spaceId: null };
    case 'BuyProperty': case 'ResolveBuyProperty': return { reason: 'purchase', spaceId };
    case 'UpgradeProperty': case 'ResolveUpgradeProperty': return { reason: 'upgrade', spaceId };
    case 'ResolveLandmarkDispute': return { reason: 'bid', spaceId };
    case 'PayRent': case 'ResolvePayToll': return { reason: 'toll', spaceId };
    case 'PlayPlinko': return { reason: 'plinko', spaceId };
    case 'EndTurn':
    case 'EndTurnCountdown': return { reason: 'turn', spaceId: null };
    default: return { reason: 'other', spaceId: null };
  }
}

/** Notes the money changes of one engine result. */
export function noteMoneyChanges(state: GameState, command: GameCommand | null, actorId: string,
  changes: readonly { playerId: string; amount: number }[]): void {
  if (changes.length === 0) return;
  const actor = state.getPlayer(actorId);
  const added: MoneyLogEntry[] = [];
  for (const c of changes) {
    if (!c.amount) continue;
    const { reason, spaceId } = moneyReasonOf(state, command, actorId, c.amount);
    const seat = state.getPlayer(c.playerId);
    const space = spaceId ? state.getSpace(spaceId) : undefined;
    added.push({
      id: nextId++, turn: state.currentTurnCount, playerId: c.playerId, playerName: seat?.name ?? c.playerId,
      actorId, actorName: actor?.name ?? actorId, amount: c.amount, reason,
      spaceName: space ? state.hooks.view.localizeSpaceName?.(space.name) ?? space.name : null, isBot: !!actor?.isBot,
      epoch: state.sessionEpoch,
    });
  }
  const ref = logRef(state);
  const kept = ref.value.filter((e) => e.epoch === state.sessionEpoch);
  ref.value = [...added.reverse(), ...kept].slice(0, MONEY_LOG_LIMIT);
}
