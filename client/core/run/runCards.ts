// Card instances of the run deck (and the shop): catalogue cards carrying their seals.
import { toRaw } from 'vue';
import { CardCatalog, newCardInstanceId } from '../state/CardCatalog';
import type { CardInstance } from '../state/types';
import type { SealKind } from './data/decks';

const MAJOR_NAMES: Record<string, string> = {
  chariot: 'The Chariot', wheel: 'Wheel of Fortune', empress: 'The Empress', sun: 'The Sun',
  magician: 'The Magician', star: 'The Star', world: 'The World', emperor: 'The Emperor',
};

/** A card the catalogue does not know: a plain walk (suits) or jump (majors) of the number ending its id. */
function standaloneCard(cardId: string, id: string): CardInstance {
  const digits = /(\d+)$/.exec(cardId);
  const steps = digits ? Math.min(8, Math.max(1, Number(digits[1]))) : cardId === 'chariot' ? 8 : 3;
  const major = CardCatalog.isMajorArcana(cardId);
  const desc = major ? `Major Arcana: Surge ${steps} steps with wealth boost!` : `Walk exactly ${steps} steps.`;
  const name = MAJOR_NAMES[cardId] ?? cardId;
  return {
    id, cardId, name, name_zh: name, name_en: name,
    rankedMode: { desc_zh: desc, desc_en: desc, effects: [{ type: major ? 'Jump' : 'Walk', value: steps }] },
    maxSteps: steps,
  };
}

export function applySeal(card: CardInstance, seal: SealKind | null | undefined): CardInstance {
  if (seal === 'golden_2x') card.goldenSeal = true;
  else if (seal) card.prankAffix = seal;
  return card;
}

export function createRunCardInstance(cardId: string, seal?: SealKind | null, instanceId?: string): CardInstance {
  const id = instanceId ?? newCardInstanceId(cardId);
  const def = CardCatalog.findDefinition(cardId);
  const card = def ? CardCatalog.hydrateCardFromDef(def, id) : standaloneCard(cardId, id);
  card.prankAffix = null;
  card.goldenSeal = false;
  return applySeal(card, seal);
}

/** A detached copy for a seat's deck (the run deck keeps its own records). */
export function copyCard(card: CardInstance): CardInstance {
  return JSON.parse(JSON.stringify(toRaw(card))) as CardInstance;
}

/** Uniform in-place shuffle with the given source of randomness. */
export function shuffleInPlace<T>(list: T[], random: () => number): T[] {
  for (let i = list.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [list[i], list[j]] = [list[j]!, list[i]!];
  }
  return list;
}
