// Plain records of the client's table: players, cards, modifiers, logs and visual events.
import type { CardAction } from './gameData';

export type GamePhase = 'IDLE' | 'ANIMATING' | 'WAITING_FOR_INPUT';

/** A timed effect on a player or a space; snake-case spellings come from older records. */
export interface Modifier {
  id?: string;
  type?: string;
  modifier_type?: string;
  durationTurns?: number;
  duration_turns?: number;
  value?: number;
  sourcePlayerId?: string | null;
}

export interface CardModeText {
  desc_zh: string;
  desc_en: string;
  effects: CardAction[];
}

/** One card in a player's hand, deck or discard pile. */
export interface CardInstance {
  id: string;
  cardId: string;
  name: string;
  name_zh: string;
  name_en: string;
  rankedMode: CardModeText;
  casualMode?: CardModeText;
  maxSteps?: number;
  prankAffix?: unknown;
  goldenSeal?: unknown;
}

export interface PiggyBank {
  currentGems: number;
  maxGems: number;
  level: number;
}

export interface SeasonPass {
  xp: number;
  isPremium: boolean;
  claimedFree: number[];
  claimedPremium: number[];
}

/** One seat at the table. */
export interface ClientPlayer {
  id: string;
  name: string;
  isBot: boolean;
  modelId: number;
  money: number;
  gems: number;
  energy: number;
  maxEnergy: number;
  stars: number;
  shields: number;
  position: string;
  visualPosition?: string;
  previousPosition?: string | null;
  inJail: boolean;
  jailTurns: number;
  isBankrupt: boolean;
  hand: CardInstance[];
  deck: CardInstance[];
  discardPile: CardInstance[];
  modifiers: Modifier[];
  cityProgress: Record<string, number>;
  properties: string[];
  netWorth: number;
  currentRealmId: number;
  realmBuildings: number[];
  relics: string[];
  treeNodes?: number[];
  piggyBank?: PiggyBank | null;
  seasonPass?: SeasonPass | null;
  unsettledSpaceId?: string | null;
  stickers?: unknown[];
  claimedSets?: unknown[];
  starDust?: number;
  abyssKeys?: number;
  digStardust?: number;
  reaperKeys?: number;
  lastDailyDrawTime?: number | null;
  activeDailyBuff?: unknown;
  pets?: unknown[];
  activePet?: unknown;
  fatigueLevel?: number;
  isGhost?: boolean;
}

/** A decision a player owes; the engine's fields plus the client's bookkeeping. */
export interface PendingAction {
  type: string;
  playerId?: string;
  _seqId?: number;
  _botHandling?: boolean;
  _resolving?: boolean;
  spaceId?: string;
  space?: unknown;
  amount?: number;
  cardId?: string;
  targetType?: string;
  effectOnTarget?: CardAction | null;
  eventType?: string;
  availablePaths?: string[][];
  isBackwards?: boolean;
  multiplier?: number;
  investAmount?: number;
  redeemAmount?: number;
  playerShares?: number;
  totalShares?: number;
  coInvestorCount?: number;
  continuationActions?: CardAction[];
  [key: string]: unknown;
}

export interface LogEntry {
  key: string;
  params: Record<string, unknown>;
}

export interface VisualEvent {
  id: string;
  type: string;
  payload: unknown;
  timestamp: number;
}
