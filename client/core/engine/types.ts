// Records that cross the boundary to the rules engine, as the client reads and writes them.
import type { Space } from '../board/types';
import type { PendingAction } from '../state/types';

export interface WireCard {
  id: string;
  cardId: string;
  maxSteps?: number;
}

export interface WireModifier {
  type: string;
  durationTurns: number;
  value: number;
  sourcePlayerId?: string | null;
}

/** A player record as the engine returns it; optional fields may come back null. */
export interface WirePlayer {
  id: string;
  name?: string;
  isGhost?: boolean | null;
  isBankrupt?: boolean | null;
  fatigueLevel?: number | null;
  money?: number;
  gems?: number;
  energy?: number;
  maxEnergy?: number;
  stars?: number;
  shields?: number;
  netWorth?: number;
  currentRealmId?: number;
  realmBuildings?: number[];
  piggyBank?: { currentGems: number; maxGems: number; level: number } | null;
  seasonPass?: { xp: number; isPremium: boolean; claimedFree: number[]; claimedPremium: number[] } | null;
  position?: string;
  previousPosition?: string | null;
  treeNodes?: number[];
  inJail?: boolean | null;
  jailTurns?: number | null;
  relics?: string[];
  modifiers?: WireModifier[];
  abyssKeys?: number | null;
  hand?: Array<Partial<WireCard> & { card_id?: string }>;
  pendingAction?: PendingAction | null;
  unsettledSpaceId?: string | null;
  [key: string]: unknown;
}

export type GameEvent =
  | { type: 'moneyChanged'; playerId?: string; amount: number }
  | { type: 'gemsChanged'; playerId?: string; amount: number }
  | { type: 'energyChanged'; playerId?: string; amount: number }
  | { type: 'positionChanged'; playerId?: string; nodeId: string }
  | { type: 'spaceMutated'; space: Space }
  | { type: 'modifiersChanged'; playerId?: string; modifiers: WireModifier[] }
  | { type: 'propertyUpgraded'; spaceId: string; newLevel: number }
  | { type: 'jailed'; playerId?: string }
  | { type: 'freed'; playerId?: string }
  | { type: 'handMutated'; playerId?: string; cards: string[] }
  | { type: 'playerTurnSkipped'; playerId?: string }
  | { type: 'engineError'; message: string };

export interface CommandResult {
  players?: WirePlayer[];
  path?: string[];
  mutatedSpaces?: Space[] | null;
  pendingAction?: PendingAction | null;
  events?: GameEvent[];
  frenzyTurnsLeft?: number | null;
  authoritativeState?: unknown;
  [key: string]: unknown;
}

export type InvestmentAction = 'invest' | 'redeem' | 'shortAttack' | 'hostileTakeover' | 'skip';

/** Externally tagged command: the bare name for unit commands, else one key naming the variant. */
export type GameCommand =
  | 'EndTurn'
  /** The end-of-turn countdown (jail term, modifiers) without the engine's hand refill. */
  | 'EndTurnCountdown'
  | 'BuyEnergy'
  | 'RedrawHand'
  | { PlayCard: { card_id: string; multiplier?: number } }
  | { PlayReversedCard: { card_id: string; multiplier?: number } }
  | { PlayNudgedCard: { card_id: string; multiplier?: number; is_reversed?: boolean; step_delta?: number } }
  | { PlayMovementCard: { max_steps: number; is_random: boolean; multiplier: number; is_backwards: boolean; jump_only: boolean } }
  | { BuyProperty: { space_id: string } }
  | { UpgradeProperty: { space_id: string } }
  | { PayRent: { space_id: string } }
  | { PlayPlinko: { drop_cost: number; payout: number } }
  | { ResolvePath: { next_node_id: string; remaining_steps: number; multiplier: number; is_backwards: boolean } }
  | { MovePlayer: { steps: number; multiplier: number; force_auto_pick: boolean; is_backwards: boolean; jump_only: boolean } }
  | { ResolveSpace: { space_id: string; multiplier: number; ignore_rent: boolean } }
  | { EndTurn: null }
  | { ResolveBuyProperty: { space_id: string; accept: boolean } }
  | { ResolveUpgradeProperty: { space_id: string; accept: boolean } }
  | { ResolveLandmarkDispute: { space_id: string; accept: boolean } }
  | { ResolvePayToll: { space_id?: string | null; amount: number } }
  | { ResolveTarget: { card_id: string; target_id: string; multiplier?: number } }
  | { ResolveEvent: { card_id: string; event_type: string; outcome: number } }
  | { ResolveSpaceEvent: { space_id: string } }
  | { ResolveInvestment: { space_id: string; action: InvestmentAction } };

/** The engine object of the WebAssembly module. */
/** One movement of money a quoted command makes; a null side is the bank. */
export interface QuotePayment {
  payer: string | null;
  payee: string | null;
  amount: number;
  /** The rule: card, start_bonus, landing, yield, wealth_tax, tax, toll, visit_fee, invest, redeem, takeover, short_attack, event, … */
  reason: string;
  spaceId: string | null;
}

/** The player's stake in the space a quoted command concerns, after it. */
export interface QuoteHolding {
  spaceId: string;
  shares: number;
  totalShares: number;
  pool: number;
  value: number;
  level: number;
  /** What a visitor without a stake would pay now. */
  visitFee: number;
  /** The player's cut of that fee. */
  earningPerVisit: number;
}

/** One way a quoted command can go: the command and the landing the client sends after it. */
export interface QuoteOutcome {
  path: string[];
  stop: string;
  payments: QuotePayment[];
  money: { playerId: string; amount: number }[];
  dialog: PendingAction | null;
  holding: QuoteHolding | null;
  shieldsUsed: number;
  spaces: Space[];
}

/** The engine's answer to `quote_command`. */
export interface EngineQuote {
  command: string;
  /** The failure text when the engine would refuse the command. */
  refused: string | null;
  /** The outcome hangs on a draw: `reachable` and the money range hold, not one outcome. */
  random: boolean;
  /** Every outcome was walked (false: a sample, e.g. an event's figures). */
  complete: boolean;
  reachable: string[];
  moneyMin: number;
  moneyMax: number;
  outcomes: QuoteOutcome[];
}

export interface EngineLike {
  set_board(spaces: unknown[]): void;
  set_game_data(data: unknown): void;
  get_game_data(): unknown;
  set_game_mode?(mode: string): void;
  set_seed?(seed: bigint): void;
  /** The bots' noise from this seed instead of the operating system (every run seeds it per act and decision). */
  set_bot_noise_seed?(seed: bigint): void;
  send_command(players: unknown[], playerId: string, command: unknown): unknown;
  /** What a command would do, on a copy of the table; the table and the seeded stream stay as they were. */
  quote_command?(players: unknown[], playerId: string, command: unknown): unknown;
  compute_bot_turn(players: unknown[], playerId: string, persona: string): unknown;
  compute_bot_pending_action(players: unknown[], playerId: string, pendingAction: unknown, persona: string): unknown;
  free(): void;
}

/** The loaded engine module. */
export interface EngineModule {
  default(): Promise<unknown>;
  init_core(): void;
  process_dice_roll(player: unknown, dice: number): unknown;
  Engine: new () => EngineLike;
}
