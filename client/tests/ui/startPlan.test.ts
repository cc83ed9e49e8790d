// The page's start plan is decided once, by its entry: the play session follows the plan it was given
// (never a second reading of the page address), and a resume that finds nothing readable deals instead.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { memoryRunSaveStore } from '../../core/run/snapshot';
import type { StartPlan } from '../../platform/startup/roguelikeStart';

afterEach(async () => {
  const { pageGame } = await import('../../ui/game/session');
  pageGame()?.dispose();
  vi.restoreAllMocks();
  vi.resetModules();
});

describe('page start plan', () => {
  it.each<[string, StartPlan, { setup: boolean; deck: string }]>([
    ['a new run with the setup dialog and the deck the address chose',
      { kind: 'new', deckId: 'arcana_minimalist', ascensionLevel: 0, showSetup: true, keepSavedRun: false },
      { setup: true, deck: 'arcana_minimalist' }],
    ['a resume with nothing saved: a plain deal, no setup dialog',
      { kind: 'resume' }, { setup: false, deck: 'wall_st_standard' }],
  ])('%s', async (_name, plan, expected) => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
    const { createPageGame, startPlaySession } = await import('../../ui/game/session');
    const { uiState } = await import('../../ui/state/uiState');
    createPageGame({ saves: memoryRunSaveStore(), start: plan });
    const { run } = await startPlaySession();
    expect(run.phase).toBe('playing');
    expect({ setup: uiState.showRunSetup, deck: run.starterDeckId }).toEqual(expected);
  }, 30000);
});
