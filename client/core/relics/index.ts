export { RELICS, getRelic, isRelicId, type Relic, type RelicRarity, type RelicArchetype } from './catalogue';
export { HEADLINES, getHeadline, pickHeadline, type Headline } from './headlines';
export { BOSS_TRAITS, bossNextIntent, traitPeriod, type BossIntent, type BossTraitId, type Texts4 } from './bossTraits';
export { formatBannerMoney } from './money';
export { RelicSystem, readCardFacts, flushComboMult, BANNER_MS, type CardFacts, type RelicPorts, type PendingMonument } from './RelicSystem';
export { relicHookEntries, installRelics, drawFreeRelic } from './install';
export { relicTexts } from './texts';
export { createRunRules, installRunRules, type RunRules, type RunRulesOptions } from './runRules';
export { presentation, type Presentation } from './present';
