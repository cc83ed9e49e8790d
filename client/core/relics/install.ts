// Registers the run's rules (relics, headlines, combos, boss traits) on a table's hook surface.
import type { GameHooks } from '../hooks';
import type { RunHandle as RoguelikeRunStore } from '../run/types';
import type { GameState } from '../state/GameState';
import { RELICS } from './catalogue';
import { pickHeadline } from './headlines';
import type { RelicSystem } from './RelicSystem';

/** A relic not owned, uniformly; `rare_plus` draws only rare or legendary ones. */
export function drawFreeRelic(run: RoguelikeRunStore, tier: 'any' | 'rare_plus'): string | null {
  const pool = RELICS.filter((r) => !run.relics.includes(r.id) && (tier === 'any' || r.rarity !== 'common'));
  if (pool.length === 0) return null;
  return pool[Math.min(pool.length - 1, Math.floor(run.random() * pool.length))]!.id;
}

/** The hook entries the relic system answers for one run. */
export function relicHookEntries(runOf: () => RoguelikeRunStore | null, relics: RelicSystem): Partial<GameHooks> {
  return {
    pickHeadline: (r, previous, requested) => {
      const h = pickHeadline(previous, requested, (runOf() ?? r).random);
      return { id: h.id, icon: h.icon, shortEn: h.shortEn };
    },
    resetActModifiers: (r) => relics.resetActModifiers(r),
    drawFreeRelic: (r, tier) => drawFreeRelic(runOf() ?? r, tier),
    relicCatalog: () => RELICS,
    onCardPlayed: (s, r, p, card, reversed, path) => relics.onCardPlayed(s, r, p, card, reversed, path),
    onCrossroadsChosen: (s, r, p) => relics.onCrossroadsChosen(s, r, p),
    onPropertyInvested: (s, r, p, spaceId, amount) => relics.onPropertyInvested(s, r, p, spaceId, amount),
    onCashPayout: (s, r, p, amount) => relics.onCashPayout(s, r, p, amount),
    onTollOrTaxPaid: (s, r, p) => relics.onTollOrTaxPaid(s, r, p),
    onPrankExecuted: (s, r, p, kind) => relics.onPrankExecuted(s, r, p, kind),
    onRivalLandedOnProperty: (s, r, bot, spaceId) => relics.onRivalLandedOnProperty(s, r, bot, spaceId),
    onPassStart: (s, r, p) => relics.onPassStart(s, r, p),
  };
}

/** Registers the relic entries on the table; returns the function that removes them. */
export function installRelics(state: GameState, run: RoguelikeRunStore, relics: RelicSystem): () => void {
  return state.hooks.register(relicHookEntries(() => run, relics));
}
