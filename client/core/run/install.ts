// Plugs a run store into a table: the turn flow's run hooks, the interaction system and board upgrades.
import { installLandmarkUpgrades } from '../economy/landmarkUpgrade';
import { InteractionSystem, installInteractionSystem, type InteractionHooks } from '../interaction/InteractionSystem';
import type { GameState } from '../state/GameState';
import { setTurnHooks } from '../turn/hooks';
import { getTurnFlow } from '../turn/TurnFlow';
import type { RoguelikeRunStore } from './RoguelikeRunState';

export interface InstalledRun {
  run: RoguelikeRunStore;
  interactions: InteractionSystem;
}

/** The interaction system's hooks as the run answers them (the prank entries stay open for later). */
export function runInteractionHooks(run: RoguelikeRunStore, extra: InteractionHooks = {}): InteractionHooks {
  return {
    onPropertyInvested: (s, p, spaceId, amount) => run.onPropertyInvested(s, p, spaceId, amount),
    onCashPayout: (s, p, amount) => run.onCashPayout(s, p, amount),
    updatePeakAndCheckVictory: (s) => run.updatePeakAndCheckVictory(s),
    onRivalLandedOnProperty: (s, bot, spaceId) => run.onRivalLandedOnProperty(s, bot, spaceId),
    onCrossroadsChosen: (s, p) => run.onCrossroadsChosen(s, p),
    onLocalActionSettled: (s) => { run.onLocalActionSettled(s); },
    ...extra,
  };
}

export function installRun(state: GameState, run: RoguelikeRunStore, interactionExtras: InteractionHooks = {}): InstalledRun {
  setTurnHooks(state, {
    runPhase: () => run.phase,
    turnSpeed: () => run.turnSpeed,
    drawHumanHand: (s, p) => run.drawCardsToHand(p, run.targetHandSize, s),
    drawBotHand: (s, bot) => run.drawCardsToHand(bot, 3, s),
    refreshCardSeals: (_s, _p, card) => run.refreshCardSeals(card),
    stepDeltaFor: (s, p) => (p.isBot
      ? run.extensions.botStepDelta?.(s, run, p) ?? 0
      : run.fateNudgesRemaining > 0 ? run.pendingStepDelta : 0),
    onStepDeltaUsed: (s, p) => {
      if (p.isBot) run.extensions.onBotStepDeltaUsed?.(s, run, p);
      else run.consumePendingStepDelta(s);
    },
    landingPreviewPath: (s, _p, card, reversed, delta) => run.computeLandingPreview(s, card, reversed, delta)?.path ?? null,
    clearHoverPreview: () => run.clearHoveredCardPreview(),
    onCardPlayed: (s, p, card, reversed, path) => run.onCardPlayed(s, p, card, reversed, path),
    onBotMoveCompleted: (s, bot, departure) => run.onBotMoveCompleted(s, bot, departure),
    onHumanTurnStart: (s) => run.onHumanTurnStart(s),
    onLocalActionSettled: (s) => run.onLocalActionSettled(s),
  });
  // Interactions go through the same engine bridge as the table's turn flow (install that first).
  const bridge = getTurnFlow(state)?.bridge;
  const interactions = installInteractionSystem(state,
    new InteractionSystem(runInteractionHooks(run, interactionExtras), bridge));
  installLandmarkUpgrades(state);
  return { run, interactions };
}
