// The one reactive record of screen state shared by the play screen's components.
import { reactive } from 'vue';
import type { LandingPreview } from '../../core/run/landingPreview';

export type InputMode = 'keyboard' | 'gamepad';

export const uiState = reactive({
  hudMode: 'tycoon',
  showMenu: false,
  showTreeOfLife: false,
  showRealms: false,
  showQuickFeedback: false,
  quickFeedbackEntry: 'menu' as 'menu' | 'outcome',
  showRunHistory: false,
  /** The run's dialogs: the deck viewer, the run setup, the collection and the thought cabinet. */
  showDeckViewer: false,
  showRunSetup: false,
  showAchievements: false,
  showThoughtCabinet: false,
  inspectedSpaceId: null as string | null,
  /** The engine's quote of the hovered or selected card, as the hand, the bar and the boards draw it. */
  hoveredLandingPreview: null as LandingPreview | null,
  inputMode: 'keyboard' as InputMode,
  /** The open top-bar card: only one of relic, headline and boss at a time. */
  topCard: null as null | { kind: 'relic'; id: string } | { kind: 'headline' } | { kind: 'boss' } | { kind: 'ledger' } | { kind: 'glossary' },
});

/** The hover preview no longer holds: a card left the hand, the turn or the act moved on. */
export function clearHoverPreview(): void {
  uiState.hoveredLandingPreview = null;
}

// Devtools and browser tests open and close the screens through this handle.
if (typeof window !== 'undefined') (window as typeof window & { __VELMORA_UI__?: typeof uiState }).__VELMORA_UI__ = uiState;
