// How components reach the page's game. The page's entry builds it once (`createPageGame` in ./session),
// provides it on the app (`app.provide(GAME_KEY, game)`), and components take it with `useGame()`. Code
// that runs outside a component's setup (dialog actions) reads `pageGame()`. Nothing here creates a game.
import { inject, type InjectionKey } from 'vue';
import type { Game } from '../../core/createGame';
import type { RunRules } from '../../core/relics/runRules';

/** The page's game with the run's rules (relics, surreal layer, pranks) registered on its hook surface. */
export type PageGame = Game & { readonly rules: RunRules };

export const GAME_KEY: InjectionKey<PageGame> = Symbol('velmora.game');

let page: PageGame | null = null;

/** Set by the composition root (and cleared by its disposal); null until the page built its game. */
export function setPageGame(game: PageGame | null): void {
  page = game;
}

export function pageGame(): PageGame | null {
  return page;
}

/** In a component's setup: the game provided by the app, else the page's, else null (previews, tests). */
export function useGame(): PageGame | null {
  return inject(GAME_KEY, null) ?? page;
}
