export {
  InteractionSystem, installInteractionSystem, getRivalPropertyOwnerId, isSpaceTarget,
  type InteractionHooks, type InteractionType, type ResolveExtra,
} from './InteractionSystem';
export { interactionTexts } from './texts';
export { explainDecision, INVESTMENT_ACTIONS, quoteFor, quoteInvestmentChoices, sharePercent, type DecisionFigures, type InvestmentFigures } from './decisionQuotes';
