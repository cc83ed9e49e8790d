// Who a card may target: the engine ignores a bankrupt target, so every screen offers the other seats
// that are still solvent, and only those.
import type { GameState } from '../state/GameState';
import type { ClientPlayer } from '../state/types';

type Seats = Pick<GameState, 'players'>;

/** The other seats a player may target, in seat order. */
export function targetCandidates(state: Seats, playerId: string): ClientPlayer[] {
  return state.players.filter((p) => p.id !== playerId && !p.isBankrupt);
}

export function isTargetable(state: Seats, playerId: string, targetId: string): boolean {
  return targetCandidates(state, playerId).some((p) => p.id === targetId);
}
