// The mid-run record (one slot): validity rule and the names it is stored under.
import { isPlainObject, parseJson } from '../storage/guardedStorage';

export const RUN_SAVE_KEY = 'velmora_steam_run_save_v1';
export const RUN_SAVE_FILE = 'steam_cloud_run.json';
export const RUN_SAVE_VERSION = 1;
export const MIN_RUN_DECK = 6;

export interface RunDeckEntry {
  id: string;
  cardId: string;
  prankAffix: string | null;
  goldenSeal: boolean | string;
}

export interface MidRunRecord {
  version: number;
  savedAt: number;
  campaignMode: string;
  playstyleMode: string;
  tableMode: string;
  endlessMode: boolean;
  activeHeadlineId?: string | null;
  deckId: string;
  ascensionLevel: number;
  actIndex: number;
  inBlackMarket: boolean;
  cash: number;
  relics: string[];
  runDeck: RunDeckEntry[];
  totalCardsPlayed: number;
  pranksTriggeredTotal: number;
  bossesBankrupted: number;
  sealsImbuedTotal: number;
  cardsDestroyedThisRun: number;
  totalShopRerolls: number;
  peakNetWorth: number;
  discoveredThoughts?: string[];
  thoughtCabinetSlots?: unknown[];
  internalizedThoughts?: string[];
  lexicalCharges?: number;
  signsTwistedThisRun?: number;
  [extra: string]: unknown;
}

export function isValidRunRecord(value: unknown): value is MidRunRecord {
  return isPlainObject(value) && value.version === RUN_SAVE_VERSION && Array.isArray(value.runDeck)
    && value.runDeck.length >= MIN_RUN_DECK;
}

/** The record in the text, or null when it is unreadable or invalid. */
export function parseRunRecord(text: string | null | undefined): MidRunRecord | null {
  const value = parseJson(text);
  return isValidRunRecord(value) ? value : null;
}

export function savedAtOf(record: MidRunRecord): number {
  return typeof record.savedAt === 'number' && Number.isFinite(record.savedAt) ? record.savedAt : 0;
}
