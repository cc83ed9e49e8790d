export * from './RoguelikeRunState';
export { installRun, registerRunHooks, type InstalledRun } from './install';
export { settlementFigures, runDust, actDust, type SettlementFigures } from './settlement';
export { newRunSeed, normalizeSeed, hashSeed, seededRandom } from './seed';
export * from './shop';
export {
  RUN_SNAPSHOT_VERSION, decodeSnapshot, encodeSnapshot, isValidSnapshot, memoryRunSaveStore, readSnapshot, snapshotCard,
  snapshotProblem, SnapshotError, type MidRunSnapshot, type RunSaveStore, type SnapshotCard,
} from './snapshot';
export { buildSeats, placeBossLandmarks } from './seating';
export { ACTS, BOSS_ID, getActDefinition, type ActDefinition, type ActBoss } from './data/acts';
export { ASCENSION_TIERS, MAX_ASCENSION, clampAscension, getAscensionTier, type AscensionTier } from './data/ascension';
export {
  STARTER_DECKS, DEFAULT_DECK_ID, MAJOR_ARCANA, SUITS, fullTarotDeck, getStarterDeck, type SealKind, type StarterDeckSpec,
} from './data/decks';
export { SIDE_RIVALS, PLAYSTYLES, type SideRival, type Playstyle, type PlaystyleMode } from './data/rivals';
export { computeMetaBonuses, type MetaBonuses, type MetaStore, type RunMetaPort, type FreeRelicTier } from './meta';
export { computeLandingPreview, type LandingPreview, type PreviewOwnerStatus } from './landingPreview';
export { createRunCardInstance, applySeal, copyCard, shuffleInPlace } from './runCards';
export { formatRunMoney, runTexts } from './texts';
export {
  HEAT_MODIFIERS, MAX_HEAT, getHeatModifier, heatOf, heatRulesOf, modifiersForHeat, normalizeHeatIds,
  type HeatModifier, type HeatRules, type HeatTexts,
} from './data/heat';
export { calendarDay, dailyRun, isCalendarDay, type DailyRun } from './daily';
