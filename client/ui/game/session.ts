// Wires the page's game for the play screen: the turn flow at real speed, the run store, the engine, the
// board's hop pacing, and the presentation delegates (floating texts, localized names).
import { watch } from 'vue';
import { ensureEngineInitialized } from '../../core/engine';
import { installRun } from '../../core/run/install';
import { RoguelikeRunState } from '../../core/run/instance';
import type { CampaignMode, RoguelikeRunStore } from '../../core/run/RoguelikeRunState';
import type { GameState } from '../../core/state/GameState';
import { gameState } from '../../core/state/instance';
import type { MovePayload } from '../../core/queue/types';
import { installTurnFlow, type TurnFlow } from '../../core/turn/TurnFlow';
import { hasHostBridgeSync, queryParams, STEAM_BUILD } from '../../platform/env';
import { planRoguelikeStart } from '../../platform/startup/roguelikeStart';
import { pickText, translate } from '../i18n';
import { delayScaleFor, settings } from '../settings/settings';
import { vfxStore } from '../vfx/vfxStore';
import { boardHopDriver } from '../board3d/hopDriver';

export interface PlaySession {
  state: GameState;
  run: RoguelikeRunStore;
  flow: TurnFlow;
}

/** Base time of one hop of a walking token on the lite board (scaled by the animation speed). */
export const HOP_MS = 170;

let current: PlaySession | null = null;
let starting: Promise<PlaySession> | null = null;

export function getSession(): PlaySession | null {
  return current;
}

function paceHops(flow: TurnFlow, state: GameState): () => void {
  return flow.queue.onHopWait((playerId, action) => {
    // The 3D board walks the tokens itself and reports each hop.
    if (boardHopDriver.active) return;
    const path = ((action?.payload ?? {}) as Partial<MovePayload>).path ?? [];
    const player = state.getPlayer(playerId);
    const hop = Math.max(20, HOP_MS * delayScaleFor() / (state.currentPlayer?.isBot ? 1.4 : 1));
    let i = 0;
    const step = () => {
      if (!player || i >= path.length) {
        flow.queue.notifyHopComplete(playerId);
        return;
      }
      player.visualPosition = path[i];
      i += 1;
      flow.queue.notifyHopProgress(playerId);
      setTimeout(step, hop);
    };
    step();
  });
}

function installDelegates(state: GameState): void {
  Object.assign(state.delegates, {
    floatText: (text: string, opts?: { color?: string }) => vfxStore.spawnFloatingText(text, opts?.color ?? 'var(--gold-300)', 50, 38),
    localizeSpaceName: (name: string) => translate(name),
    pickText,
  });
}

function campaignFromPage(): CampaignMode | undefined {
  if (typeof location === 'undefined') return undefined;
  const v = new URLSearchParams(location.search).get('campaign');
  return v === 'demo_3' || v === 'world_tour_8' ? v : undefined;
}

/** Resumes the saved run when the page asks for it and one exists, else deals a new run (with its setup dialog). */
async function startRun(state: GameState, run: RoguelikeRunStore): Promise<void> {
  const query = queryParams();
  // Whether a snapshot exists is for `resumeSavedRun` to find out.
  const plan = planRoguelikeStart(query, true, STEAM_BUILD, hasHostBridgeSync());
  if (plan.kind === 'resume' && (await run.resumeSavedRun(state))) return;
  const deckId = plan.kind === 'new' ? plan.deckId : undefined;
  const ascensionLevel = plan.kind === 'new' ? plan.ascensionLevel : 0;
  await run.startNewRun(state, { deckId, ascensionLevel, campaignMode: campaignFromPage() ?? 'world_tour_8' });
  run.showRunSetup = plan.kind === 'new' && plan.showSetup;
}

/** Creates the page's game once: engine, turn flow, run, and the first act. */
export function startPlaySession(): Promise<PlaySession> {
  if (current) return Promise.resolve(current);
  if (starting) return starting;
  starting = (async () => {
    const state = gameState;
    installDelegates(state);
    const flow = installTurnFlow(state, { delayScale: delayScaleFor() });
    watch(() => [settings.animSpeed, settings.reducedMotion], () => { flow.delayScale = delayScaleFor(); });
    paceHops(flow, state);
    const run = RoguelikeRunState;
    installRun(state, run);
    const engine = await ensureEngineInitialized(state);
    if (!engine) throw new Error('the rules engine did not load');
    await startRun(state, run);
    current = { state, run, flow };
    return current;
  })();
  starting.catch(() => { starting = null; });
  return starting;
}
