import { afterEach, describe, expect, it, vi } from 'vitest';
import { createDefaultBoard } from '../../core/board/boardFactory';
import { handleWasmCommandResult } from '../../core/engine/merge';
import type { EngineLike, EngineModule } from '../../core/engine/types';
import { EngineBridge } from '../../core/engine/WasmBridge';
import { CardCatalog } from '../../core/state/CardCatalog';
import { gameRulesStore } from '../../core/state/gameRulesStore';
import { bot, human, makeTable } from '../state/fixtures';

const realLoader = async () => (await import('@wasm/velmora_core.js')) as unknown as EngineModule;

afterEach(() => {
  vi.restoreAllMocks();
});

function quietConsole() {
  return {
    warn: vi.spyOn(console, 'warn').mockImplementation(() => {}),
    error: vi.spyOn(console, 'error').mockImplementation(() => {}),
    info: vi.spyOn(console, 'info').mockImplementation(() => {}),
  };
}

/** A loader that fails `failures` times before handing out the real module. */
function flakyLoader(failures: number) {
  const calls = { count: 0 };
  const loader = async () => {
    calls.count += 1;
    if (calls.count <= failures) throw new Error(`offline ${calls.count}`);
    return realLoader();
  };
  return { loader, calls };
}

function recordingSleep() {
  const waits: number[] = [];
  return { waits, sleep: async (ms: number) => { waits.push(ms); } };
}

async function readyBridge() {
  const bridge = new EngineBridge({ loader: realLoader });
  const t = makeTable([human('p1', 1500), bot('bot_1', 1500)], () => createDefaultBoard('lower-manhattan'));
  const engine = await bridge.ensureEngineInitialized(t.state);
  return { bridge, t, engine: engine! };
}

describe('loading the engine', () => {
  it('retries twice with 800 ms and 1600 ms of back-off before succeeding', async () => {
    const log = quietConsole();
    const { loader, calls } = flakyLoader(2);
    const { waits, sleep } = recordingSleep();
    const bridge = new EngineBridge({ loader, sleep });
    const mod = await bridge.loadBoardEngine();
    expect(typeof mod.Engine).toBe('function');
    expect(calls.count).toBe(3);
    expect(waits).toEqual([800, 1600]);
    expect(waits.reduce((a, b) => a + b, 0)).toBeGreaterThanOrEqual(2400);
    expect(log.warn.mock.calls.map((c) => c[0])).toEqual([
      '[WasmBridge] loadBoardEngine attempt 1/3 failed:', '[WasmBridge] loadBoardEngine attempt 2/3 failed:',
    ]);
    expect(await bridge.loadBoardEngine()).toBe(mod);
    expect(calls.count).toBe(3);
  });

  it('throws the last error after three failures, leaves no engine, and tries again on the next call', async () => {
    quietConsole();
    const { loader, calls } = flakyLoader(3);
    const { sleep } = recordingSleep();
    const bridge = new EngineBridge({ loader, sleep });
    await expect(bridge.loadBoardEngine()).rejects.toThrow('offline 3');
    expect(bridge.getWasmModule()).toBeNull();

    const t = makeTable([human()]);
    const [a, b] = await Promise.all([bridge.ensureEngineInitialized(t.state), bridge.ensureEngineInitialized(t.state)]);
    expect(calls.count).toBe(4);
    expect(a).toBe(b);
    expect(a).toBe(t.state.engine);
    expect(a).not.toBeNull();
  });

  it('two quick initialisations create one engine holding the client board and game data', async () => {
    const log = quietConsole();
    const { loader, calls } = flakyLoader(0);
    const bridge = new EngineBridge({ loader });
    const t = makeTable([human()], () => createDefaultBoard('lower-manhattan'));
    const [a, b] = await Promise.all([bridge.ensureEngineInitialized(t.state), bridge.ensureEngineInitialized(t.state)]);
    expect(a).toBe(b);
    expect(calls.count).toBe(1);
    expect(await bridge.ensureEngineInitialized(t.state)).toBe(a);
    expect(a!.get_game_data()).toMatchObject({ cards: expect.any(Array), rules: gameRulesStore.rules.rules });
    expect(log.info).toHaveBeenCalledWith('[GameState] WASM Engine initialized with Board and Game Data Resources.');
  });
});

