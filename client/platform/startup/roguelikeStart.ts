// How the roguelike flow starts on a page: resume a saved run, or deal a new one and show the setup.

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
