// What the turn system, the bots and the watchdog see of the turn flow that owns them. The flow creates
// all three and hands itself over as this port; they refer to each other through the small views below,
// so none of them imports the flow's module (or each other's) and the flow's files form no import circle.
import type { EngineBridge } from '../engine/WasmBridge';
import type { EngineLike } from '../engine/types';
import type { ActionQueue } from '../queue/ActionQueue';
import type { GameState } from '../state/GameState';
import type { CardInstance, PendingAction } from '../state/types';
import type { TurnHooks } from './hooks';
import type { FlowLogger } from './logger';
import type { TimingConfigState } from './timing';

/** The turn system as the bots see it. */
export interface TurnsView {
  playMovementCard(playerId: string, cardId: string, isReversed?: boolean): Promise<boolean>;
}

/** The bots as the turn system and the watchdog see them. */
export interface BotsView {
  _isProcessingAI: boolean;
  processAI(state: GameState): void;
  handlePendingAction(state: GameState, action: PendingAction): Promise<void>;
  cancelAll(): void;
}

/** The watchdog as the others see it: each step of play tells it the table is alive. */
export interface WatchdogView {
  ping(): void;
}

export interface TurnFlowPort {
  readonly state: GameState;
  readonly queue: ActionQueue;
  readonly bridge: EngineBridge;
  readonly timing: TimingConfigState;
  readonly logger: FlowLogger;
  readonly now: () => number;
  readonly delayScale: number;
  readonly hooks: TurnHooks;
  readonly turns: TurnsView;
  readonly bots: BotsView;
  readonly watchdog: WatchdogView;
  isFast(): boolean;
  scaled(ms: number): number;
  ensureEngine(): Promise<EngineLike | null>;
  safeHook<T>(name: string, call: () => T): T | undefined;
  floatText(text: string): void;
  cardName(card: CardInstance): string;
  cancelBotWork(): void;
}
