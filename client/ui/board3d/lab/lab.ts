// Board lab: one act's table (real engine, real turn flow, real run) on the 3D board alone, for
// screenshots, the browser journeys and the frame-time benchmark. Query: ?act=0..7&board=3d|2d&seed=n.
import '../../theme/tokens.css';
import { createApp, h, reactive, ref } from 'vue';
import { ensureEngineInitialized } from '../../../core/engine';
import { installRun } from '../../../core/run/install';
import { RoguelikeRunState } from '../../../core/run/instance';
import { gameState } from '../../../core/state/instance';
import { installTurnFlow } from '../../../core/turn/TurnFlow';
import BoardView from '../../board/BoardView.vue';
import { prepareUi } from '../../boot';
import { translate } from '../../i18n';
import { uiState } from '../../state/uiState';

const params = new URLSearchParams(location.search);
const act = Math.max(0, Math.min(7, Number(params.get('act') ?? 0) || 0));
const seed = Number(params.get('seed') ?? 7) || 7;
const ui = reactive({ picks: [] as string[], ready: false });

async function start(): Promise<void> {
  await prepareUi();
  const state = gameState;
  Object.assign(state.delegates, { localizeSpaceName: (n: string) => translate(n) });
  const flow = installTurnFlow(state, { delayScale: 1 });
  const run = RoguelikeRunState;
  installRun(state, run);
  if (!(await ensureEngineInitialized(state))) throw new Error('engine did not load');
  await run.startNewRun(state, { campaignMode: 'world_tour_8', seed, tableMode: 'party_4' });
  if (act > 0) await run.launchAct(state, act, 1500);
  const lab = { state, run, flow, ui };
  (window as unknown as { __lab: typeof lab }).__lab = lab;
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
  app.mount('#app');
  ui.ready = true;
}

void start().catch((e: unknown) => {
  console.error('[BoardLab] failed to start', e);
  document.body.textContent = `Board lab failed: ${String(e)}`;
});
