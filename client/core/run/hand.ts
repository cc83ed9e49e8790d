// The human's hand and its nudges: draws with run-deck seals, discards, the fate nudge and the landing preview.
import { toRaw } from 'vue';
import { quoteFor } from '../interaction/decisionQuotes';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer } from '../state/types';
import { buildPlayCommand } from '../turn/TurnSystem';
import { hooksOf, isPlaying, targetHandSize, textsOf } from './derived';
import { computeLandingPreview as previewLanding, type LandingPreview } from './landingPreview';
import { drawToHand } from './runDeck';
import { journalInput } from './runJournal';
import { persistMidRunSnapshot } from './saves';
import { getLocalPlayer } from './standing';
import type { RunHandle, RunRecord } from './types';

/** Cards a bot holds after every draw. */
export const BOT_HAND = 3;

/** The seals a run-deck card carries now (the shop may have changed them). */
export function refreshCardSeals(run: RunRecord, card: CardInstance): void {
  // Compared on the raw records (this runs for every hand card after every command); written through
  // `card` only when a seal differs.
  const current = toRaw(card);
  const source = toRaw(run.runDeck).find((c) => c.id === current.id);
  if (!source) return;
  const affix = source.prankAffix ?? null;
  const golden = source.goldenSeal ?? false;
  if (current.prankAffix !== affix) card.prankAffix = affix;
  if (current.goldenSeal !== golden) card.goldenSeal = golden;
}

/** A human hand rebuilt from an engine result: its cards get their run-deck seals back. */
export function reconcileHumanHand(run: RunRecord, player: ClientPlayer): void {
  if (player.isBot || !run.active) return;
  const hand = player.hand;
  const count = toRaw(hand).length;
  for (let i = 0; i < count; i++) refreshCardSeals(run, hand[i]!);
}

/**
 * Draws up to `size` cards (at most 16 per call): an empty deck takes the shuffled discard pile, or for
 * the human a shuffled copy of the run-deck cards not in the hand.
 */
export function drawCardsToHand(run: RunRecord, player: ClientPlayer, size: number = targetHandSize(run), state?: GameState): void {
  drawToHand(player, size, {
    runDeck: toRaw(run.runDeck), random: run.random, rng: state?.rng,
    onHumanDraw: (card) => {
      refreshCardSeals(run, card);
      run.meta.recordDiscovered?.('card', card.cardId);
    },
    onHumanReshuffle: () => {
      if (state) state.hooks.view.floatText?.(textsOf(state).deckReshuffled(), { playerId: player.id });
    },
  });
}

export function discardCardsFromHand(run: RunRecord, state: GameState, cardIds: readonly string[]): boolean {
  if (!isPlaying(run) || run.discardsRemaining <= 0) return false;
  const ids = [...cardIds].map(String).slice(0, 16);
  if (ids.length === 0) return false;
  return journalInput(run, state, { k: 'discard', cards: ids }, () => discardNow(run, state, ids));
}

function discardNow(run: RunRecord, state: GameState, cardIds: readonly string[]): boolean {
  const human = getLocalPlayer(state);
  if (!human) return false;
  const wanted = new Set(cardIds);
  const chosen = human.hand.filter((c) => wanted.has(c.id));
  if (chosen.length === 0) return false;
  human.hand = human.hand.filter((c) => !wanted.has(c.id));
  human.discardPile.push(...chosen);
  run.discardsRemaining -= 1;
  drawCardsToHand(run, human, targetHandSize(run), state);
  persistMidRunSnapshot(run, state, false);
  state.hooks.view.floatText?.(textsOf(state).discarded(chosen.length), { playerId: human.id });
  state.sync();
  return true;
}

export function setPendingStepDelta(run: RunRecord, delta: number): boolean {
  const d = Math.sign(Math.trunc(Number(delta) || 0));
  if (d !== 0 && run.fateNudgesRemaining <= 0) return false;
  run.pendingStepDelta = d;
  return true;
}

export function consumePendingStepDelta(run: RunHandle, state?: GameState): number {
  const d = run.pendingStepDelta;
  run.pendingStepDelta = 0;
  if (d !== 0 && run.fateNudgesRemaining > 0) {
    run.fateNudgesRemaining -= 1;
    // Thoughts that pay for a nudge (the surreal layer) answer here.
    if (state) hooksOf(state).onFateNudgeUsed?.(state, run, getLocalPlayer(state), d);
  }
  return d;
}

export function computeLandingPreview(run: RunRecord, state: GameState, card: CardInstance, reversed: boolean,
  delta: number): LandingPreview | null {
  if (!isPlaying(run)) return null;
  const human = getLocalPlayer(state);
  if (!human) return null;
  // The engine quotes the very command the play would send; the raw records spare the proxies.
  const quote = quoteFor(state, human.id, buildPlayCommand(card.id, delta, reversed));
  return previewLanding({ board: toRaw(state.board), player: toRaw(human), localizeSpaceName: state.hooks.view.localizeSpaceName,
    text: state.hooks.view.text, quote },
  card, reversed, delta);
}

/** The human flipped a card to its reversed side (counted for the run's records). */
export function noteReversedToggle(run: RunRecord): void {
  run.reversedToggledCount += 1;
}

/** Normal and fast play alternate. */
export function toggleTurnSpeed(run: RunRecord): 1 | 2 {
  run.turnSpeed = run.turnSpeed === 2 ? 1 : 2;
  return run.turnSpeed;
}
