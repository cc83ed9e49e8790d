// The act headlines: one rule bent for a whole act.

export interface Headline {
  id: string;
  icon: string;
  shortZh: string;
  shortEn: string;
  headlineZh: string;
  headlineEn: string;
  ruleZh: string;
  ruleEn: string;
}

export const HEADLINES: readonly Headline[] = [
  { id: 'banana_apocalypse', icon: '🍌', shortEn: 'Banana Chaos', shortZh: '香蕉大乱',
    headlineEn: 'TABLOID: Banana Peel Apocalypse!', headlineZh: '小报：香蕉皮末日！',
    ruleEn: 'All Pranks & Street Traps pay ×1.6 mischief bonus cash!', ruleZh: '所有恶作剧与街头陷阱支付 ×1.6 捣蛋奖金！' },
  { id: 'paparazzi_awards', icon: '📸', shortEn: 'Paparazzi Night', shortZh: '狗仔之夜',
    headlineEn: 'TABLOID: Paparazzi Awards Night!', headlineZh: '小报：狗仔颁奖之夜！',
    ruleEn: 'Reversed (🔄) plays yoink ×1.6 extra hush money & grant +1🛡️!', ruleZh: '逆位（🔄）出牌多抢 ×1.6 封口费并获得 +1🛡️！' },
  { id: 'viral_influencer_boom', icon: '🏠', shortEn: 'Viral Turf Boom', shortZh: '网红地盘热',
    headlineEn: 'TABLOID: Viral Influencer Turf Boom!', headlineZh: '小报：网红地盘大热潮！',
    ruleEn: '25% cash rebate on buys/upgrades & DOUBLE Adjacent Turf Chain bonuses!', ruleZh: '购地与升级返现 25%，相邻地盘连锁加成翻倍！' },
  { id: 'midnight_tarot_craze', icon: '🔮', shortEn: 'Tarot Craze', shortZh: '塔罗热',
    headlineEn: 'TABLOID: Midnight Tarot Craze!', headlineZh: '小报：午夜塔罗狂热！',
    ruleEn: 'All 22 Major Arcana pay ×1.5 bonus & +1 free Discard this Act!', ruleZh: '全部 22 张大阿卡纳支付 ×1.5 奖金，本幕弃牌 +1！' },
  { id: 'raccoon_demolition_fest', icon: '🦝', shortEn: 'Raccoon Fest', shortZh: '浣熊拆迁节',
    headlineEn: 'TABLOID: Raccoon Demolition Fest!', headlineZh: '小报：浣熊拆迁狂欢节！',
    ruleEn: 'Every 3rd card unleashes a Raccoon to bonk & steal $350×Act from Rival!', ruleZh: '每第 3 张牌放出浣熊，从对手处敲走 $350×幕数！' },
  { id: 'golden_confetti_night', icon: '✨', shortEn: 'Confetti Night', shortZh: '金色彩纸夜',
    headlineEn: 'TABLOID: Golden Confetti Cash Rain!', headlineZh: '小报：金色彩纸现金雨！',
    ruleEn: 'Passing Start & playing ✨2x Golden cards pay +50% extra cash!', ruleZh: '经过起点与打出 ✨2x 黄金牌额外 +50% 现金！' },
];

export function getHeadline(id: string | null | undefined): Headline | undefined {
  return HEADLINES.find((h) => h.id === id);
}

/** The requested headline when valid, else a uniformly random one other than the previous act's. */
export function pickHeadline(previousId: string | null, requestedId: string | null, random: () => number): Headline {
  // The draw is taken either way: a resumed act (which names its headline) then deals like the original.
  const draw = random();
  const requested = getHeadline(requestedId);
  if (requested) return requested;
  const pool = HEADLINES.filter((h) => h.id !== previousId);
  return pool[Math.min(pool.length - 1, Math.floor(draw * pool.length))]!;
}
