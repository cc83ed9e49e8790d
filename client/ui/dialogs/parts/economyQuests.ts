// One-time investment quests of this device: the first investment, the first co-venture and the first
// level-2 landmark each pay once, remember it in local storage and announce the milestone in the page
// (no season service exists, so nothing is posted anywhere).
import type { GameState } from '../../../core/state/GameState';
import type { ClientPlayer } from '../../../core/state/types';

export interface QuestGrant {
  id: 'quest_invest_1' | 'quest_coventure_2' | 'quest_unicorn_lv2';
  flag: string;
  cash: number;
  gems: number;
  energy: number;
  text: string;
  waterfall: number;
}

export const QUESTS: readonly QuestGrant[] = [
  { id: 'quest_invest_1', flag: 'velmora_quest_invest_1', cash: 400, gems: 5, energy: 0, text: '🎉 First Invest Quest! +$400 & +5💎', waterfall: 20 },
  { id: 'quest_coventure_2', flag: 'velmora_quest_coventure_2', cash: 700, gems: 8, energy: 0, text: '🤝 Co-Venture Quest! +$700 & +8💎', waterfall: 24 },
  { id: 'quest_unicorn_lv2', flag: 'velmora_quest_unicorn_lv2', cash: 1200, gems: 15, energy: 30, text: '🦄 Lv.2 Unicorn Quest! +$1,200 & +15💎', waterfall: 28 },
];

export interface QuestFacts {
  coInvestorCount: number;
  holdsShares: boolean;
  level: number;
  isUpgrade: boolean;
  poolHasShares: boolean;
}

function storage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

export function questDone(flag: string, store: Storage | null = storage()): boolean {
  try {
    return store?.getItem(flag) === '1';
  } catch {
    return false;
  }
}

/** The quests this confirmation earns (not yet granted on this device). */
export function earnedQuests(f: QuestFacts, store: Storage | null = storage()): QuestGrant[] {
  const out: QuestGrant[] = [];
  const [first, coventure, unicorn] = QUESTS as [QuestGrant, QuestGrant, QuestGrant];
  if (!questDone(first.flag, store)) out.push(first);
  if (f.coInvestorCount + (f.holdsShares ? 0 : 1) >= 2 && !questDone(coventure.flag, store)) out.push(coventure);
  if (f.level + (f.isUpgrade || f.poolHasShares ? 1 : 0) >= 2 && !questDone(unicorn.flag, store)) out.push(unicorn);
  return out;
}

/** Pays a quest to the player, stores its flag and announces it. */
export function grantQuest(state: GameState, player: ClientPlayer, q: QuestGrant, store: Storage | null = storage()): void {
  player.money += q.cash;
  player.gems = (player.gems ?? 0) + q.gems;
  if (q.energy > 0) player.energy = Math.min((player.maxEnergy ?? 100) + 50, (player.energy ?? 0) + q.energy);
  try {
    store?.setItem(q.flag, '1');
  } catch {
    // the quest may pay again on a device without storage
  }
  try {
    globalThis.dispatchEvent?.(new CustomEvent('velmora:milestone-claimed', { detail: { milestone: q.id, milestoneId: q.id } }));
  } catch {
    // no window
  }
  void state; // kept for callers: the milestone no longer goes to a season service
}
