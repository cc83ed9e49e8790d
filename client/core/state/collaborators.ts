// What the game state needs from the parts built around it; each is attached when that part is loaded.
import type { Space } from '../board/types';
import type { HookEntries as GameHooks, HookSurface } from './hookPort';
import type { ClientPlayer, PendingAction } from './types';

/** The board store's surface the game state delegates to. */
export interface BoardStoreLike {
  readonly board: Space[];
  /** A space by id from an index kept by the store (optional: without it the board is searched). */
  getSpace?(id: string): Space | undefined;
  initBoard(topologyId?: string): unknown;
  getSpacesByType(type: string): Space[];
  getNearestSpace(fromId: string, type: string): Space | null;
  reset(): void;
}

export type { FloatTextOptions } from './hookPort';

/**
 * The game state's entry points as the turn flow and the interaction system carry them out (`createGame`
 * fills every one). The presentation and prank entries at the end are views of the hook surface, kept
 * here for older callers: reading one reads the hook, writing one sets it. `S` is the game state (bound in
 * `GameState`, so this file does not import the state's module).
 */
export interface GameFlowDelegates<S = unknown> {
  checkAutoEndTurn?(state: S): void;
  playMovementCard?(state: S, playerId: string, cardId: string, multiplier: number,
    fromRemote: boolean, isAutoIgnition: boolean, isReversed: boolean): unknown;
  resolveSpace?(state: S, player: ClientPlayer, ignoreRent: boolean, stealProperty: boolean,
    multiplier: number): unknown;
  resolvePendingAction?(state: S, accept: boolean, fromRemote: boolean, extra?: Record<string, unknown>,
    action?: PendingAction | null): unknown;
  resolvePathSelection?(state: S, index: number, fromRemote: boolean, action?: PendingAction | null): unknown;
  resolveTarget?(state: S, targetId: string, fromRemote: boolean, action?: PendingAction | null): unknown;
  resolveEvent?(state: S, outcome: number, fromRemote: boolean, action?: PendingAction | null): unknown;
  resolveSpaceEvent?(state: S, fromRemote: boolean, action?: PendingAction | null): unknown;
  upgradeLandmark?(state: S, playerId: string, topologyId: string, spaceId: string, fromRemote: boolean): unknown;
  endCurrentTurn?(state: S, playerId: string, fromRemote: boolean): unknown;
  advanceTurn?(state: S, fromServer: boolean): unknown;
  processAI?(state: S): unknown;
  // ---- views of the hook surface ----
  /** Reconciles the prank affixes of a hand rebuilt from an engine result. */
  reconcileHandPrankAffixes?(state: S, player: ClientPlayer): void;
  /** Street traps along a walked path. */
  handleMovePathPranks?(state: S, playerId: string, path: string[]): void;
  /** Adds to the money a player's display still has to count up (the coin flight settles it). */
  addMoneyDisplayOffset?(playerId: string, amount: number): void;
  /** A floating text over the board (effects layer). */
  floatText?: GameHooks['floatText'];
  /** Display name of a space (names may be localisation keys). */
  localizeSpaceName?(name: string): string;
  /** A dictionary key's text in the page language. */
  text?: GameHooks['text'];
  /** Picks the page language's side of a record that carries its own Chinese and English fields. */
  pickText?(zh: string, en: string, ru?: string, es?: string): string;
}

const BRIDGED = ['reconcileHandPrankAffixes', 'handleMovePathPranks', 'addMoneyDisplayOffset', 'floatText',
  'localizeSpaceName', 'pickText', 'text'] as const;

/** Makes the presentation entries of `delegates` read and write the hook surface. */
export function bridgePresentationDelegates<S>(delegates: GameFlowDelegates<S>, hooks: HookSurface): GameFlowDelegates<S> {
  for (const name of BRIDGED) {
    const given = delegates[name];
    Object.defineProperty(delegates, name, {
      configurable: true,
      enumerable: true,
      get: () => hooks.view[name],
      set: (fn: unknown) => hooks.set({ [name]: typeof fn === 'function' ? fn : undefined } as Partial<GameHooks>),
    });
    if (given) hooks.set({ [name]: given } as Partial<GameHooks>);
  }
  return delegates;
}
