// Landmark upgrades bought from the board, and the star milestones they lead to.
import type { Space } from '../board/types';
import { syncBoardToEngine } from '../engine';
import { recomputeProperties } from '../engine/merge';
import type { GameHooks } from '../hooks/GameHooks';
import type { GameState } from '../state/GameState';
import type { ClientPlayer } from '../state/types';
import { discountedBoardUpgradeCost, getActiveDailyBuff } from './dailyBuff';
import { holdsSpace, stakeEntries } from './stakes';
import { economyTexts } from './texts';

export const MAX_LANDMARK_LEVEL = 5;
const DEFAULT_PRICE = 200;
const UNHELD_BASE_COST = 1000;

export interface LandmarkQuote {
  held: boolean;
  level: number;
  cost: number;
  progressKey: string;
}

export function progressKey(topologyId: string, spaceId: string): string {
  return `${topologyId}_${spaceId}`;
}

/** Current level and cost of the next step, or null when the space is at the top already. */
export function quoteLandmarkUpgrade(player: ClientPlayer, space: Space | undefined, topologyId: string,
  spaceId: string, now: number = Date.now()): LandmarkQuote | null {
  const key = progressKey(topologyId, spaceId);
  const held = !!space && holdsSpace(space, player.id);
  const level = held ? Math.max(1, space!.level || 0) : (player.cityProgress?.[key] ?? 0);
  if (level >= MAX_LANDMARK_LEVEL) return null;
  const base = held ? Math.floor((space!.price || DEFAULT_PRICE) * 0.5 * level) : UNHELD_BASE_COST * 2 ** level;
  return { held, level, cost: discountedBoardUpgradeCost(getActiveDailyBuff(player, now), base), progressKey: key };
}

/** The payment goes into the pool; the space becomes a co-investment led by the upgrader's stake. */
function absorbPayment(space: Space, playerId: string, cost: number): void {
  const shares: Record<string, number> = Object.fromEntries(stakeEntries(space));
  const sum = Object.values(shares).reduce((a, n) => a + n, 0);
  const pool = space.investmentPool ?? 0;
  if (sum === 0 && !pool) {
    const seed = (space.price || DEFAULT_PRICE) + cost;
    space.investmentPool = seed;
    shares[playerId] = seed;
  } else {
    const r = Math.max(1, pool > 0 ? pool : sum);
    // Shares are issued as the engine issues them for an investment: rounded down, at least one.
    const grow = Math.max(1, Math.floor((cost * Math.max(1, sum > 0 ? sum : r)) / r));
    shares[playerId] = (shares[playerId] ?? 0) + grow;
    space.investmentPool = r + cost;
  }
  space.investorShares = shares;
  space.ownerId = null;
}

/** Logs the empire milestone when the human's stars reach a multiple of three. */
export function checkStarMilestone(state: GameState, player: ClientPlayer): void {
  if (player.isBot || player.stars <= 0 || player.stars % 3 !== 0) return;
  state.addLog('log_system', { msg: economyTexts(state.hooks.view.text).starMilestone(player.stars) });
}

/** Hooks given directly (tests); by default the table's hook surface answers `playCoinSound` and `now`. */
export type LandmarkUpgradeHooks = Pick<GameHooks, 'playCoinSound' | 'now'>;

/** Upgrades a landmark from the board; false when refused (unknown player, top level, not enough money). */
export function upgradeLandmark(state: GameState, playerId: string, topologyId: string, spaceId: string,
  _fromRemote = false, hooks: LandmarkUpgradeHooks = state.hooks.view): boolean {
  const player = state.getPlayer(playerId);
  if (!player) return false;
  player.cityProgress ??= {};
  const space = state.getSpace(spaceId);
  const quote = quoteLandmarkUpgrade(player, space, topologyId, spaceId, hooks.now?.() ?? Date.now());
  if (!quote || player.money < quote.cost) return false;

  player.money -= quote.cost;
  const newLevel = quote.level + 1;
  player.cityProgress[quote.progressKey] = newLevel;
  if (quote.held && space) {
    space.level = newLevel;
    if (newLevel >= MAX_LANDMARK_LEVEL) space.isGiantLandmark = true;
    absorbPayment(space, player.id, quote.cost);
    recomputeProperties(state);
    syncBoardToEngine(state);
  }

  player.stars = (player.stars || 0) + 1;
  if (!player.isBot) {
    hooks.playCoinSound?.();
    checkStarMilestone(state, player);
  }
  const spaceName = space ? (state.hooks.view.localizeSpaceName?.(space.name) ?? space.name) : spaceId;
  state.addLog('log_upgraded_property', { player: player.name, space: spaceName, level: newLevel });
  state.actionQueue.push({
    type: 'SYSTEM_MSG', playerId,
    description: economyTexts(state.hooks.view.text).upgradedMessage(player.name, spaceName, newLevel),
  });
  state.sync();
  return true;
}

/** Makes `gameState.upgradeLandmark` buy upgrades through this module (fills the delegate slot only). */
export function installLandmarkUpgrades(state: GameState): void {
  state.delegates.upgradeLandmark = (s, playerId, topologyId, spaceId, fromRemote) =>
    upgradeLandmark(s, playerId, topologyId, spaceId, fromRemote);
}
