// The seats of the table and the bots' deck handling.
import { markRaw, toRaw } from 'vue';
import { reactive } from './reactivity';
import { CardCatalog, newCardInstanceId } from './CardCatalog';
import { DeterministicRng, type DeterministicRngSource } from './DeterministicRng';
import type { CardInstance, ClientPlayer } from './types';

export const BOT_HAND_SIZE = 3;

export interface SeatOptions {
  id: string;
  name: string;
  isBot: boolean;
  modelId: number;
  money: number;
  position?: string;
}

/** A fresh seat with the constant values every seat starts an act with. */
export function createSeat(options: SeatOptions): ClientPlayer {
  const position = options.position ?? 'start';
  return {
    id: options.id,
    name: options.name,
    isBot: options.isBot,
    modelId: options.modelId,
    money: Math.max(0, options.money),
    gems: 0,
    energy: 999,
    maxEnergy: 999,
    stars: 0,
    shields: 0,
    position,
    visualPosition: position,
    previousPosition: null,
    inJail: false,
    jailTurns: 0,
    isBankrupt: false,
    hand: [],
    deck: [],
    discardPile: [],
    modifiers: [],
    cityProgress: {},
    properties: [],
    netWorth: Math.max(0, options.money),
    currentRealmId: 1,
    realmBuildings: [0, 0, 0, 0, 0],
    relics: [],
    stickers: [],
    claimedSets: [],
    starDust: 0,
    abyssKeys: 0,
    digStardust: 0,
    reaperKeys: 0,
    lastDailyDrawTime: null,
    activeDailyBuff: null,
    pets: [],
    activePet: null,
  };
}

export class PlayerStore {
  readonly players: ClientPlayer[] = reactive([]);

  /** `rng`: the table's seeded source, so seeded tables draw the same cards. */
  constructor(private readonly rng: DeterministicRngSource = DeterministicRng) {
    markRaw(this);
  }

  setPlayers(players: ClientPlayer[]): void {
    this.players.splice(0, this.players.length, ...players);
  }

  getPlayer(id: string): ClientPlayer | undefined {
    // Searched in the raw list (a reactive find wraps every seat it passes); the seat itself is handed
    // out reactive, and the read of the length keeps a watcher of a missing seat in step with the table.
    const players = this.players;
    if (players.length === 0) return undefined;
    const i = toRaw(players).findIndex((p) => p.id === id);
    return i >= 0 ? players[i] : undefined;
  }

  reset(): void {
    this.players.splice(0);
  }

  /** Four movement cards and two cards of any kind. */
  generateStarterDeck(): CardInstance[] {
    const deck: CardInstance[] = [];
    for (let i = 0; i < 4; i++) deck.push(CardCatalog.getRandomMovementCard(this.rng));
    for (let i = 0; i < 2; i++) deck.push(CardCatalog.getRandomCard(this.rng));
    return deck;
  }

  /** Draws one card while the hand holds fewer than three; refills the deck from the discard pile first. */
  drawCardToHand(player: ClientPlayer): CardInstance | null {
    player.hand ??= [];
    player.deck ??= [];
    player.discardPile ??= [];
    if (player.hand.length >= BOT_HAND_SIZE) return null;
    if (player.deck.length === 0) {
      if (player.discardPile.length > 0) {
        player.deck.push(...this.rng.shuffleInPlace(player.discardPile.splice(0)));
      } else {
        player.deck.push(CardCatalog.getRandomCard(this.rng));
      }
    }
    const card = player.deck.pop();
    if (!card) return null;
    if (!card.id || player.hand.some((c) => c.id === card.id)) card.id = newCardInstanceId(card.cardId);
    player.hand.push(card);
    return card;
  }
}
