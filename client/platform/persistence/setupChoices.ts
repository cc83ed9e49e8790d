// The run setup choices the player made last (campaign, table, hand size, deck, ascension, seed field),
// offered again at the next setup and used by the page's first deal.
import { STARTER_DECKS } from '../../core/run/data/decks';
import { PLAYSTYLES, type PlaystyleMode } from '../../core/run/data/rivals';
import type { CampaignMode, TableMode } from '../../core/run/RoguelikeRunState';
import { type GuardedStorage, isPlainObject, localStore, parseJson } from '../storage/guardedStorage';

export const SETUP_CHOICES_KEY = 'velmora_run_setup_v1';

export interface SetupChoices {
  deckId?: string;
  campaignMode?: CampaignMode;
  tableMode?: TableMode;
  playstyleMode?: PlaystyleMode;
  ascensionLevel?: number;
  seedText?: string;
}

/** The stored choices, each member only when it is one of the known values. */
export function loadSetupChoices(storage: GuardedStorage = localStore): SetupChoices {
  const v = parseJson(storage.get(SETUP_CHOICES_KEY));
  if (!isPlainObject(v)) return {};
  const out: SetupChoices = {};
  if (typeof v.deckId === 'string' && STARTER_DECKS.some((d) => d.id === v.deckId)) out.deckId = v.deckId;
  if (v.campaignMode === 'world_tour_8' || v.campaignMode === 'demo_3') out.campaignMode = v.campaignMode;
  if (v.tableMode === 'party_4' || v.tableMode === 'duel_1v1') out.tableMode = v.tableMode;
  if (typeof v.playstyleMode === 'string' && Object.hasOwn(PLAYSTYLES, v.playstyleMode)) out.playstyleMode = v.playstyleMode as PlaystyleMode;
  if (Number.isInteger(v.ascensionLevel) && (v.ascensionLevel as number) >= 0 && (v.ascensionLevel as number) <= 8) out.ascensionLevel = v.ascensionLevel as number;
  if (typeof v.seedText === 'string') out.seedText = v.seedText.slice(0, 24);
  return out;
}

export function saveSetupChoices(choices: SetupChoices, storage: GuardedStorage = localStore): void {
  storage.set(SETUP_CHOICES_KEY, JSON.stringify(choices));
}
