// The page's game: `createPageGame` builds it once with `createGame` (turn flow at real speed, the run
// store with its rules, the platform's meta, saves and autosave writer) and adds what only a page has: the
// presentation hooks, the animation speed, the lite board's moves. `startPlaySession` loads the engine and
// follows the start plan the page's entry decided (resume, or deal) when the play screen shows.
import { watch } from 'vue';
import { createGame, type CreateGameOptions } from '../../core/createGame';
import type { MovePayload } from '../../core/queue/types';
import type { CampaignMode, RoguelikeRunStore } from '../../core/run/RoguelikeRunState';
import type { GameState } from '../../core/state/GameState';
import type { TurnFlow } from '../../core/turn/TurnFlow';
import { queryParams } from '../../platform/env';
import { loadSetupChoices } from '../../platform/persistence/setupChoices';
import { PLAIN_NEW_RUN, type StartPlan } from '../../platform/startup/roguelikeStart';
import { boardHopDriver } from '../board3d/hopDriver';
import { pickText, translate } from '../i18n';
import { delayScaleFor, settings } from '../settings/settings';
import { clearHoverPreview, uiState } from '../state/uiState';
import { vfxStore } from '../vfx/vfxStore';
import { pageGame, setPageGame, type PageGame } from './pageGame';

export { GAME_KEY, pageGame, useGame, type PageGame } from './pageGame';

export interface PlaySession {
  state: GameState;
  run: RoguelikeRunStore;
  flow: TurnFlow;
}

/** The play screen's session: the page's game once its engine is loaded and its run dealt. */
export interface PageSession extends PlaySession {
  game: PageGame;
}

/** What the page's entry hands to the game: the platform's meta port, run slot and autosave writer, and its start plan. */
export interface PageGameOptions extends Pick<CreateGameOptions, 'meta' | 'saves' | 'autoSaveWriter' | 'awaitFirstFrame'> {
  /** Decided once by the page's entry (`pageStartPlan`); without one the play screen deals a plain new run. */
  start?: StartPlan;
}

/** On the lite board a queued move completes this long after it is queued: the token jumps to its target. */
export const LITE_MOVE_MS = 180;

let current: PageSession | null = null;
let startPlan: StartPlan = PLAIN_NEW_RUN;
let starting: Promise<PageSession> | null = null;

export function getSession(): PageSession | null {
  return current;
}

function paceHops(flow: TurnFlow, state: GameState): () => void {
  return flow.queue.onHopWait((playerId, action) => {
    // The 3D board walks the tokens itself and reports each hop.
    if (boardHopDriver.active) return;
    const payload = (action?.payload ?? {}) as Partial<MovePayload>;
    setTimeout(() => {
      const player = state.getPlayer(playerId);
      const to = payload.targetPos ?? payload.path?.[payload.path.length - 1];
      if (player && to) player.visualPosition = to;
      flow.queue.notifyHopComplete(playerId);
    }, LITE_MOVE_MS);
  });
}

/**
 * Builds the page's game once (a second call returns the first game): the presentation hooks registered
 * at creation, the animation speed followed, the lite board's moves completed.
 */
export function createPageGame(options: PageGameOptions = {}): PageGame {
  const existing = pageGame();
  if (existing) return existing;
  const { start, ...gameOptions } = options;
  startPlan = start ?? PLAIN_NEW_RUN;
  const game = createGame({
    ...gameOptions,
    mode: 'page',
    delayScale: delayScaleFor(),
    hooks: {
      floatText: (text, opts) => vfxStore.spawnFloatingText(text, opts?.color ?? 'var(--gold-300)', window.innerWidth / 2, window.innerHeight * 0.38),
      localizeSpaceName: (name) => translate(name),
      pickText,
      text: (key, params) => translate(key, params),
      clearHoverPreview,
    },
  });
  const { rules } = game;
  if (!rules) throw new Error('the page game was built without the run rules');
  watch(() => [settings.animSpeed, settings.reducedMotion], () => { game.flow.delayScale = delayScaleFor(); });
  // A hover preview belongs to the act and the phase it was quoted in.
  watch(() => [game.run.actIndex, game.run.phase, game.run.active], clearHoverPreview);
  paceHops(game.flow, game.state);
  const page: PageGame = Object.assign(game, { rules });
  setPageGame(page);
  return page;
}

function campaignFromPage(): CampaignMode | undefined {
  if (typeof location === 'undefined') return undefined;
  const v = new URLSearchParams(location.search).get('campaign');
  return v === 'demo_3' || v === 'world_tour_8' ? v : undefined;
}

/** Resumes the saved run when the plan says so and it can be read, else deals a new run (with its setup dialog). */
async function startRun(state: GameState, run: RoguelikeRunStore, plan: StartPlan): Promise<void> {
  const query = queryParams();
  if (plan.kind === 'resume' && (await run.resumeSavedRun(state))) return;
  // The page's own deal follows the player's last setup choices (the page address still wins).
  const chosen = loadSetupChoices();
  const deckId = (plan.kind === 'new' ? plan.deckId : undefined) ?? chosen.deckId;
  const ascensionLevel = plan.kind === 'new' && query.has('asc') ? plan.ascensionLevel : chosen.ascensionLevel ?? 0;
  // `seed` in the page address deals a chosen run (a shared seed, a bug report, the page tests).
  const seed = query.get('seed')?.trim() || undefined;
  await run.startNewRun(state, {
    ...(seed ? { seed } : {}), deckId, ascensionLevel, campaignMode: campaignFromPage() ?? chosen.campaignMode ?? 'world_tour_8',
    tableMode: chosen.tableMode, playstyleMode: chosen.playstyleMode,
  });
  uiState.showRunSetup = plan.kind === 'new' && plan.showSetup;
}

/** Loads the engine for the page's game and deals or resumes its run, once. */
export function startPlaySession(): Promise<PageSession> {
  if (current) return Promise.resolve(current);
  if (starting) return starting;
  starting = (async () => {
    const game = pageGame();
    if (!game) throw new Error('the page has not built its game');
    const engine = await game.bridge.ensureEngineInitialized(game.state);
    if (!engine) throw new Error('the rules engine did not load');
    await startRun(game.state, game.run, startPlan);
    current = { state: game.state, run: game.run, flow: game.flow, game };
    return current;
  })();
  starting.catch(() => { starting = null; });
  return starting;
}
