// What the run derives from its record: acts, tiers, heat, hand size, discards, prices and the act goal.
import { markRaw, toRaw } from 'vue';
import type { GameHooks } from '../hooks/GameHooks';
import type { GameState } from '../state/GameState';
import { type ActDefinition, ACTS, getActDefinition } from './data/acts';
import { type AscensionTier, getAscensionTier } from './data/ascension';
import { getStarterDeck, type StarterDeckSpec } from './data/decks';
import { heatOf, heatRulesOf, type HeatRules } from './data/heat';
import { PLAYSTYLES } from './data/rivals';
import { applyHeatToTier } from './heatRules';
import { computeMetaBonuses, type MetaBonuses } from './meta';
import type { PriceContext } from './shop';
import { runTexts } from './texts';
import type { RunRecord } from './types';
import { getHeadline } from '../relics/headlines';
import { relicBonus } from '../relics/passives';

export const totalActs = (run: RunRecord): number => (run.campaignMode === 'demo_3' ? 3 : ACTS.length);
export const currentAct = (run: RunRecord): ActDefinition => getActDefinition(run.actIndex);
export const nextAct = (run: RunRecord): ActDefinition => getActDefinition(run.actIndex + 1);
export const ascensionTier = (run: RunRecord): AscensionTier => getAscensionTier(run.ascensionLevel);
export const starterDeckSpec = (run: RunRecord): StarterDeckSpec => getStarterDeck(run.starterDeckId);

/** Read once per run, act and shop visit (the meta only changes outside a run's play). */
export function metaBonuses(run: RunRecord): MetaBonuses {
  const raw = toRaw(run);
  raw.metaCache ??= markRaw(run.meta.metaBonuses?.() ?? computeMetaBonuses());
  return raw.metaCache;
}

/** The meta is read afresh at the next use (a run start, an act, a shop visit). */
export function forgetMeta(run: RunRecord): void {
  toRaw(run).metaCache = null;
}

/** The combined heat rules (neutral at heat 0), recomputed only when the modifiers change. */
export function heatRules(run: RunRecord): HeatRules {
  const raw = toRaw(run);
  const ids = toRaw(run.heatModifiers);
  if (raw.heatCache?.ids !== ids) raw.heatCache = markRaw({ ids, rules: heatRulesOf(ids) });
  return raw.heatCache.rules;
}

export const heat = (run: RunRecord): number => heatOf(run.heatModifiers);

/** The ascension tier as the rules apply it: with the heat modifiers folded in. */
export const rulesTier = (run: RunRecord): AscensionTier => applyHeatToTier(ascensionTier(run), heatRules(run));
export const maxRelicSlots = (run: RunRecord): number => Math.max(1, metaBonuses(run).maxRelicSlots + heatRules(run).relicSlotDelta);
export const quotaTarget = (run: RunRecord): number => Math.round(currentAct(run).quota * rulesTier(run).quotaMult);

/** Only while a run is active: the relics of a finished run no longer count. */
export function hasRelic(run: RunRecord, id: string): boolean {
  return run.active && run.relics.includes(id);
}

export function targetHandSize(run: RunRecord): number {
  const style = PLAYSTYLES[run.playstyleMode] ?? PLAYSTYLES.tactician;
  const extra = metaBonuses(run).extraHandSize;
  const wanted = style.baseHand + starterDeckSpec(run).extraHand + extra
    + relicBonus((id) => hasRelic(run, id), 'handSize');
  return Math.min(style.maxHand + extra, Math.max(3, wanted));
}

export function maxDiscardsPerAct(run: RunRecord): number {
  const style = PLAYSTYLES[run.playstyleMode] ?? PLAYSTYLES.tactician;
  return Math.max(0, style.discards + relicBonus((id) => hasRelic(run, id), 'discards')
    + (getHeadline(run.activeHeadline?.id)?.extraDiscards ?? 0) + metaBonuses(run).extraDiscardsPerAct
    + heatRules(run).discardDelta);
}

export function priceContext(run: RunRecord): PriceContext {
  return { tier: rulesTier(run), meta: metaBonuses(run), hasRelic: (id) => hasRelic(run, id) };
}

/** An act is being played and not yet settled: the run's rules move only then. */
export function isPlaying(run: RunRecord): boolean {
  return run.active && run.phase === 'playing' && !run.settlementPending;
}

export function inShop(run: RunRecord): boolean {
  return run.active && run.phase === 'shop';
}

export function textsOf(state: GameState) {
  return runTexts(state.hooks.view.text, state.hooks.view.pickText);
}

/** The hooks of the table (plug-in rules and presentation). */
export function hooksOf(state: GameState): GameHooks {
  return state.hooks.view;
}
