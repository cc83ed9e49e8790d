// Player-visible texts of the run backbone, in Chinese, English, Russian and Spanish.
import type { GameFlowDelegates } from '../state/collaborators';

type Pick = NonNullable<GameFlowDelegates['pickText']>;
const english: Pick = (_zh, en) => en;

/**
 * Run sums: "$" with thousands separators below a million, then M and B with two decimals below 10 and one
 * above, then exponent notation. Anything that is not a finite number counts as 0.
 */
export function formatRunMoney(n: number): string {
  const raw = Number(n);
  const v = Math.round(Number.isFinite(raw) ? raw : 0);
  const sign = v < 0 ? '-' : '';
  const r = Math.abs(v);
  const scaled = (unit: number, suffix: string) => {
    const x = r / unit;
    return `${x < 10 ? x.toFixed(2) : x.toFixed(1)}${suffix}`;
  };
  let body: string;
  // Grouped by hand: the locale formatter cost a few percent of a simulated run (money is formatted for
  // every log line and banner).
  if (r < 1e6) body = String(r).replace(/\B(?=(\d{3})+(?!\d))/g, ',');
  else if (r < 1e9) body = scaled(1e6, 'M');
  else if (r < 1e12) body = scaled(1e9, 'B');
  else body = r.toExponential(2).replace('e+', 'e');
  return `${sign}$${body}`;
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
    resumeRestarted: () => pickText('⚠️ 本幕的操作记录已损坏：本幕从头开始，其余进度均已保留。',
      '⚠️ This act\'s record of moves was damaged: the act starts again from its beginning. Nothing else was lost.',
      '⚠️ Запись ходов этого акта повреждена: акт начинается заново. Всё остальное сохранено.',
      '⚠️ El registro de jugadas de este acto estaba dañado: el acto empieza de nuevo. No se ha perdido nada más.'),
    discarded: (n: number) => pickText(`♻️ 弃掉 ${n} 张！`, `♻️ Discarded ${n}!`, `♻️ Сброшено: ${n}!`, `♻️ ¡Descartadas ${n}!`),
  };
}
