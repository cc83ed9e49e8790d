// Board set-up for an act: build the layout, aim the camera, then hand the board to the engine.
import { getSpacePosition } from '../board/topologies';
import { WasmBridge } from '../engine';
import type { EngineBridge } from '../engine/WasmBridge';
import { plainCopy } from './plain';
import { DEFAULT_TOPOLOGY_ID, type GameState } from './GameState';
import { gameRulesStore } from './gameRulesStore';

export const FIRST_FRAME_EVENT = 'velmora:board-first-frame';
export const FIRST_FRAME_WAIT_MS = 250;

/** Resolves on the board view's first frame or after the time limit, whichever comes first. */
export function waitForFirstFrame(ms: number = FIRST_FRAME_WAIT_MS): Promise<void> {
  return new Promise((resolve) => {
    const target = (globalThis as { addEventListener?: Window['addEventListener'] }).addEventListener
      ? (globalThis as unknown as Window)
      : null;
    const done = () => {
      clearTimeout(timer);
      target?.removeEventListener(FIRST_FRAME_EVENT, done);
      resolve();
    };
    const timer = setTimeout(done, ms);
    target?.addEventListener(FIRST_FRAME_EVENT, done, { once: true });
  });
}

function boardRendered(): boolean {
  return Boolean((globalThis as { __VELMORA_BOARD_RENDERED__?: unknown }).__VELMORA_BOARD_RENDERED__);
}

export const GameLifecycle = {
  /**
   * Builds the act's board and pushes it to the engine. Returns false when an act launch happened
   * meanwhile (the newer launch owns the engine's board then) or the engine could not be loaded.
   */
  async initBoard(state: GameState, topologyId: string = DEFAULT_TOPOLOGY_ID,
    bridge: EngineBridge = WasmBridge, firstFrame: () => Promise<void> = () => waitForFirstFrame()): Promise<boolean> {
    const epoch = state.sessionEpoch;
    state.currentTopologyId = topologyId;
    state.boardStore.initBoard(topologyId);
    state.cameraSmoothPos = getSpacePosition('start', topologyId);
    await gameRulesStore.initialize();
    // Let the board view draw once before the engine's first (slow) load takes the thread.
    if (!boardRendered() && !state.engine) await firstFrame();
    if (!state.isCurrentSession(epoch)) return false;
    const engine = await bridge.ensureEngineInitialized(state);
    if (!engine || !state.isCurrentSession(epoch)) return false;
    bridge.callEngine(engine, 'set_board', plainCopy(state.board));
    if (typeof engine.set_game_mode === 'function') bridge.callEngine(engine, 'set_game_mode', state.gameMode);
    return true;
  },
};
