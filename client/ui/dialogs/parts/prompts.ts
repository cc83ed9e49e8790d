// Shared helpers of the prompt dialogs: the prompt a dialog answers, its space, the rival list, and the
// guard that lets one prompt be answered once.
import type { Space } from '../../../core/board/types';
import type { GameState } from '../../../core/state/GameState';
import type { ClientPlayer, PendingAction } from '../../../core/state/types';
import { targetCandidates } from '../../../core/interaction/targets';

export function promptSpace(state: GameState, prompt: PendingAction | null): Space | null {
  if (!prompt) return null;
  const inline = prompt.space as Space | undefined;
  if (inline && typeof inline === 'object' && inline.id) return state.getSpace(inline.id) ?? inline;
  return prompt.spaceId ? state.getSpace(prompt.spaceId) ?? null : null;
}

/** The rivals a prompt may name: the core's target candidates. */
export function rivalList(state: GameState, playerId: string): ClientPlayer[] {
  return targetCandidates(state, playerId);
}

export function hasShield(player: ClientPlayer | undefined | null): boolean {
  if (!player) return false;
  return (player.shields ?? 0) > 0 || (player.modifiers ?? []).some((m) => String((m as { type?: string }).type ?? '').toLowerCase().includes('shield'));
}

/** Marks the prompt as being answered; false when it already was (a second click, key or pad press). */
export function claimPrompt(prompt: PendingAction | null | undefined): prompt is PendingAction {
  if (!prompt || prompt._resolving) return false;
  prompt._resolving = true;
  return true;
}

export function money(n: number): string {
  return Math.round(Number(n) || 0).toLocaleString('en-US');
}
