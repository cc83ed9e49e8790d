// What only the page's entry does with its game: publish it for detached modules and devtools, and write
// a scheduled autosave when the page is hidden or closed.
import type { Game } from './createGame';
import { installAutoSaveFlush } from './state/autoSaveFlush';
import type { GameState } from './state/GameState';

type PageGlobals = typeof globalThis & {
  __gameState?: GameState;
  __VELMORA_GAME_STATE__?: GameState;
  __VELMORA_GAME__?: Game;
};

/** Returns a function that undoes it. */
export function publishGameOnPage(game: Game, scope: typeof globalThis = globalThis): () => void {
  const g = scope as PageGlobals;
  g.__gameState = game.state;
  g.__VELMORA_GAME_STATE__ = game.state;
  g.__VELMORA_GAME__ = game;
  const page = scope as unknown as Window;
  const removeFlush = typeof page.addEventListener === 'function' && typeof document !== 'undefined'
    ? installAutoSaveFlush(game.state, page, document)
    : () => {};
  return () => {
    removeFlush();
    if (g.__VELMORA_GAME__ === game) {
      delete g.__gameState;
      delete g.__VELMORA_GAME_STATE__;
      delete g.__VELMORA_GAME__;
    }
  };
}
