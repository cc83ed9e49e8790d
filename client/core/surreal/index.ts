export * from './data';
export {
  createSurrealWorld, refreshWorld, resolveSurrealShock, resolveSignboardTwist, resolveRivalLanding, addState, readCard, emptyResolution,
  MAX_STEPS, MAX_STACKS, HOP_BONUS,
  type SurrealWorld, type Tile, type TileState, type Signboard, type WorldPlayer, type RivalProfile, type SurrealStep,
  type SurrealResolution, type VoiceWhisper, type ShockAction, type TwistOptions, type RivalLandingInput, type RivalLandingResult,
  type StepEvent, type WorldSpace,
} from './world';
export { SurrealSystem, CABINET_SLOTS, LEXICAL_CHARGE_PRICE, type ThoughtSlot, type SurrealPorts, type BotWordplay } from './SurrealSystem';
