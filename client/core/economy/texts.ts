// Player-visible texts of the client economy, in Chinese, English, Russian and Spanish.
import type { GameFlowDelegates } from '../state/collaborators';

type Pick = NonNullable<GameFlowDelegates['pickText']>;
const english: Pick = (_zh, en) => en;

export function economyTexts(pickText: Pick = english) {
  return {
    starMilestone: (stars: number) => pickText(
      `🎁 帝国里程碑（${stars}⭐）：获得 1 个华尔街贴纸包、+1 钟楼钥匙和 +2 金库钥匙！`,
      `🎁 Empire Milestone (${stars}⭐): Earned 1 Wall St. Sticker Pack, +1 Bell Tower Key & +2 Vault Keys!`,
      `🎁 Веха империи (${stars}⭐): 1 набор наклеек Уолл-стрит, +1 ключ колокольни и +2 ключа хранилища!`,
      `🎁 ¡Hito del imperio (${stars}⭐): 1 sobre de pegatinas de Wall St., +1 llave del campanario y +2 llaves de la bóveda!`),
    upgradedMessage: (name: string, space: string, level: number) => pickText(
      `${name} 将 ${space} 升级到 Lv.${level}！`,
      `${name} upgraded ${space} to Lv.${level}!`,
      `${name} улучшил ${space} до ур. ${level}!`,
      `¡${name} mejoró ${space} a Nv.${level}!`),
  };
}
