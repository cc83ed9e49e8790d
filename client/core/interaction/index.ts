export {
  InteractionSystem, installInteractionSystem, getRivalPropertyOwnerId, isSpaceTarget,
  type InteractionHooks, type InteractionType, type ResolveExtra,
} from './InteractionSystem';
export { interactionTexts } from './texts';
