// Drawing from a seat's deck: the discard pile reshuffled when the deck runs out, and for the human a
// fresh copy of the run-deck cards it does not hold; bots fall back on catalogue cards.
import { CardCatalog, newCardInstanceId } from '../state/CardCatalog';
import type { DeterministicRngSource } from '../state/DeterministicRng';
import type { CardInstance, ClientPlayer } from '../state/types';
import { copyCard, shuffleInPlace } from './runCards';

export const MAX_DRAWS_PER_CALL = 16;

export interface DrawContext {
  runDeck: readonly CardInstance[];
  random: () => number;
  /** The table's seeded source, for the catalogue cards a bot draws. */
  rng?: DeterministicRngSource;
  /** A card the human drew (seal refresh, discovery). */
  onHumanDraw?(card: CardInstance): void;
  /** The human's discard pile went back into the deck. */
  onHumanReshuffle?(): void;
}

function refill(player: ClientPlayer, ctx: DrawContext): boolean {
  if (player.discardPile.length > 0) {
    player.deck.push(...shuffleInPlace(player.discardPile.splice(0), ctx.random));
    if (!player.isBot) ctx.onHumanReshuffle?.();
    return true;
  }
  if (player.isBot) {
    player.deck.push(CardCatalog.getRandomCard(ctx.rng));
    return true;
  }
  const inHand = new Set(player.hand.map((c) => c.id));
  const rest = ctx.runDeck.filter((c) => !inHand.has(c.id)).map(copyCard);
  if (rest.length === 0) return false;
  player.deck.push(...shuffleInPlace(rest, ctx.random));
  return true;
}

/** Draws until the hand holds `size` cards (at most 16 draws); a used-up run deck stops silently. */
export function drawToHand(player: ClientPlayer, size: number, ctx: DrawContext): void {
  player.hand ??= [];
  player.deck ??= [];
  player.discardPile ??= [];
  for (let draws = 0; draws < MAX_DRAWS_PER_CALL && player.hand.length < size; draws++) {
    if (player.deck.length === 0 && !refill(player, ctx)) return;
    const card = player.deck.pop();
    if (!card) return;
    if (!card.id || player.hand.some((c) => c.id === card.id)) card.id = newCardInstanceId(card.cardId);
    if (!player.isBot) ctx.onHumanDraw?.(card);
    player.hand.push(card);
  }
}
