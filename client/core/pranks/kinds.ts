// Prank kinds, their badges, the card hash and the natural prank every card instance carries for a bot.

export type PrankKind = 'affair' | 'irs' | 'raccoon' | 'banana' | 'detour' | 'mystery_box';
export const PRANK_KINDS: readonly PrankKind[] = ['affair', 'irs', 'raccoon', 'banana', 'detour', 'mystery_box'];

/** A text in the four display languages. */
export interface Texts4 { zh: string; en: string; ru: string; es: string }

export interface AffixBadgeMeta {
  kind: PrankKind;
  icon: string;
  cornerTag: Texts4;
  shortTag: Texts4;
  ribbon: Texts4;
}

const t = (zh: string, en: string, ru: string, es: string): Texts4 => ({ zh, en, ru, es });

const BADGES: Record<PrankKind, AffixBadgeMeta> = {
  affair: { kind: 'affair', icon: '📸', cornerTag: t('📸绯闻', '📸Affair', '📸Роман', '📸Affaire'),
    shortTag: t('📸绯闻', '📸Affair', '📸Роман', '📸Affaire'),
    ribbon: t('📸 恶作剧：曝光头号大亨的绯闻！', '📸 Prank: Expose #1 Tycoon Affair!', '📸 Розыгрыш: разоблачить роман магната №1!', '📸 Broma: ¡Expón el affaire del magnate n.º 1!') },
  irs: { kind: 'irs', icon: '🕵️', cornerTag: t('🕵️税务', '🕵️IRS', '🕵️Налоги', '🕵️Hacienda'),
    shortTag: t('🕵️举报税务', '🕵️IRS Tip', '🕵️Донос', '🕵️Soplo fiscal'),
    ribbon: t('🕵️ 恶作剧：向税务局举报头号大亨！', '🕵️ Prank: Snitch #1 Tycoon to IRS!', '🕵️ Розыгрыш: сдать магната №1 налоговой!', '🕵️ Broma: ¡Delata al magnate n.º 1 a Hacienda!') },
  raccoon: { kind: 'raccoon', icon: '🦝', cornerTag: t('🦝突袭', '🦝Raid', '🦝Набег', '🦝Asalto'),
    shortTag: t('🦝浣熊', '🦝Raccoons', '🦝Еноты', '🦝Mapaches'),
    ribbon: t('🦝 恶作剧：浣熊突袭对手大楼！', '🦝 Prank: Raccoon Raid Rival Tower!', '🦝 Розыгрыш: еноты штурмуют башню соперника!', '🦝 Broma: ¡Mapaches asaltan la torre rival!') },
  detour: { kind: 'detour', icon: '🚧', cornerTag: t('🚧掉头', '🚧U-Turn', '🚧Разворот', '🚧Giro'),
    shortTag: t('🚧掉头', '🚧U-Turn', '🚧Разворот', '🚧Giro'),
    ribbon: t('🚧 恶作剧：竖起假掉头牌！', '🚧 Prank: Plant Fake U-Turn Sign!', '🚧 Розыгрыш: поставить фальшивый знак разворота!', '🚧 Broma: ¡Pon una señal falsa de giro!') },
  mystery_box: { kind: 'mystery_box', icon: '🎲', cornerTag: t('🎲混沌', '🎲Chaos', '🎲Хаос', '🎲Caos'),
    shortTag: t('🎲混沌盒', '🎲Chaos Box', '🎲Ящик хаоса', '🎲Caja del caos'),
    ribbon: t('🎲 塔罗混沌盒：随机一个超级恶作剧！', '🎲 Tarot Chaos Box: 1 Random Mega-Prank!', '🎲 Ящик хаоса Таро: 1 случайный мега-розыгрыш!', '🎲 Caja del caos: ¡1 mega-broma al azar!') },
  banana: { kind: 'banana', icon: '🍌', cornerTag: t('🍌香蕉皮', '🍌Peel', '🍌Кожура', '🍌Cáscara'),
    shortTag: t('🍌24K香蕉皮', '🍌24K Peel', '🍌24K кожура', '🍌Cáscara 24K'),
    ribbon: t('🍌 恶作剧：在前方丢下 24K 香蕉皮！', '🍌 Prank: Drop 24K Banana Peel Ahead!', '🍌 Розыгрыш: бросить 24K кожуру впереди!', '🍌 Broma: ¡Tira una cáscara 24K adelante!') },
};

/** The badge of a kind; any unknown value shows as the banana peel. */
export function getAffixBadgeMeta(kind: unknown): AffixBadgeMeta {
  return BADGES[kind as PrankKind] ?? BADGES.banana;
}

export function isPrankKind(value: unknown): value is PrankKind {
  return typeof value === 'string' && (PRANK_KINDS as readonly string[]).includes(value);
}

/** 32-bit FNV-1a over the UTF-16 units of the text. */
export function hashCardSeed(text: string): number {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 16777619) >>> 0;
  }
  return h >>> 0;
}

const CHAOS = new Set(['fool', 'wheel', 'moon', 'priestess', 'high_priestess', 'hermit']);
const AFFAIR = new Set(['lovers', 'devil', 'empress', 'star']);
const IRS = new Set(['justice', 'judgement', 'emperor', 'hierophant']);
const RACCOON = new Set(['tower', 'death', 'chariot', 'strength', 'hanged', 'hanged_man',
  'pentacles_10', 'pentacles_11', 'pentacles_12', 'pentacles_13', 'pentacles_14']);
const SUIT = /^(wands|cups|swords|pentacles)_/;

/** The prank a card instance carries by nature (first rule that applies). */
export function deriveNaturalPrankForCard(cardId: string, instanceId: string): PrankKind {
  const id = String(cardId).toLowerCase();
  const h = hashCardSeed(`${id}::${instanceId}`);
  const suit = SUIT.exec(id)?.[1];
  if (CHAOS.has(id) || (suit && h % 4 === 0)) return 'mystery_box';
  if (AFFAIR.has(id) || suit === 'cups') return 'affair';
  if (IRS.has(id) || suit === 'swords') return 'irs';
  if (RACCOON.has(id)) return 'raccoon';
  return h % 9 < 7 ? 'banana' : 'detour';
}
