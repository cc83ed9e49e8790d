// Builds card instances from the game data's card definitions.
import { DeterministicRng, type DeterministicRngSource } from './DeterministicRng';
import { gameRulesStore } from './gameRulesStore';
import type { CardAction, CardConfig, CardModeConfig } from './gameData';
import type { CardInstance, CardModeText } from './types';
import { effectStride } from './cardStride';

const MOVEMENT_ACTIONS = new Set(['Walk', 'Jump', 'WalkRandom', 'JumpRandom']);
const MINOR_SUITS = ['wands', 'cups', 'swords', 'pentacles'];

let instanceSequence = 0;
let seededIds: (() => number) | null = null;

/**
 * Draws instance ids from a seeded source from now on (null: back to the clock and `Math.random`). A
 * seeded run sets it, so that its cards, and the natural pranks hashed from their ids, repeat.
 */
export function seedCardInstanceIds(random: (() => number) | null): void {
  seededIds = random;
}

/** `inst_<cardId>_<time>_<sequence>_<random>` (seeded: `inst_<cardId>_s<random><random>`), numbers in base 36. */
export function newCardInstanceId(cardId: string): string {
  instanceSequence = (instanceSequence + 1) >>> 0;
  if (seededIds) {
    const part = () => Math.floor(seededIds!() * 2 ** 32).toString(36).padStart(7, '0');
    return `inst_${cardId}_s${part()}${part()}`;
  }
  const random = Math.floor(Math.random() * 16777216);
  return `inst_${cardId}_${Date.now().toString(36)}_${instanceSequence.toString(36)}_${random.toString(36)}`;
}

/** Deep copy of plain effect records (faster than structuredClone for these small trees). */
function copyPlain<T>(value: T): T {
  if (Array.isArray(value)) return value.map(copyPlain) as T;
  if (value !== null && typeof value === 'object') {
    const out: Record<string, unknown> = {};
    for (const [k, v] of Object.entries(value)) out[k] = copyPlain(v);
    return out as T;
  }
  return value;
}

function modeText(mode: CardModeConfig | null | undefined, fallback?: CardModeText): CardModeText {
  const zh = mode?.desc_zh ?? mode?.descZh ?? fallback?.desc_zh ?? 'Undefined';
  const en = mode?.desc_en ?? mode?.descEn ?? fallback?.desc_en ?? 'Undefined';
  return { desc_zh: zh, desc_en: en, effects: copyPlain(mode?.effects ?? []) };
}

/** Longest fixed or random stride among the card's ranked effects. */
export function computeMaxSteps(effects: readonly CardAction[]): number | undefined {
  let best: number | undefined;
  for (const effect of effects) {
    const stride = effect.type === 'Backwards' ? null : effectStride(effect);
    if (stride && (best === undefined || stride.steps > best)) best = stride.steps;
  }
  return best;
}

function hasMovement(def: CardConfig): boolean {
  const effects = [...(def.rankedMode?.effects ?? []), ...(def.casualMode?.effects ?? [])];
  return effects.some((e) => MOVEMENT_ACTIONS.has(e.type));
}

function cards(): CardConfig[] {
  return gameRulesStore.rules?.cards ?? [];
}

export const CardCatalog = {
  findDefinition(cardId: string): CardConfig | undefined {
    return cards().find((c) => c.id === cardId);
  },

  getCardDefinition(cardId: string): CardInstance | null {
    const def = this.findDefinition(cardId);
    return def ? this.hydrateCardFromDef(def) : null;
  },

  hydrateCardFromDef(def: CardConfig, instanceId?: string): CardInstance {
    const ranked = modeText(def.rankedMode);
    const card: CardInstance = {
      id: instanceId ?? newCardInstanceId(def.id),
      cardId: def.id,
      name: def.name,
      name_zh: def.name_zh ?? def.name,
      name_en: def.name_en ?? def.name,
      rankedMode: ranked,
    };
    if (def.casualMode) card.casualMode = modeText(def.casualMode, ranked);
    const maxSteps = computeMaxSteps(def.rankedMode?.effects ?? []);
    if (maxSteps !== undefined) card.maxSteps = maxSteps;
    return card;
  },

  /** A random catalogue card; `rng` is the table's seeded source (the shared one by default). */
  getRandomCard(rng: Pick<DeterministicRngSource, 'randomElement'> = DeterministicRng): CardInstance {
    return this.hydrateCardFromDef(rng.randomElement(cards()));
  },

  getRandomMovementCard(rng: Pick<DeterministicRngSource, 'randomElement'> = DeterministicRng): CardInstance {
    return this.hydrateCardFromDef(rng.randomElement(cards().filter(hasMovement)));
  },

  isMajorArcana(cardId: string): boolean {
    return !MINOR_SUITS.some((suit) => cardId.startsWith(suit));
  },

  getAllCardDefinitions(): CardInstance[] {
    return cards().map((def) => this.hydrateCardFromDef(def, `codex_${def.id}`));
  },
};
