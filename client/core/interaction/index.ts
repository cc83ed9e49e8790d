export {
  InteractionSystem, installInteractionSystem, getRivalPropertyOwnerId, isSpaceTarget,
  type InteractionHooks, type InteractionType, type ResolveExtra,
} from './InteractionSystem';
export { interactionTexts } from './texts';
export { isTargetable, targetCandidates } from './targets';
export { explainDecision, INVESTMENT_ACTIONS, quoteFor, quoteInvestmentChoices, sharePercent, type DecisionFigures, type InvestmentFigures } from './decisionQuotes';
