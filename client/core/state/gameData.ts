// Record shapes of the game data document shared by the client and the engine.

export type TargetClass = 'Self' | 'RandomOpponent' | 'RichestOpponent' | string;

export type CardAction =
  | { type: 'Walk'; value: number }
  | { type: 'WalkRandom'; min: number; max: number }
  | { type: 'Jump'; value: number }
  | { type: 'JumpRandom'; min: number; max: number }
  | { type: 'Backwards'; value: number }
  | { type: 'GrantMoney'; value: number }
  | { type: 'CollectAllRents' }
  | { type: 'UpgradeAllOwned' }
  | { type: 'ApplyModifier'; target: string }
  | { type: 'Teleport'; target?: string | null }
  | { type: 'TeleportToUnowned' }
  | { type: 'FlyToJail' }
  | { type: 'FlyToStart' }
  | { type: 'Chance'; probability: number; on_success: CardAction[]; on_failure: CardAction[] }
  | { type: 'Condition'; condition: string; on_true: CardAction[]; on_false: CardAction[] }
  | { type: 'SwapPosition' }
  | { type: 'TargetSelect'; targetType: string; effectOnTarget: CardAction }
  | { type: 'TriggerEvent'; event_type: string }
  | { type: 'StealMoney'; percentage: number; target: TargetClass }
  | { type: 'SwapWealth'; target: TargetClass }
  | { type: 'JailTarget'; target: TargetClass }
  | { type: 'GrantShield'; target: TargetClass }
  | { type: 'DropTrap' };

export type CardActionType = CardAction['type'];

export interface CardModeConfig {
  desc_zh?: string | null;
  desc_en?: string | null;
  /** Aliases accepted on input. */
  descZh?: string | null;
  descEn?: string | null;
  effects: CardAction[];
}

export interface CardConfig {
  id: string;
  name: string;
  name_zh?: string | null;
  name_en?: string | null;
  rankedMode: CardModeConfig;
  maxLevel?: number | null;
  casualMode?: CardModeConfig | null;
}

export interface PlayerDefaultsConfig {
  startingMoney: number;
  startingGems: number;
  startingEnergy: number;
  energyBuyCostGems?: number;
  energyBuyAmount?: number;
  redrawHandCostGems?: number;
}

export interface EconomyConfig {
  upgradeCostMultiplier: number;
  rentEscalationMultiplier: number;
  taxAmount?: number;
  baseUpgradeCost?: number;
  landmarkInvestmentIncrement?: number;
  casualWealthTaxRate?: number;
}

export interface LootTablesConfig {
  heistVaultPercentages: number[];
}

export interface GameRulesConfig {
  maxPropertyLevel: number;
  landmarkLevel: number;
  goRewardAmount: number;
  wheelWinProbability: number;
  wheelWinAmount: number;
  wheelLoseAmount: number;
  chestEventProbability: number;
  giantLandmarkBaseInvestment: number;
  romanticLandmarkPayoutRatio: number;
}

export interface GameDataResource {
  playerDefaults: PlayerDefaultsConfig;
  economy: EconomyConfig;
  lootTables: LootTablesConfig;
  rules: GameRulesConfig;
  cards: CardConfig[];
}
