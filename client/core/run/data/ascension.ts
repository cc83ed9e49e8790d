// Ascension tiers: each level makes the run harder.

export interface AscensionTier {
  level: number;
  labelEn: string;
  labelZh: string;
  ruleEn: string;
  ruleZh: string;
  quotaMult: number;
  bossCashMult: number;
  extraBossLandmarks: number;
  extraBossShields: number;
  shopPriceMult: number;
  turnPenalty: number;
  startCashDelta: number;
}

type Row = [string, string, string, string, number, number, number, number, number, number, number];

const ROWS: Row[] = [
  ['A0 · Standard Party', 'A0 · 标准派对', 'Classic balanced Steam party experience', '经典平衡的派对体验', 1, 1, 0, 0, 1, 0, 0],
  ['A1 · Deep Pockets', 'A1 · 财大气粗', 'Rivals start with +25% cash', '对手开局现金 +25%', 1, 1.25, 0, 0, 1, 0, 0],
  ['A2 · Strict Quota', 'A2 · 严苛指标', 'Act Net Worth Quotas +15%', '每幕净资产指标 +15%', 1.15, 1.25, 0, 0, 1, 0, 0],
  ['A3 · Turf Bully', 'A3 · 地盘恶霸', 'Main Boss starts owning +1 extra landmark', '首领开局多拥有 1 座地标', 1.15, 1.25, 1, 0, 1, 0, 0],
  ['A4 · Price Gouging', 'A4 · 哄抬物价', 'Prank Bazaar prices +15%', '恶作剧集市价格 +15%', 1.15, 1.25, 1, 0, 1.15, 0, 0],
  ['A5 · Tight Deadline', 'A5 · 期限紧迫', '-1 turn per Act', '每幕回合 -1', 1.15, 1.25, 1, 0, 1.15, 1, 0],
  ['A6 · Penny Pincher', 'A6 · 一毛不拔', 'Starting cash -$300', '初始现金 -$300', 1.2, 1.35, 1, 0, 1.15, 1, -300],
  ['A7 · Iron PR', 'A7 · 铁血公关', 'Main Boss starts with +1 extra 🛡️', '首领开局多 1 个 🛡️', 1.25, 1.4, 1, 1, 1.2, 1, -300],
  ['A8 · Chaos Inferno', 'A8 · 混沌炼狱', 'Quota +35% · Rival Cash +50% · Ultimate Test!', '指标 +35% · 对手现金 +50% · 终极考验！',
    1.35, 1.5, 1, 1, 1.2, 1, -300],
];

export const ASCENSION_TIERS: readonly AscensionTier[] = ROWS.map((r, level) => ({
  level, labelEn: r[0], labelZh: r[1], ruleEn: r[2], ruleZh: r[3], quotaMult: r[4], bossCashMult: r[5],
  extraBossLandmarks: r[6], extraBossShields: r[7], shopPriceMult: r[8], turnPenalty: r[9], startCashDelta: r[10],
}));

export const MAX_ASCENSION = ASCENSION_TIERS.length - 1;

export function clampAscension(level: unknown): number {
  const n = Math.floor(Number(level));
  return Number.isFinite(n) ? Math.min(MAX_ASCENSION, Math.max(0, n)) : 0;
}

export function getAscensionTier(level: unknown): AscensionTier {
  return ASCENSION_TIERS[clampAscension(level)]!;
}
