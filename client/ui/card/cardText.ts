// Card names, descriptions and the movement label of a card face, in the current language.
import { CardCatalog } from '../../core/state/CardCatalog';
import type { CardInstance, CardModeText } from '../../core/state/types';
import { localeState, translate, type Lang } from '../i18n';
import { loadedDictionary, englishDictionary } from '../i18n';

export type Suit = 'wands' | 'cups' | 'swords' | 'pentacles';
export const SUITS: readonly Suit[] = ['wands', 'cups', 'swords', 'pentacles'];

type CardLike = Pick<CardInstance, 'cardId'> & Partial<Pick<CardInstance, 'name' | 'name_en' | 'name_zh' | 'rankedMode' | 'casualMode'>>;

export function suitOf(cardId: string): Suit | null {
  return SUITS.find((s) => cardId.startsWith(`${s}_`)) ?? null;
}

export function isMajor(cardId: string): boolean {
  return !SUITS.some((s) => cardId.startsWith(s));
}

/** `cups_3` → `card_minor_cups_03`; a major arcana id → `card_fool`. */
export function cardKeyBase(cardId: string): string {
  const suit = suitOf(cardId);
  if (!suit) return `card_${cardId}`;
  const rank = Number(cardId.slice(suit.length + 1));
  return `card_minor_${suit}_${String(rank).padStart(2, '0')}`;
}

export function lookupDictCardName(cardId: string, lang: Lang = localeState.lang): string | null {
  const key = `${cardKeyBase(cardId)}_name`;
  const map = lang === 'en' ? englishDictionary() : loadedDictionary(lang);
  return map?.[key] ?? null;
}

export function getLocalizedName(card: CardLike): string {
  void localeState.dictRevision;
  const lang = localeState.lang;
  const id = card.cardId;
  if (lang === 'zh') {
    const zh = card.name_zh;
    if (zh && zh !== id && !/^[A-Za-z ]+$/.test(zh)) return zh;
    return lookupDictCardName(id, 'zh') ?? zh ?? translate(card.name ?? id);
  }
  if (lang === 'ru' || lang === 'es') return lookupDictCardName(id, lang) ?? card.name_en ?? card.name ?? id;
  const en = card.name_en ?? card.name;
  if (en && en !== id) return en;
  return lookupDictCardName(id, 'en') ?? id;
}

function modeRecord(card: CardLike, mode: string): CardModeText | undefined {
  const def = CardCatalog.findDefinition(card.cardId) as unknown as CardLike | undefined;
  const src = card.rankedMode || card.casualMode ? card : def ?? card;
  if (mode === 'casual' && src.casualMode) return src.casualMode;
  return src.rankedMode ?? src.casualMode;
}

export function getLocalizedDesc(card: CardLike, mode = 'casual'): string {
  void localeState.dictRevision;
  const rec = modeRecord(card, mode);
  const lang = localeState.lang;
  const descKey = isMajor(card.cardId) ? `card_${card.cardId}_desc` : `card_minor_${suitOf(card.cardId)}_desc`;
  if (lang === 'zh') return rec?.desc_zh && rec.desc_zh !== '无定义' ? rec.desc_zh : translate(descKey, { steps: modeSteps(rec) });
  const en = rec?.desc_en && rec.desc_en !== 'Undefined' ? rec.desc_en : '';
  if (lang === 'en') return en || translate(descKey, { steps: modeSteps(rec) });
  const translated = en ? translateEnglishDesc(en, lang) : '';
  if (translated && translated !== en) return translated;
  const steps = modeSteps(rec);
  return translate(descKey, { steps }) !== descKey ? translate(descKey, { steps }) : en;
}

function modeSteps(rec: CardModeText | undefined): number {
  const move = (rec?.effects ?? []).find((e) => ['Walk', 'Jump', 'Backwards'].includes(String((e as { type?: string }).type)));
  return Math.abs(Number((move as { value?: number } | undefined)?.value ?? 0)) || 1;
}

type Pattern = { re: RegExp; ru: (m: RegExpMatchArray) => string; es: (m: RegExpMatchArray) => string };

