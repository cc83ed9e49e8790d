// The one game state of the page, also published on the global scope for detached modules.
import { BoardStore } from '../board/boardStore';
import { installAutoSaveFlush } from './autoSaveFlush';
import { GameState } from './GameState';

export const gameState = new GameState({ boardStore: new BoardStore() });

const globals = globalThis as typeof globalThis & {
  __gameState?: GameState;
  __VELMORA_GAME_STATE__?: GameState;
};
globals.__gameState = gameState;
globals.__VELMORA_GAME_STATE__ = gameState;

if (typeof window !== 'undefined' && typeof document !== 'undefined') {
  installAutoSaveFlush(gameState, window, document);
}
