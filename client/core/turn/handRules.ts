// Whether the local player may play or discard now, and what a play from jail does: the questions the
// hand asks before it lets a card go. The turn system and the engine decide; the hand only shows.
import type { CardInstance } from '../state/types';
import type { GameState } from '../state/GameState';
import { quoteFor } from '../interaction/decisionQuotes';
import { getTurnFlow } from './TurnFlow';
import { buildPlayCommand } from './TurnSystem';

/** Why the player may not play a card now (the turn system's own answer), or null when it may. */
export function playRefusalFor(state: GameState, playerId: string): string | null {
  const flow = getTurnFlow(state);
  if (!flow) return 'no turn flow';
  if ((state.getPlayer(playerId)?.hand.length ?? 0) === 0) return 'no card in hand';
  return flow.turns.playRefusal(playerId);
}

/** Discards need a discard left, the player's turn with nothing in motion, and a card in hand. */
export function discardRefusalFor(state: GameState, playerId: string, discardsRemaining: number): string | null {
  if (discardsRemaining <= 0) return 'no discard left';
  return playRefusalFor(state, playerId);
}

/**
 * What playing `card` does to a jailed player, as the engine quotes it: "bail" when the card only serves
 * the term (the token stays), "free" otherwise; null when the player is not in jail.
 */
export function jailPlayOf(state: GameState, playerId: string, card: CardInstance, reversed = false): 'bail' | 'free' | null {
  const player = state.getPlayer(playerId);
  if (!player?.inJail) return null;
  const quote = quoteFor(state, playerId, buildPlayCommand(card.id, 0, reversed));
  const outcome = quote?.outcomes[0];
  if (!outcome) return null;
  return outcome.path.length <= 1 && outcome.stop === player.position ? 'bail' : 'free';
}

/** The card a confirm plays when none is selected: one that frees a jailed player, else the first. */
export function defaultPlayCard(state: GameState, playerId: string): CardInstance | undefined {
  const hand = state.getPlayer(playerId)?.hand ?? [];
  if (state.getPlayer(playerId)?.inJail) {
    const freeing = hand.find((c) => jailPlayOf(state, playerId, c) === 'free');
    if (freeing) return freeing;
  }
  return hand[0];
}
