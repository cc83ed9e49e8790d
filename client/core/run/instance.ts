// The page's one run store. Boot attaches it to the page's game state with `installRun(gameState, RoguelikeRunState)`.
import { createRoguelikeRunState } from './RoguelikeRunState';

export const RoguelikeRunState = createRoguelikeRunState();
