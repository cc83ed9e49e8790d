// What the game state and the engine bridge need of the action queue.
import type { PendingAction } from '../state/types';

export type ActionType =
  | 'MOVE'
  | 'TELEPORT'
  | 'CARD_EFFECT'
  | 'FLOAT_TEXT'
  | 'FLYING_COINS'
  | 'PROMPT'
  | 'RESOLVE_SPACE'
  | 'END_TURN'
  | 'SYSTEM_MSG'
  | 'TURN_START';

export interface MovePayload {
  prevPos: string;
  targetPos: string;
  path: string[];
}

export interface TeleportPayload {
  prevPos: string;
  targetPos: string;
}

export interface AmountPayload {
  amount: number;
}

export interface ResolveSpacePayload {
  spaceId: string;
  ignoreRent: boolean;
  stealProperty: boolean;
  multiplier: number;
}

/** A step of a turn; `id` is stamped by the queue when the action is pushed. */
export interface QueuedAction<P = unknown> {
  id?: string;
  type: ActionType;
  playerId?: string;
  payload?: P;
  description: string;
}

export interface ActionQueueLike {
  readonly queue: readonly QueuedAction[];
  readonly isProcessing: boolean;
  /** The interaction being shown; the game state clears it when the interaction goes away. */
  activeVisualPrompt: PendingAction | null;
  readonly activeMoveAction: QueuedAction | null;
  readonly activeMoveByPlayer: Readonly<Record<string, QueuedAction | null | undefined>>;
  push(action: QueuedAction): void;
  resume(): void;
  clear(): void;
}

export interface CardEffectPayload {
  card: unknown;
}

/** Callbacks of a hop wait; the board view (or the headless driver) answers through `notifyHopComplete`. */
export type HopWaitListener = (playerId: string, action: QueuedAction | null) => void;

/** The full queue surface the turn flow and the board view use, beyond what the bridge needs. */
export interface ActionQueueControl extends ActionQueueLike {
  readonly history: readonly QueuedAction[];
  readonly clearEpoch: number;
  /** Money still to count up on each player's display (coin flights settle it). */
  readonly moneyDisplayOffsets: Readonly<Record<string, number>>;
  delay(ms: number): Promise<void>;
  waitForHop(playerId: string, ms?: number): Promise<void>;
  notifyHopComplete(playerId: string): void;
  /** One hop of a move reached its space: re-arms the open hop wait's time limit. */
  notifyHopProgress(playerId: string): void;
  addMoneyDisplayOffset(playerId: string, amount: number): void;
  /** Drops the queued prompts of a player (its interaction was answered some other way). */
  removeQueuedPrompts(playerId: string): void;
  /** Registers a listener for hop waits; returns the unsubscribe function. */
  onHopWait(listener: HopWaitListener): () => void;
}
