// What the game state needs from the parts built around it; each is attached when that part is loaded.
import type { Space } from '../board/types';
import type { GameState } from './GameState';
import type { ClientPlayer, PendingAction } from './types';

/** The board store's surface the game state delegates to. */
export interface BoardStoreLike {
  readonly board: Space[];
  initBoard(topologyId?: string): unknown;
  getSpacesByType(type: string): Space[];
  getNearestSpace(fromId: string, type: string): Space | null;
  reset(): void;
}

export interface FloatTextOptions {
  color?: string;
  playerId?: string;
}

/**
 * Turn flow, interactions, pranks and presentation hooks. Missing entries are no-ops, so the state and
 * the bridge work (and are testable) before those parts exist.
 */
export interface GameFlowDelegates {
  checkAutoEndTurn?(state: GameState): void;
  playMovementCard?(state: GameState, playerId: string, cardId: string, multiplier: number,
    fromRemote: boolean, isAutoIgnition: boolean, isReversed: boolean): unknown;
  resolveSpace?(state: GameState, player: ClientPlayer, ignoreRent: boolean, stealProperty: boolean,
    multiplier: number): unknown;
  resolvePendingAction?(state: GameState, accept: boolean, fromRemote: boolean, extra?: Record<string, unknown>,
    action?: PendingAction | null): unknown;
  resolvePathSelection?(state: GameState, index: number, fromRemote: boolean, action?: PendingAction | null): unknown;
  resolveTarget?(state: GameState, targetId: string, fromRemote: boolean, action?: PendingAction | null): unknown;
  resolveEvent?(state: GameState, outcome: number, fromRemote: boolean, action?: PendingAction | null): unknown;
  resolveSpaceEvent?(state: GameState, fromRemote: boolean, action?: PendingAction | null): unknown;
  upgradeLandmark?(state: GameState, playerId: string, topologyId: string, spaceId: string, fromRemote: boolean): unknown;
  endCurrentTurn?(state: GameState, playerId: string, fromRemote: boolean): unknown;
  advanceTurn?(state: GameState, fromServer: boolean): unknown;
  processAI?(state: GameState): unknown;
  /** Reconciles the prank affixes of a hand rebuilt from an engine result. */
  reconcileHandPrankAffixes?(state: GameState, player: ClientPlayer): void;
  /** Street traps along a walked path. */
  handleMovePathPranks?(state: GameState, playerId: string, path: string[]): void;
  /** Adds to the money a player's display still has to count up (the coin flight settles it). */
  addMoneyDisplayOffset?(playerId: string, amount: number): void;
  /** A floating text over the board (effects layer). */
  floatText?(text: string, options?: FloatTextOptions): void;
  /** Display name of a space (names may be localisation keys). */
  localizeSpaceName?(name: string): string;
  /** Picks the text of the current language from (Chinese, English, Russian, Spanish). */
  pickText?(zh: string, en: string, ru?: string, es?: string): string;
}
