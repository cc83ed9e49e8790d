// Player-visible texts of the run backbone, in Chinese, English, Russian and Spanish.
import type { GameFlowDelegates } from '../state/collaborators';

type Pick = NonNullable<GameFlowDelegates['pickText']>;
const english: Pick = (_zh, en) => en;

/** Run sums: a dollar sign and thousands separators. */
export function formatRunMoney(n: number): string {
  const v = Math.round(Number(n) || 0);
  return `${v < 0 ? '-' : ''}$${Math.abs(v).toLocaleString('en-US')}`;
}

export function runTexts(pickText: Pick = english) {
  return {
    defaultHumanName: () => pickText('大亨', 'Tycoon', 'Магнат', 'Magnate'),
    actBegins: (n: number, total: number, cityZh: string, cityEn: string, quota: string, bossZh: string, bossEn: string) =>
      pickText(`🃏 第 ${n}/${total} 幕 [${cityZh}] 开始！目标：${quota} 对阵 ${bossZh}`,
        `🃏 Act ${n}/${total} [${cityEn}] Begins! Target: ${quota} vs ${bossEn}`,
        `🃏 Акт ${n}/${total} [${cityEn}] начинается! Цель: ${quota} против ${bossEn}`,
        `🃏 ¡Comienza el acto ${n}/${total} [${cityEn}]! Objetivo: ${quota} contra ${bossEn}`),
    endlessActBegins: (n: number, cityZh: string, cityEn: string, quota: string, bossZh: string, bossEn: string) =>
      pickText(`♾️ 无尽第 ${n} 幕 [${cityZh}] 开始！目标：${quota} 对阵 ${bossZh}`,
        `♾️ Endless Act ${n} [${cityEn}] Begins! Target: ${quota} vs ${bossEn}`,
        `♾️ Бесконечный акт ${n} [${cityEn}] начинается! Цель: ${quota} против ${bossEn}`,
        `♾️ ¡Comienza el acto infinito ${n} [${cityEn}]! Objetivo: ${quota} contra ${bossEn}`),
    deckReshuffled: () => pickText('♻️ 牌库已重洗！', '♻️ Deck Reshuffled!', '♻️ Колода перемешана!', '♻️ ¡Mazo barajado!'),
    discarded: (n: number) => pickText(`♻️ 弃掉 ${n} 张！`, `♻️ Discarded ${n}!`, `♻️ Сброшено: ${n}!`, `♻️ ¡Descartadas ${n}!`),
  };
}
