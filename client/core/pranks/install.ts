// The prank system's entries on a table's hook surface.
import type { GameHooks } from '../hooks';
import type { RunHandle as RoguelikeRunStore } from '../run/types';
import type { PrankSystem } from './PrankSystem';

type TrapKind = 'banana_trap' | 'detour_trap';

export function prankHookEntries(pranks: PrankSystem): Partial<GameHooks> {
  return {
    cardPrankAffix: (card) => pranks.getCardPrankAffix(card),
    consumeCardPrankAffix: (card) => pranks.consumeCardPrankAffix(card),
    executeCardPrank: (s, p, card, affix) => { pranks.executePlayedCardPrank(s, p, card, affix); },
    tileTrapBeforeResolve: (s, p, multiplier) => pranks.checkAndTriggerTileTrapBeforeResolve(s, p, multiplier),
    handleMovePathPranks: (s, playerId, path) => pranks.handleMovePathPranks(s, playerId, path),
    plantStreetTrap: (s, spaceId, kind, source) => {
      const planter = s.getPlayer(source);
      if (planter) pranks.plantStreetTrap(s, planter, kind === 'detour_trap' ? 'detour_trap' : 'banana_trap' as TrapKind, spaceId);
    },
    tryBotPrank: (s, bot) => { pranks.maybeRunBotCasualPrank(s, bot); },
    reconcileHandPrankAffixes: (s, p) => { if (p.isBot) pranks.reconcileHandPrankAffixes(s, p); },
  };
}

/** Prank ports answered by a run: the human's pranks are counted and scored by its rules. */
export function runPrankPorts(run: RoguelikeRunStore) {
  return {
    onPrankExecuted: (state: Parameters<RoguelikeRunStore['notePrankExecuted']>[0], player: Parameters<RoguelikeRunStore['notePrankExecuted']>[1], kind: string) =>
      run.notePrankExecuted(state, player, kind),
  };
}