describe('guarded calls', () => {
  it('blocks engine calls and commands made while send_command runs', async () => {
    const log = quietConsole();
    const { bridge, t, engine } = await readyBridge();
    const nested: unknown[] = [];
    t.state.engine = {
      ...bindAll(engine),
      send_command(players, playerId, command) {
        nested.push(bridge.callEngine(engine, 'get_game_data'));
        nested.push(bridge.dispatchWasmCommand(t.state, 'bot_1', 'EndTurn'));
        return engine.send_command(players, playerId, command);
      },
    };
    // Whether the engine accepts the outer command or refuses it, the nested calls never reach it
    // and the flag is released afterwards.
    try {
      bridge.dispatchWasmCommand(t.state, 'p1', 'EndTurn');
    } catch (error) {
      expect(String(error)).toMatch(/^\[Engine\] EndTurn failed: /);
    }
    expect(nested).toEqual([undefined, null]);
    expect(log.warn).toHaveBeenCalledWith('[WasmBridge] Re-entrant engine.get_game_data() blocked! Skipping.');
    expect(log.warn).toHaveBeenCalledWith('[WasmBridge] Re-entrant send_command detected! Blocking for bot_1:', 'EndTurn');
    expect(bridge.isEngineInUse()).toBe(false);
    expect(bridge.callEngine(engine, 'get_game_data')).toBeTruthy();
  });

  it('defers a board push requested during an engine call to the next microtask', async () => {
    quietConsole();
    const { bridge, t, engine } = await readyBridge();
    const pushes: number[] = [];
    const wrapped: EngineLike = {
      ...bindAll(engine),
      set_board(spaces) { pushes.push(spaces.length); engine.set_board(spaces); },
      get_game_data() { bridge.syncBoardToEngine(t.state); return engine.get_game_data(); },
    };
    t.state.engine = wrapped;
    bridge.callEngine(wrapped, 'get_game_data');
    expect(pushes).toEqual([]);
    await Promise.resolve();
    expect(pushes).toEqual([t.state.board.length]);
    bridge.syncBoardToEngine(t.state);
    expect(pushes).toHaveLength(2);
  });

  it('remembers the command, answers null without an engine, and lets engine failures through', async () => {
    quietConsole();
    const { bridge, t } = await readyBridge();
    const fresh = makeTable([human()]);
    expect(bridge.dispatchWasmCommand(fresh.state, 'p1', { PlayCard: { card_id: 'sun', multiplier: 1 } })).toBeNull();
    expect(bridge.lastCommandFor('p1')).toEqual({ PlayCard: { card_id: 'sun', multiplier: 1 } });
    let thrown: unknown;
    try {
      bridge.dispatchWasmCommand(t.state, 'ghost', 'EndTurn');
    } catch (error) {
      thrown = error;
    }
    expect(thrown).toBe("[Engine] Active player 'ghost' not found in 2 players");
    expect(bridge.isEngineInUse()).toBe(false);
  });
});

describe('round trip', () => {
  it('sends the board and a card play to the engine and merges the walk into the state', async () => {
    quietConsole();
    const { bridge, t } = await readyBridge();
    const p1 = t.state.getPlayer('p1')!;
    p1.hand = [CardCatalog.getCardDefinition('wands_2')!];
    bridge.syncBoardToEngine(t.state);
    const command = { PlayCard: { card_id: p1.hand[0]!.id, multiplier: 1 } };
    const result = bridge.dispatchWasmCommand(t.state, 'p1', command)!;
    expect(result.path).toHaveLength(3);
    handleWasmCommandResult(t.state, result, 'p1', bridge.lastCommandFor('p1'));
    const path = result.path!;
    expect(p1.position).toBe(path[2]);
    expect(p1.visualPosition).toBe('start');
    expect(p1.hand.map((c) => c.cardId)).not.toContain('wands_2');
    expect(t.queue.queue[0]).toMatchObject({ type: 'MOVE', payload: { path } });
    expect(['RESOLVE_SPACE', 'PROMPT']).toContain(t.queue.queue.at(-1)!.type);
  });
});

/** The engine's methods bound to it, so a test can override one of them. */
function bindAll(engine: EngineLike): EngineLike {
  return {
    set_board: (s) => engine.set_board(s),
    set_game_data: (d) => engine.set_game_data(d),
    get_game_data: () => engine.get_game_data(),
    set_game_mode: (m) => engine.set_game_mode?.(m),
    send_command: (p, id, c) => engine.send_command(p, id, c),
    compute_bot_turn: (p, id, persona) => engine.compute_bot_turn(p, id, persona),
    compute_bot_pending_action: (p, id, a, persona) => engine.compute_bot_pending_action(p, id, a, persona),
    free: () => engine.free(),
  };
}

describe('board set-up for an act', () => {
  it('builds the layout, aims the camera at the start and hands the board to a fresh engine', async () => {
    quietConsole();
    const { GameLifecycle } = await import('../../core/state/GameLifecycle');
    const { getSpacePosition } = await import('../../core/board/topologies');
    const bridge = new EngineBridge({ loader: realLoader });
    const { BoardStore } = await import('../../core/board/boardStore');
    const t = makeTable([human()], new BoardStore());
    const started = Date.now();
    expect(await GameLifecycle.initBoard(t.state, 'midtown-manhattan', bridge)).toBe(true);
    expect(Date.now() - started).toBeGreaterThanOrEqual(240);
    expect(t.state.currentTopologyId).toBe('midtown-manhattan');
    expect(t.state.board).toEqual(createDefaultBoard('midtown-manhattan'));
    expect(t.state.cameraSmoothPos).toEqual(getSpacePosition('start', 'midtown-manhattan'));
    expect(t.state.engine).not.toBeNull();

    // A launch that is overtaken by another one leaves the engine alone.
    const pushes: number[] = [];
    const engine = t.state.engine!;
    t.state.engine = { ...bindAll(engine), set_board: (s) => { pushes.push(s.length); engine.set_board(s); } };
    const overtaken = GameLifecycle.initBoard(t.state, 'harlem', bridge);
    t.state.resetForActLaunch(20);
    expect(await overtaken).toBe(false);
    expect(pushes).toEqual([]);
  });
});
