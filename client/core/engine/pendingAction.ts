// A pending action from the engine, in the shape the dialogs and bots read.
import type { Space } from '../board/types';
import type { GameState } from '../state/GameState';
import type { PendingAction } from '../state/types';

type Raw = Record<string, unknown>;

function pick(raw: Raw, camel: string, snake: string): unknown {
  return raw[camel] ?? raw[snake];
}

function optionalNumber(raw: Raw, camel: string, snake: string): number | undefined {
  const v = pick(raw, camel, snake);
  return typeof v === 'number' && Number.isFinite(v) ? v : undefined;
}

function optionalString(raw: Raw, camel: string, snake: string): string | undefined {
  const v = pick(raw, camel, snake);
  return typeof v === 'string' && v !== '' ? v : undefined;
}

export function normalizePendingAction(state: GameState, action: PendingAction, ownerId: string): PendingAction {
  const raw = action as Raw;
  const out: PendingAction = { ...action, playerId: ownerId };
  const space = raw.space as Partial<Space> | null | undefined;
  const spaceId = optionalString(raw, 'spaceId', 'space_id')
    ?? (space && typeof space.id === 'string' ? space.id : undefined)
    ?? state.getPlayer(ownerId)?.position;
  if (spaceId !== undefined) out.spaceId = spaceId;
  if (!space && spaceId !== undefined) {
    const found = state.getSpace(spaceId);
    if (found) out.space = found;
  }
  const cardId = optionalString(raw, 'cardId', 'card_id');
  if (cardId !== undefined) out.cardId = cardId;
  const targetType = optionalString(raw, 'targetType', 'target_type');
  if (targetType !== undefined) out.targetType = targetType;
  const eventType = optionalString(raw, 'eventType', 'event_type');
  if (eventType !== undefined) out.eventType = eventType;
  const paths = pick(raw, 'availablePaths', 'available_paths');
  out.availablePaths = Array.isArray(paths) ? (paths as string[][]) : [];
  const backwards = pick(raw, 'isBackwards', 'is_backwards');
  out.isBackwards = typeof backwards === 'boolean' ? backwards : false;
  const multiplier = optionalNumber(raw, 'multiplier', 'multiplier');
  out.multiplier = Math.max(1, Math.round(multiplier ?? 1));
  for (const [camel, snake] of [
    ['investAmount', 'invest_amount'], ['redeemAmount', 'redeem_amount'], ['playerShares', 'player_shares'],
    ['totalShares', 'total_shares'], ['coInvestorCount', 'co_investor_count'],
  ] as const) {
    const v = optionalNumber(raw, camel, snake);
    if (v !== undefined) out[camel] = v;
  }
  const effect = pick(raw, 'effectOnTarget', 'effect_on_target');
  if (effect !== undefined) out.effectOnTarget = effect as PendingAction['effectOnTarget'];
  return out;
}
