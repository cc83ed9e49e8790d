// The page's one run store, with the run's rules (relics, surreal layer, pranks) as its extensions.
// Boot attaches it to the page's game state with `installRun(gameState, RoguelikeRunState)`.
import { createRunRules } from '../relics/runRules';
import { createRoguelikeRunState } from './RoguelikeRunState';

export const RunRules = createRunRules();
export const RoguelikeRunState = createRoguelikeRunState({ extensions: RunRules.hooks });
RunRules.bind(RoguelikeRunState);
