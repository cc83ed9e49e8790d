export { RELICS, getRelic, getRelicRow, isRelicId, type Relic, type RelicRarity, type RelicArchetype } from './catalogue';
export { RELIC_ROWS } from './data';
export { HEADLINES, getHeadline, pickHeadline, type Headline, type HeadlineRow } from './headlines';
export {
  BOSS_TRAITS, bossNextIntent, getBossTrait, traitPeriod, type BossContext, type BossIntent, type BossTraitId,
  type BossTraitRow, type Texts4,
} from './bossTraits';
export { formatBannerMoney } from './money';
export { RelicSystem, readCardFacts, flushComboMult, BANNER_MS, type CardFacts, type RelicPorts, type PendingMonument } from './RelicSystem';
export { relicBonus, relicFactor, relicShieldCap } from './passives';
export { createRelicState } from './state';
export type { RelicContext, RelicHookFns, RelicPassive, RelicRow, RelicState, RelicTrigger } from './types';
export { relicHookEntries, installRelics, drawFreeRelic } from './install';
export { relicTexts } from './texts';
export { createRunRules, installRunRules, type RunRules, type RunRulesOptions } from './runRules';
export { presentation, type Presentation } from './present';
