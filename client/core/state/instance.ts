// A table for code that has not moved to `createGame` yet. Importing it has no effects beyond creating
// the object: the page's entry publishes its game and adds the page listeners (`publishGameOnPage`).
import { BoardStore } from '../board/boardStore';
import { GameState } from './GameState';

export const gameState = new GameState({ boardStore: new BoardStore() });
