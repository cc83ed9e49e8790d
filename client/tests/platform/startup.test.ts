import { describe, expect, it } from 'vitest';
import { planRoguelikeStart } from '../../platform/startup/roguelikeStart';

describe('roguelike start plan', () => {
  it.each([
    ['?resume=1', true, false, { kind: 'resume' }],
    ['?resume=1', false, false, { kind: 'new', deckId: undefined, ascensionLevel: 0, showSetup: true, keepSavedRun: false }],
    ['?deck=prank_syndicate&asc=12', true, false, { kind: 'new', deckId: 'prank_syndicate', ascensionLevel: 8, showSetup: true, keepSavedRun: true }],
    ['?setup=0', false, true, { kind: 'new', deckId: undefined, ascensionLevel: 0, showSetup: false, keepSavedRun: false }],
  ])('%s (saved run: %s)', (search, saved, _bridge, plan) => {
    expect(planRoguelikeStart(new URLSearchParams(search), saved, true, false)).toEqual(plan);
  });
});
