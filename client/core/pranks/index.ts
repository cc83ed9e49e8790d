export {
  PRANK_KINDS, deriveNaturalPrankForCard, getAffixBadgeMeta, hashCardSeed, isPrankKind, type AffixBadgeMeta, type PrankKind,
} from './kinds';
export {
  PrankSystem, computeConservedDrain, computeConservedHeistAmount, AFFIX_MEMORY_LIMIT, type PrankPorts,
} from './PrankSystem';
export { prankHookEntries, runPrankPorts } from './install';
export { prankTexts } from './texts';
