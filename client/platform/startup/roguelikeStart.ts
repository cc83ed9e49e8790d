// How the roguelike flow starts on a page: resume a saved run, or deal a new one and show the setup.
import { hasHostBridgeSync, queryParams, STEAM_BUILD } from '../env';

export type StartPlan =
  | { kind: 'resume' }
  | { kind: 'new'; deckId: string | undefined; ascensionLevel: number; showSetup: boolean; keepSavedRun: boolean };

export function planRoguelikeStart(query: URLSearchParams, hasSavedRun: boolean, steamBuild: boolean, hostBridge: boolean): StartPlan {
  if (query.get('resume') === '1' && hasSavedRun) return { kind: 'resume' };
  const asc = Math.floor(Number(query.get('asc') ?? 0));
  const setup = query.get('setup');
  return {
    kind: 'new',
    deckId: query.get('deck') || undefined,
    ascensionLevel: Number.isFinite(asc) ? Math.min(8, Math.max(0, asc)) : 0,
    showSetup: setup === '1' || ((steamBuild || hostBridge) && setup !== '0'),
    // A run saved in an earlier session stays available to resume: the freshly dealt run does not
    // overwrite it until the player makes progress in it.
    keepSavedRun: hasSavedRun,
  };
}

/** A new run dealt as the player last chose it, without the setup dialog (a page that decides nothing). */
export const PLAIN_NEW_RUN: StartPlan = { kind: 'new', deckId: undefined, ascensionLevel: 0, showSetup: false, keepSavedRun: false };

/** This page's plan: its address, the build and the host decide; `hasSavedRun` says whether the run slot holds a run. */
export function pageStartPlan(hasSavedRun: boolean): StartPlan {
  return planRoguelikeStart(queryParams(), hasSavedRun, STEAM_BUILD, hasHostBridgeSync());
}
