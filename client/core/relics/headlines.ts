// The act headlines, one row each: one rule bent for a whole act.
import type { RelicContext } from './types';

export interface Headline {
  id: string;
  icon: string;
  shortZh: string;
  shortEn: string;
  headlineZh: string;
  headlineEn: string;
  ruleZh: string;
  ruleEn: string;
  headlineRu: string;
  ruleRu: string;
  headlineEs: string;
  ruleEs: string;
}

/** Where a headline bends the rules; the relic engine calls each at its fixed place in the hook. */
export interface HeadlineRow extends Headline {
  on?: {
    /** A card play, after the golden seal and before the relics. */
    cardPlayed?(c: RelicContext): void;
    /** An investment, before the relics. */
    invested?(c: RelicContext): void;
    /** A prank, after the relics. */
    prank?(c: RelicContext): void;
    /** Passing the start, after the relics. */
    passStart?(c: RelicContext): void;
  };
  /** Reversed plays take this much more from the boss and grant a shield. */
  reversedFactor?: number;
  /** The golden seal's flat cash (250 otherwise). */
  goldenSealCash?: number;
  /** Added to the discards of the act. */
  extraDiscards?: number;
  /** Turf chain multipliers of a pair and of a block of three or more (1.35 and 1.8 otherwise). */
  turfChain?: { pair: number; block: number };
}

