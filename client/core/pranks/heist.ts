// The bank heist card's figures: which share of the victim's cash the vault gives up, drawn from the
// game's seeded generator, doubled when the player holds a vengeance mark on the victim.
import type { GameState } from '../state/GameState';
import type { ClientPlayer } from '../state/types';
import { computeConservedHeistAmount } from './PrankSystem';

export const VAULT_FRACTIONS = [0.1, 0.3, 0.6] as const;
/** The share a declined pick takes from the first rival. */
export const DEFAULT_HEIST_FRACTION = 0.3;

interface RevengeMark { targetId: string; answered?: boolean; expiresTurn?: number }

/** An unanswered vengeance mark on `rivalId`; a mark lapses by the table's turn count, never by the clock. */
export function hasVengeance(state: GameState, player: ClientPlayer | undefined, rivalId: string): boolean {
  const marks = (player as unknown as { revengeTargets?: RevengeMark[] } | undefined)?.revengeTargets ?? [];
  return marks.some((m) => m.targetId === rivalId && !m.answered && (m.expiresTurn === undefined || m.expiresTurn >= state.currentTurnCount));
}

/** floor(cash × fraction), doubled under vengeance, then conserved (at least 150, never more than the cash). */
export function heistDraw(victimCash: number, fraction: number, vengeance: boolean): number {
  const raw = Math.floor(victimCash * fraction) * (vengeance ? 2 : 1);
  return computeConservedHeistAmount(victimCash, raw);
}

/** Cracks the vault: one draw of the seeded generator picks the fraction. */
export function crackVault(state: GameState, player: ClientPlayer | undefined, victim: ClientPlayer): number {
  const fraction = VAULT_FRACTIONS[Math.min(2, Math.floor(state.rng.random() * 3))]!;
  return heistDraw(victim.money, fraction, hasVengeance(state, player, victim.id));
}

/** The amount when the player picks no vault: 30 % of the victim's cash, conserved. */
export function defaultHeist(victim: ClientPlayer): number {
  return computeConservedHeistAmount(victim.money, Math.floor(victim.money * DEFAULT_HEIST_FRACTION));
}
