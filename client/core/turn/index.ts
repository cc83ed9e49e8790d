// Turn flow: who moves, when a turn ends, how bots play, and the watchdog.
export { TurnFlow, installTurnFlow, getTurnFlow, cancelBotWork, type TurnFlowOptions } from './TurnFlow';
export { TurnSystem, buildPlayCommand } from './TurnSystem';
export { BotController, normalizeEarlyTurnInvestmentAction, fallbackTarget, isSpaceTarget } from './BotController';
export { WatchdogSystem } from './WatchdogSystem';
export { HeadlessDriver, type HeadlessDriverOptions, type HumanExpectation } from './HeadlessDriver';
export { setTurnHooks, clearTurnHooks, getTurnHooks, runPhaseOf, isFastSpeed, type TurnHooks, type BotWordplayCheck } from './hooks';
export {
  TIMING_CONFIG, createTimingConfig, ACTION_WATCHDOG_MS, BOT_IDLE_STUCK_MS, WAITS, type TimingConfigState,
} from './timing';
export { TURN_TEXTS, turnText, type TurnTextKey } from './texts';
export { consoleLogger, RecordingLogger, type FlowLogger } from './logger';