const PROJECT_RU = 'перспективному проекту';
const PROJECT_ES = 'un proyecto prometedor';
const PATTERNS: Pattern[] = [
  { re: /^Walk (?:exactly )?(\d+) steps?\.?$/i, ru: (m) => `Пройдите ${m[1]} шаг(ов).`, es: (m) => `Avanza ${m[1]} casilla(s).` },
  { re: /^Jump (?:exactly )?(\d+) steps?\.?$/i, ru: (m) => `Прыгните на ${m[1]} шаг(ов).`, es: (m) => `Salta ${m[1]} casilla(s).` },
  { re: /^Go backwards (\d+) steps?\.?$/i, ru: (m) => `Отступите на ${m[1]} шаг(ов) назад.`, es: (m) => `Retrocede ${m[1]} casilla(s).` },
  { re: /^(Walk|Jump) (?:exactly )?(\d+) steps? and gain (\d+) coins\.?$/i,
    ru: (m) => `${m[1] === 'Jump' ? 'Прыгните на' : 'Пройдите'} ${m[2]} шаг(ов) и получите ${m[3]} монет.`,
    es: (m) => `${m[1] === 'Jump' ? 'Salta' : 'Avanza'} ${m[2]} casilla(s) y gana ${m[3]} monedas.` },
  { re: /^Blitz: Walk (\d+) steps? and gain (\d+) bonus coins!?$/i,
    ru: (m) => `Блиц: пройдите ${m[1]} шаг(ов) и получите ${m[2]} бонусных монет!`,
    es: (m) => `Blitz: ¡avanza ${m[1]} casilla(s) y gana ${m[2]} monedas extra!` },
  { re: /^(Walk|Jump) (?:exactly )?(\d+) steps? and collect a (\d+)% venture dividend from all your co-invested projects!?$/i,
    ru: (m) => `${m[1] === 'Jump' ? 'Прыгните на' : 'Пройдите'} ${m[2]} шаг(ов) и соберите ${m[3]}% дивидендов со всех совместных проектов!`,
    es: (m) => `¡${m[1] === 'Jump' ? 'Salta' : 'Avanza'} ${m[2]} casilla(s) y cobra un ${m[3]}% de dividendo de tus proyectos compartidos!` },
  { re: /^(Walk|Jump) (?:exactly )?(\d+) steps? and trigger a (\d+)x Valuation Surge on your next project investment!?$/i,
    ru: (m) => `${m[1] === 'Jump' ? 'Прыгните на' : 'Пройдите'} ${m[2]} шаг(ов): следующая инвестиция получит рост оценки ×${m[3]}!`,
    es: (m) => `¡${m[1] === 'Jump' ? 'Salta' : 'Avanza'} ${m[2]} casilla(s): tu próxima inversión tendrá una revalorización ×${m[3]}!` },
  { re: /^(Walk|Jump) (?:exactly )?(\d+) steps?,? (?:and |then )?teleport (?:directly )?to a high-potential venture project!?$/i,
    ru: (m) => `${m[1] === 'Jump' ? 'Прыгните на' : 'Пройдите'} ${m[2]} шаг(ов), затем перенеситесь к ${PROJECT_RU}!`,
    es: (m) => `¡${m[1] === 'Jump' ? 'Salta' : 'Avanza'} ${m[2]} casilla(s) y luego teletranspórtate a ${PROJECT_ES}!` },
  { re: /^Teleport to a high-potential venture project!?$/i, ru: () => `Перенеситесь к ${PROJECT_RU}!`, es: () => `¡Teletranspórtate a ${PROJECT_ES}!` },
  { re: /^Jump (?:exactly )?(\d+) steps? and double the rent (?:of|on) the land(?:ed|ing) space\.?$/i,
    ru: (m) => `Прыгните на ${m[1]} шаг(ов) и удвойте аренду на клетке приземления.`,
    es: (m) => `Salta ${m[1]} casilla(s) y duplica el alquiler de la casilla de llegada.` },
];

/** Russian or Spanish rendering of an English card sentence; the sentence itself when no pattern fits. */
export function translateEnglishDesc(text: string, lang: Lang): string {
  if (lang !== 'ru' && lang !== 'es') return text;
  for (const p of PATTERNS) {
    const m = text.trim().match(p.re);
    if (m) return p[lang](m);
  }
  return text;
}

interface EffectLike { type?: string; value?: unknown; min?: unknown; max?: unknown; }

/** Corner label of a face: "✦SSR" for major arcana, else the first movement effect ("+3", "-2", "1~6"), else "✦". */
export function movementLabel(card: CardLike, gameMode = 'casual'): string {
  if (isMajor(card.cardId)) return '✦SSR';
  const def = (CardCatalog.findDefinition(card.cardId) as unknown as CardLike | undefined) ?? card;
  const rec = gameMode === 'casual' && def.casualMode ? def.casualMode : def.rankedMode ?? def.casualMode;
  for (const e of (rec?.effects ?? []) as EffectLike[]) {
    const v = typeof e.value === 'number' ? e.value : null;
    if ((e.type === 'Walk' || e.type === 'Jump') && v !== null) return v < 0 ? String(v) : `+${v}`;
    if (e.type === 'Backwards' && v !== null) return `-${Math.abs(v)}`;
    if (e.type === 'WalkRandom' || e.type === 'JumpRandom') {
      const min = typeof e.min === 'number' ? e.min : 1;
      const max = typeof e.max === 'number' ? e.max : 6;
      return `${min}~${max}`;
    }
  }
  return '✦';
}
