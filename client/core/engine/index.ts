// The page's engine bridge and its entry points.
import type { GameState } from '../state/GameState';
import { EngineBridge } from './WasmBridge';
import { handleWasmCommandResult as mergeResult } from './merge';
import type { CommandResult, EngineLike, EngineQuote, GameCommand } from './types';

export * from './types';
export { EngineBridge, LOAD_ATTEMPTS, LOAD_BACKOFF_MS, type EngineModuleLoader, type WasmBridgeOptions } from './WasmBridge';
export { sanitizePlayersForWasm, sanitizePlayerForWasm } from './sanitize';
export { normalizePendingAction } from './pendingAction';
export { rebuildHand, recomputeProperties, commandName, RESULT_HAND_LIMIT } from './merge';

/** The one bridge of the page: one module load, one re-entrancy flag. */
export const WasmBridge = new EngineBridge();

export const callEngine: EngineBridge['callEngine'] = (engine, method, ...args) =>
  WasmBridge.callEngine(engine, method, ...args);
export const isEngineInUse = (): boolean => WasmBridge.isEngineInUse();
export const loadBoardEngine = () => WasmBridge.loadBoardEngine();
export const getWasmModule = () => WasmBridge.getWasmModule();
export const ensureEngineInitialized = (state: GameState): Promise<EngineLike | null> =>
  WasmBridge.ensureEngineInitialized(state);
export const syncBoardToEngine = (state: GameState): void => WasmBridge.syncBoardToEngine(state);
export const dispatchWasmCommand = (state: GameState, playerId: string, command: GameCommand): CommandResult | null =>
  WasmBridge.dispatchWasmCommand(state, playerId, command);

export const quoteCommand = (state: GameState, playerId: string, command: GameCommand): EngineQuote | null =>
  WasmBridge.quoteCommand(state, playerId, command);

/** Merges a result; the command defaults to the last one sent for the player. */
export function handleWasmCommandResult(state: GameState, result: CommandResult, playerId: string,
  command: GameCommand | null = null): void {
  mergeResult(state, result, playerId, command ?? WasmBridge.lastCommandFor(playerId));
}
