// The client's copy of the game data document: the same file the engine builds in, so the two cannot drift.
import { shallowRef } from 'vue';
import embeddedGameData from '@engine-data/game_data.json';
import type { GameDataResource } from './gameData';

const rulesRef = shallowRef<GameDataResource>(embeddedGameData as unknown as GameDataResource);

export const gameRulesStore = {
  get rules(): GameDataResource {
    return rulesRef.value;
  },

  /** Resolves once the store holds a non-empty card list (the embedded copy always has one). */
  initialize(): Promise<GameDataResource> {
    const cards = rulesRef.value?.cards;
    if (Array.isArray(cards) && cards.length > 0) return Promise.resolve(rulesRef.value);
    rulesRef.value = embeddedGameData as unknown as GameDataResource;
    return Promise.resolve(rulesRef.value);
  },

  /** Replaces the document (for instance with the engine's answer to get_game_data). */
  setRules(data: GameDataResource): void {
    rulesRef.value = data;
  },
};