export const HEADLINES: readonly HeadlineRow[] = [
  { id: 'banana_apocalypse', icon: '🍌', shortEn: 'Banana Chaos', shortZh: '香蕉大乱',
    headlineEn: 'TABLOID: Banana Peel Apocalypse!', headlineZh: '小报：香蕉皮末日！',
    ruleEn: 'All Pranks & Street Traps pay ×1.6 mischief bonus cash!', ruleZh: '所有恶作剧与街头陷阱支付 ×1.6 捣蛋奖金！',
    headlineRu: 'ЖЁЛТАЯ ПРЕССА: Банановый апокалипсис!',
    ruleRu: 'Все розыгрыши и уличные ловушки платят ×1,6 премии за проказы!',
    headlineEs: 'PRENSA ROSA: ¡Apocalipsis de cáscaras de plátano!',
    ruleEs: '¡Todas las bromas y trampas callejeras pagan ×1,6 de premio travieso!',
    on: { prank: (c) => c.banner(c.t.bananaApocalypse(c.gain(280 * c.A * c.m * 1.6))) } },
  { id: 'paparazzi_awards', icon: '📸', shortEn: 'Paparazzi Night', shortZh: '狗仔之夜',
    headlineEn: 'TABLOID: Paparazzi Awards Night!', headlineZh: '小报：狗仔颁奖之夜！',
    ruleEn: 'Reversed (🔄) plays yoink ×1.6 extra hush money & grant +1🛡️!', ruleZh: '逆位（🔄）出牌多抢 ×1.6 封口费并获得 +1🛡️！',
    headlineRu: 'ЖЁЛТАЯ ПРЕССА: Ночь премии папарацци!',
    ruleRu: 'Перевёрнутые (🔄) карты отбирают ×1,6 денег за молчание и дают +1🛡️!',
    headlineEs: 'PRENSA ROSA: ¡Noche de premios paparazzi!',
    ruleEs: '¡Las cartas invertidas (🔄) arrancan ×1,6 de dinero por silencio y dan +1🛡️!',
    reversedFactor: 1.6 },
  { id: 'viral_influencer_boom', icon: '🏠', shortEn: 'Viral Turf Boom', shortZh: '网红地盘热',
    headlineEn: 'TABLOID: Viral Influencer Turf Boom!', headlineZh: '小报：网红地盘大热潮！',
    ruleEn: '25% cash rebate on buys/upgrades & DOUBLE Adjacent Turf Chain bonuses!', ruleZh: '购地与升级返现 25%，相邻地盘连锁加成翻倍！',
    headlineRu: 'ЖЁЛТАЯ ПРЕССА: Бум районов блогеров!',
    ruleRu: '25% кешбэка на покупки и улучшения, бонусы соседних участков удваиваются!',
    headlineEs: 'PRENSA ROSA: ¡Fiebre de barrios virales!',
    ruleEs: '¡25 % de reembolso en compras y mejoras, y bonos de cadena de solares vecinos dobles!',
    turfChain: { pair: 1.7, block: 2.6 },
    on: { invested: (c) => { if (c.amount > 0) c.banner(c.t.viralRebate(c.gain(Math.max(25, Math.round(c.amount * 0.25))))); } } },
  { id: 'midnight_tarot_craze', icon: '🔮', shortEn: 'Tarot Craze', shortZh: '塔罗热',
    headlineEn: 'TABLOID: Midnight Tarot Craze!', headlineZh: '小报：午夜塔罗狂热！',
    ruleEn: 'All 22 Major Arcana pay ×1.5 bonus & +1 free Discard this Act!', ruleZh: '全部 22 张大阿卡纳支付 ×1.5 奖金，本幕弃牌 +1！',
    headlineRu: 'ЖЁЛТАЯ ПРЕССА: Полуночная лихорадка Таро!',
    ruleRu: 'Все 22 Старших аркана платят премию ×1,5 и +1 сброс в этом акте!',
    headlineEs: 'PRENSA ROSA: ¡Furor del Tarot a medianoche!',
    ruleEs: '¡Los 22 Arcanos Mayores pagan ×1,5 de premio y +1 descarte gratis en este acto!',
    extraDiscards: 1,
    on: { cardPlayed: (c) => { if (c.facts.major) c.banner(c.t.tarotCraze(c.gain(320 * c.A * c.m * 1.5))); } } },
  { id: 'raccoon_demolition_fest', icon: '🦝', shortEn: 'Raccoon Fest', shortZh: '浣熊拆迁节',
    headlineEn: 'TABLOID: Raccoon Demolition Fest!', headlineZh: '小报：浣熊拆迁狂欢节！',
    ruleEn: 'Every 3rd card unleashes a Raccoon to bonk & steal $350×Act from Rival!', ruleZh: '每第 3 张牌放出浣熊，从对手处敲走 $350×幕数！',
    headlineRu: 'ЖЁЛТАЯ ПРЕССА: Енотовый фестиваль сноса!',
    ruleRu: 'Каждая 3-я карта выпускает енота: он бьёт соперника и крадёт $350×акт!',
    headlineEs: 'PRENSA ROSA: ¡Festival de demolición mapache!',
    ruleEs: '¡Cada 3.ª carta suelta un mapache que golpea al rival y le roba $350×acto!',
    on: {
      cardPlayed: (c) => {
        if (c.run.cardsPlayedThisAct === 0 || c.run.cardsPlayedThisAct % 3 !== 0) return;
        c.drain(350 * c.A);
        c.banner(c.t.raccoonFest(c.gain(350 * c.A * c.m)));
      },
    } },
  { id: 'golden_confetti_night', icon: '✨', shortEn: 'Confetti Night', shortZh: '金色彩纸夜',
    headlineEn: 'TABLOID: Golden Confetti Cash Rain!', headlineZh: '小报：金色彩纸现金雨！',
    ruleEn: 'Passing Start & playing ✨2x Golden cards pay +50% extra cash!', ruleZh: '经过起点与打出 ✨2x 黄金牌额外 +50% 现金！',
    headlineRu: 'ЖЁЛТАЯ ПРЕССА: Золотой дождь из конфетти!',
    ruleRu: 'Проход через старт и золотые карты ✨2x дают +50% денег!',
    headlineEs: 'PRENSA ROSA: ¡Lluvia dorada de confeti!',
    ruleEs: '¡Pasar por la salida y jugar cartas doradas ✨2x paga +50 % extra!',
    goldenSealCash: 375,
    on: { passStart: (c) => c.banner(c.t.confetti(c.gain(300 * c.A * c.m))) } },
];

export function getHeadline(id: string | null | undefined): HeadlineRow | undefined {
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
