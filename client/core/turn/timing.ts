// Timing of the turn flow: the tunable store and the fixed waits of each step.
import { reactive } from '../state/reactivity';

export interface TimingConfigState {
  /** Pause before a bot answers an interaction it owes. */
  BOT_THINKING_DELAY: number;
  /** Upper bound of every presentation wait. */
  ANIMATION_MAX_DELAY: number;
  /** Time without progress after which the watchdog forces a recovery. */
  DEADLOCK_TIMEOUT: number;
}

export function createTimingConfig(overrides: Partial<TimingConfigState> = {}): TimingConfigState {
  return reactive({ BOT_THINKING_DELAY: 260, ANIMATION_MAX_DELAY: 550, DEADLOCK_TIMEOUT: 30000, ...overrides });
}

export const TIMING_CONFIG: TimingConfigState = createTimingConfig();

/** Per-action safety net of the queue. */
export const ACTION_WATCHDOG_MS = 12000;
/** Stuck-bot threshold of the watchdog while the phase is IDLE. */
export const BOT_IDLE_STUCK_MS = 5000;
export const WATCHDOG_INTERVAL_MS = 1000;
export const BOT_PENDING_RETRY_MS = 120;
export const BOT_SAFETY_MIN_MS = 5000;
export const HISTORY_LIMIT = 100;

/** Waits of the queue and the bots at normal and fast turn speed (ms, before the delay cap). */
export const WAITS = {
  hopOther: { normal: 1200, fast: 750 },
  cardEffectOwn: { normal: 900, fast: 420 },
  cardEffectOther: { normal: 145, fast: 60 },
  floatText: 600,
  flyingCoins: 800,
  moneyAnimStepMs: 40,
  moneyAnimSteps: 20,
  botPrompt: { normal: 105, fast: 40 },
  systemMsg: { normal: 60, fast: 25 },
  humanTurnStart: 40,
  botThinking: { normal: 105, fast: 40 },
} as const;

export function pickSpeed(w: { normal: number; fast: number }, fast: boolean): number {
  return fast ? w.fast : w.normal;
}
