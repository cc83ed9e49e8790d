// The acts of a campaign and the endless acts beyond them.

export interface ActBoss {
  nameEn: string;
  nameZh: string;
  titleEn: string;
  titleZh: string;
  trait: string;
  traitEn: string;
  cash: number;
  shields: number;
  modelId: number;
}

export interface ActDefinition {
  actNumber: number;
  topologyId: string;
  cityNameEn: string;
  cityNameZh: string;
  shapeEn: string;
  shapeZh: string;
  turns: number;
  quota: number;
  clearBonus: number;
  bossKoBonus: number;
  boss: ActBoss;
  preOwnedLandmarks: number;
  /** Level of the boss's landmarks; null: min(3, act number). */
  landmarkLevel: number | null;
  isEndless: boolean;
}

type Row = [string, string, string, string, string, number, number, number, number,
  string, string, string, string, string, string, number, number, number, number, number | null];

// board, city en/zh, shape en/zh, turns, quota, clear bonus, KO bonus, boss en/zh, title en/zh, trait,
// trait text, boss cash, shields, model, pre-owned landmarks, their level
const ROWS: Row[] = [
  ['lower-manhattan', 'Wall St. Loop', '华尔街环线', 'Loop', '环线', 12, 3000, 350, 600,
    '💼 Rookie Mogul · Chad', '💼 菜鸟大亨 · 查德', 'Trust-Fund Rookie', '信托基金新手', 'steady',
    'Grabs street tips & prime turf every 3 turns', 1800, 1, 1, 0, null],
  ['midtown-manhattan', 'Times Sq. Cross', '时代广场十字', 'Cross', '十字', 14, 8500, 700, 1100,
    '📸 Tabloid King · Rex', '📸 八卦之王 · 雷克斯', 'Manhattan Gossip King', '曼哈顿八卦之王', 'paparazzi',
    'Owns 1 landmark & triggers paparazzi ambushes every 3 turns', 3600, 2, 2, 1, null],
  ['upper-manhattan', 'Central Park Ring', '中央公园环', 'Ring', '环形', 15, 22000, 1600, 2500,
    '👑 Park Ave · Victoria', '👑 公园大道 · 维多利亚', 'Upper East Landlord Queen', '上东区房东女王', 'landlord',
    'Boss landmarks appreciate +12% every 2 turns', 6800, 3, 3, 2, null],
  ['harlem', 'Harlem Trefoil', '哈莱姆三叶', 'Trefoil', '三叶', 15, 50000, 3200, 5000,
    '🍌 Prank Shark · Slick', '🍌 恶作剧鲨鱼 · 斯利克', 'Harlem Street Trickster', '哈莱姆街头骗术师', 'trapper',
    'Plants a street banana trap ahead of you every 3 turns', 12000, 2, 1, 2, 2],
  ['tokyo-shinjuku', 'Shinjuku Steps', '新宿阶梯', 'Steps', '阶梯', 16, 115000, 6800, 10000,
    '🤖 Cash Printer · Kenji', '🤖 印钞机 · 健二', 'Tokyo Arcade Cash Baron', '东京街机现金男爵', 'quant',
    'Fires up a shameless +8% cash printer every 2 turns', 22000, 3, 2, 3, 2],
  ['paris-royale', 'Champs-Élysées', '香榭丽舍', 'Avenue', '大道', 16, 260000, 15000, 22000,
    '💎 VIP Diva · Celine', '💎 贵宾天后 · 席琳', 'Parisian Bling Empress', '巴黎珠光女皇', 'luxury',
    'Owns 3 Lv.3 luxury landmarks & throws VIP buff parties', 42000, 4, 3, 3, 3],
  ['london-westminster', 'Westminster Ring', '威斯敏斯特环', 'Ring', '环形', 17, 600000, 32000, 48000,
    '🎩 Posh Earl · Arthur', '🎩 傲慢伯爵 · 亚瑟', 'London Rent-Collector Earl', '伦敦收租伯爵', 'taxman',
    'Collects a 5% ridiculous "Royal Fee" every 3 turns (blocked by 🛡️)', 75000, 4, 0, 4, 3],
  ['dubai-marina', 'Dubai Golden Bay', '迪拜黄金湾', 'Bay', '海湾', 18, 1500000, 100000, 150000,
    '👁️ Golden Don · Midas', '👁️ 黄金教父 · 迈达斯', 'Dubai Golden Bay Boss', '迪拜黄金湾老大', 'godfather',
    'Expands all turf +15% & stacks +1🛡️ every 3 turns', 150000, 5, 3, 4, 4],
];

export const ACTS: readonly ActDefinition[] = ROWS.map((r, i) => ({
  actNumber: i + 1,
  topologyId: r[0], cityNameEn: r[1], cityNameZh: r[2], shapeEn: r[3], shapeZh: r[4],
  turns: r[5], quota: r[6], clearBonus: r[7], bossKoBonus: r[8],
  boss: {
    nameEn: r[9], nameZh: r[10], titleEn: r[11], titleZh: r[12], trait: r[13], traitEn: r[14],
    cash: r[15], shields: r[16], modelId: r[17],
  },
  preOwnedLandmarks: r[18], landmarkLevel: r[19], isEndless: false,
}));

export const BOSS_ID = 'b1';
const ENDLESS_PREFIX_EN = '∞ Endless · ';
const ENDLESS_PREFIX_ZH = '∞ 无尽 · ';

/** Act at a 0-based index; indices from 8 on are endless acts scaled from the table. */
export function getActDefinition(index: number): ActDefinition {
  const i = Math.max(0, Math.floor(index));
  if (i < ACTS.length) return ACTS[i]!;
  const n = i - (ACTS.length - 1);
  const base = ACTS[(n - 1) % ACTS.length]!;
  const k = 3.1 + Math.min(1.4, 0.18 * (n - 1));
  const clear = Math.min(1e12, Math.round(25000 * 1.9 ** n));
  return {
    ...base,
    actNumber: i + 1,
    isEndless: true,
    cityNameEn: ENDLESS_PREFIX_EN + base.cityNameEn,
    cityNameZh: ENDLESS_PREFIX_ZH + base.cityNameZh,
    shapeEn: ENDLESS_PREFIX_EN + base.shapeEn,
    shapeZh: ENDLESS_PREFIX_ZH + base.shapeZh,
    turns: 14,
    quota: Math.min(1e15, Math.round(1500000 * k ** n)),
    clearBonus: clear,
    bossKoBonus: Math.round(1.6 * clear),
    boss: {
      ...base.boss,
      cash: Math.min(1e14, Math.round(180000 * 2.4 ** n)),
      shields: Math.min(6, Math.max(3, base.boss.shields + 1)),
    },
    preOwnedLandmarks: Math.min(4, Math.max(2, base.preOwnedLandmarks)),
    landmarkLevel: Math.min(5, Math.max(4, base.landmarkLevel ?? 4)),
  };
}
