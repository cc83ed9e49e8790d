// One-time investment quests of this device: the first investment, the first co-venture and the first
// level-2 landmark each pay once. Which quests a confirmation earns and what each pays is decided here;
// whether a quest was already claimed on this device is asked of the supplied claim book (the platform's
// guarded storage on the page), so the rule stays free of storage and clocks.
import type { ClientPlayer } from '../state/types';

export type QuestId = 'quest_invest_1' | 'quest_coventure_2' | 'quest_unicorn_lv2';

export interface QuestGrant {
  id: QuestId;
  /** The device flag that marks the quest as claimed. */
  flag: string;
  cash: number;
  gems: number;
  energy: number;
  text: string;
  /** Size of the coin shower that announces it. */
  waterfall: number;
}

export const QUESTS: readonly QuestGrant[] = [
  { id: 'quest_invest_1', flag: 'velmora_quest_invest_1', cash: 400, gems: 5, energy: 0, text: '🎉 First Invest Quest! +$400 & +5💎', waterfall: 20 },
  { id: 'quest_coventure_2', flag: 'velmora_quest_coventure_2', cash: 700, gems: 8, energy: 0, text: '🤝 Co-Venture Quest! +$700 & +8💎', waterfall: 24 },
  { id: 'quest_unicorn_lv2', flag: 'velmora_quest_unicorn_lv2', cash: 1200, gems: 15, energy: 30, text: '🦄 Lv.2 Unicorn Quest! +$1,200 & +15💎', waterfall: 28 },
];

/** What the confirmed choice does to the space: read from the dialog's prompt. */
export interface QuestFacts {
  coInvestorCount: number;
  holdsShares: boolean;
  level: number;
  isUpgrade: boolean;
  poolHasShares: boolean;
}

/** Where a device remembers its claimed quests. */
export interface QuestClaims {
  isClaimed(flag: string): boolean;
  /** Records the claim; false when it could not be stored (the quest may pay again). */
  markClaimed(flag: string): boolean;
}

/** The quests this confirmation earns that this device has not claimed yet. */
export function earnedQuests(f: QuestFacts, claims: QuestClaims): QuestGrant[] {
  const [first, coventure, unicorn] = QUESTS as [QuestGrant, QuestGrant, QuestGrant];
  const earned: QuestGrant[] = [first];
  // The confirming player joins the co-investors unless already one of them.
  if (f.coInvestorCount + (f.holdsShares ? 0 : 1) >= 2) earned.push(coventure);
  // An upgrade, or a stake in a pool that already has shares, lifts the landmark one level.
  if (f.level + (f.isUpgrade || f.poolHasShares ? 1 : 0) >= 2) earned.push(unicorn);
  return earned.filter((q) => !claims.isClaimed(q.flag));
}

/** Quest energy may overfill the bar by up to 50. */
export function questEnergy(player: Pick<ClientPlayer, 'energy' | 'maxEnergy'>, gain: number): number {
  return Math.min((player.maxEnergy ?? 100) + 50, (player.energy ?? 0) + gain);
}

/** Pays a quest to the player and records the claim. */
export function payQuest(player: ClientPlayer, q: QuestGrant, claims: QuestClaims): void {
  player.money += q.cash;
  player.gems = (player.gems ?? 0) + q.gems;
  if (q.energy > 0) player.energy = questEnergy(player, q.energy);
  claims.markClaimed(q.flag);
}

/** Earns and pays every quest the confirmation completes; returns them for the announcement. */
export function claimQuests(player: ClientPlayer, f: QuestFacts, claims: QuestClaims): QuestGrant[] {
  const earned = earnedQuests(f, claims);
  for (const q of earned) payQuest(player, q, claims);
  return earned;
}
