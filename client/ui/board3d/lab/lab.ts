// Board lab: one act's table (real engine, real turn flow, real run) on the 3D board alone, for
// screenshots and the frame-time benchmark. Query: ?act=0..7|largest&board=3d|2d&seed=n; with &bench=1
// a still table (no engine, no turns) whose four tokens walk when the benchmark asks.
import '../../theme/tokens.css';
import { createApp, h, reactive, ref } from 'vue';
import { BoardStore } from '../../../core/board/boardStore';
import { createGame } from '../../../core/createGame';
import { ACTS } from '../../../core/run';
import { getBoardTopology } from '../../../core/board/topologies';
import { ActionQueue } from '../../../core/queue/ActionQueue';
import { GameState } from '../../../core/state/GameState';
import { createSeat } from '../../../core/state/PlayerStore';
import { TIMING_CONFIG } from '../../../core/turn/timing';
import { consoleLogger } from '../../../core/turn/logger';
import BoardView from '../../board/BoardView.vue';
import { prepareUi } from '../../boot';
import { GAME_KEY, type PageGame } from '../../game/pageGame';
import { translate } from '../../i18n';
import { uiState } from '../../state/uiState';

const params = new URLSearchParams(location.search);
const largestAct = () => ACTS.slice(0, 8).reduce((best, a, i) =>
  (getBoardTopology(a.topologyId).nodes.length > getBoardTopology(ACTS[best]!.topologyId).nodes.length ? i : best), 0);
const act = params.get('act') === 'largest' ? largestAct() : Math.max(0, Math.min(7, Number(params.get('act') ?? 0) || 0));
const seed = Number(params.get('seed') ?? 7) || 7;
const ui = reactive({ picks: [] as string[], ready: false });

/** A still table on the act's board: four seats on the start, a queue no turn flow drives. */
function benchTable(): GameState {
  const queue = new ActionQueue();
  const state = new GameState({ boardStore: new BoardStore(), actionQueue: queue });
  const topologyId = ACTS[act]!.topologyId;
  state.currentTopologyId = topologyId;
  state.boardStore.initBoard(topologyId);
  const start = getBoardTopology(topologyId).startNodeId;
  state.players = [0, 1, 2, 3].map((i) => {
    const seat = createSeat({ id: i === 0 ? 'p1' : `b${i}`, name: i === 0 ? 'You' : `Rival ${i}`, isBot: i > 0, modelId: i, money: 1500 });
    seat.position = start;
    seat.visualPosition = start;
    return seat;
  });
  queue.attach(state, {
    timing: TIMING_CONFIG, delayScale: () => 1, isFast: () => false, ping: () => {}, handleBotPendingAction: () => {},
    logger: { ...consoleLogger, debug: () => {} },
  });
  // The lite board completes each move 180 ms after it is asked for.
  if (params.get('board') === '2d') queue.onHopWait((id) => setTimeout(() => queue.notifyHopComplete(id), 180));
  const walkAll = (hops: number): void => {
    for (const p of state.players) {
      const path = [p.position];
      for (let i = 0; i < hops; i++) path.push(state.getSpace(path[path.length - 1]!)?.nextNodes[0] ?? path[path.length - 1]!);
      p.position = path[path.length - 1]!;
      queue.push({ type: 'MOVE', playerId: p.id, payload: { prevPos: path[0]!, targetPos: p.position, path }, description: 'bench walk' });
    }
  };
  const idle = () => queue.queue.length === 0 && !queue.isProcessing;
  (window as unknown as { __lab: unknown }).__lab = { state, queue, walkAll, idle, act, ui };
  return state;
}

async function start(): Promise<void> {
  await prepareUi();
  if (params.get('bench')) {
    mountBoard(benchTable(), null);
    return;
  }
  const built = createGame({ mode: 'page', delayScale: 1, hooks: { localizeSpaceName: (n: string) => translate(n) } });
  const { rules } = built;
  if (!rules) throw new Error('the lab table has no run rules');
  const game: PageGame = Object.assign(built, { rules });
  const { state, run, flow } = game;
  if (!(await game.bridge.ensureEngineInitialized(state))) throw new Error('engine did not load');
  await run.startNewRun(state, { campaignMode: 'world_tour_8', seed, tableMode: 'party_4' });
  if (act > 0) await run.launchAct(state, act, 1500);
  const lab = { state, run, flow, ui };
  (window as unknown as { __lab: typeof lab }).__lab = lab;
  mountBoard(state, game);
}

function mountBoard(state: GameState, game: PageGame | null): void {
  const pickPrompt = () => {
    const p = state.actionQueue.activeVisualPrompt ?? state.pendingAction;
    return p && p.type === 'selectTarget' ? p : null;
  };
  const app = createApp({
    setup() {
      const kind = ref(params.get('board') === '2d');
      return () => h('div', { style: 'position:fixed;inset:0' }, [
        h(BoardView, {
          game: state,
          preferLite: kind.value,
          pickableSpaceIds: ui.picks,
          onTilePick: (id: string) => {
            const prompt = pickPrompt();
            if (prompt) void state.resolveTarget(id, false, prompt);
            else uiState.inspectedSpaceId = uiState.inspectedSpaceId === id ? null : id;
            window.dispatchEvent(new CustomEvent('lab:tile-pick', { detail: id }));
          },
          onTokenPick: (id: string) => {
            const prompt = pickPrompt();
            if (prompt) void state.resolveTarget(id, false, prompt);
          },
        }),
        uiState.inspectedSpaceId ? h('div', { 'data-inspector': uiState.inspectedSpaceId, style: 'position:absolute;left:12px;top:12px;padding:8px 12px;background:var(--ink-glass);color:var(--parchment);border:1px solid var(--gold-600);border-radius:10px;font:13px sans-serif' },
          translate(state.getSpace(uiState.inspectedSpaceId)?.name ?? uiState.inspectedSpaceId)) : null,
      ]);
    },
  });
  if (game) app.provide(GAME_KEY, game);
  app.mount('#app');
  ui.ready = true;
}

void start().catch((e: unknown) => {
  console.error('[BoardLab] failed to start', e);
  document.body.textContent = `Board lab failed: ${String(e)}`;
});
