// Card names, descriptions and the movement label of a card face, in the current language.
import { CardCatalog } from '../../core/state/CardCatalog';
import type { CardInstance, CardModeText } from '../../core/state/types';
import type { CardAction } from '../../core/state/gameData';
import { cardStride } from '../../core/state/cardStride';
import { localeState, translate, translateIn, type Lang } from '../i18n';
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
  const translated = en ? translateEnglishDesc(en, lang) : '';
  if (translated && (translated !== en || lang === 'en')) return translated;
  const steps = modeSteps(rec);
  return translate(descKey, { steps }) !== descKey ? translate(descKey, { steps }) : en;
}

function modeSteps(rec: CardModeText | undefined): number {
  const stride = cardStride(rec?.effects);
  return stride && !stride.random ? stride.steps || 1 : 1;
}

// A card sentence is read as clauses joined by ", then", "and" or ","; each clause maps to a dictionary
// text with plural forms, so every language (English too: "Walk 1 step") is built the same way.
type Clause = { re: RegExp; key: string; params: (m: RegExpMatchArray) => Record<string, string | number> };
const num = (m: RegExpMatchArray, i = 1) => Number(m[i]);
const CLAUSES: Clause[] = [
  { re: /^walk exactly (\d+) steps?$/i, key: 'walk_exact', params: (m) => ({ n: num(m) }) },
  { re: /^walk (\d+) steps?$/i, key: 'walk', params: (m) => ({ n: num(m) }) },
  { re: /^jump exactly (\d+) steps?$/i, key: 'jump_exact', params: (m) => ({ n: num(m) }) },
  { re: /^jump (\d+) steps?$/i, key: 'jump', params: (m) => ({ n: num(m) }) },
  { re: /^go backwards (\d+) steps?$/i, key: 'back', params: (m) => ({ n: num(m) }) },
  { re: /^move (\d+)-(\d+) steps?$/i, key: 'move_range', params: (m) => ({ a: num(m), b: num(m, 2) }) },
  { re: /^gain (\d+) bonus coins$/i, key: 'bonus', params: (m) => ({ n: num(m) }) },
  { re: /^pocket (\d+) bonus coins$/i, key: 'pocket_bonus', params: (m) => ({ n: num(m) }) },
  { re: /^gain (\d+) coins?$/i, key: 'gain', params: (m) => ({ n: num(m) }) },
  { re: /^receive (\d+) coins?$/i, key: 'receive', params: (m) => ({ n: num(m) }) },
  { re: /^lose (\d+) coins?$/i, key: 'lose', params: (m) => ({ n: num(m) }) },
  { re: /^trigger a (\d+)x valuation surge on your next project investment$/i, key: 'surge', params: (m) => ({ x: num(m) }) },
  { re: /^force opponents on the landing space to skip a turn$/i, key: 'skip_others', params: () => ({}) },
  { re: /^double the rent (?:of|on) the land(?:ed|ing) space$/i, key: 'double_rent', params: () => ({}) },
  { re: /^collect rent from all opponents$/i, key: 'collect_rent', params: () => ({}) },
  { re: /^collect a (\d+)% venture dividend from all your co-invested projects$/i, key: 'dividend', params: (m) => ({ p: num(m) }) },
  { re: /^teleport (?:directly )?to a high-potential venture project$/i, key: 'teleport_project', params: () => ({}) },
  { re: /^teleport to an unowned space$/i, key: 'teleport_unowned', params: () => ({}) },
  { re: /^upgrade all your owned properties$/i, key: 'upgrade_all', params: () => ({}) },
  { re: /^boost valuation of all your co-invested projects by \+(\d+)%$/i, key: 'boost', params: (m) => ({ p: num(m) }) },
  { re: /^fly back to start$/i, key: 'fly_start', params: () => ({}) },
  { re: /^swap position with a random opponent$/i, key: 'swap_opponent', params: () => ({}) },
  { re: /^swap position with a random rival tycoon$/i, key: 'swap_rival', params: () => ({}) },
  { re: /^make them skip a turn$/i, key: 'skip_them', params: () => ({}) },
  { re: /^go to jail$/i, key: 'jail', params: () => ({}) },
  { re: /^ignore rent$/i, key: 'ignore_rent', params: () => ({}) },
];

function clauseText(clause: string, lang: Lang): string | null {
  for (const c of CLAUSES) {
    const m = clause.match(c.re);
    if (m) return translateIn(lang, `cards.clause.${c.key}`, c.params(m));
  }
  return null;
}

/**
 * The card sentence in the page language, built clause by clause from the dictionary; the sentence itself
 * when a clause is unknown (the engine's own English stays readable rather than half translated).
 */
export function translateEnglishDesc(text: string, lang: Lang = localeState.lang): string {
  const m = text.trim().match(/^(Blitz: )?(.*?)([.!]?)$/);
  if (!m) return text;
  const parts = m[2].split(/(, then | and |, )/);
  const JOIN: Record<string, string> = { ', then ': 'join_then', ' and ': 'join_and', ', ': 'join_comma' };
  let out = '';
  for (const part of parts) {
    const join = JOIN[part];
    if (join) { out += translateIn(lang, `cards.clause.${join}`); continue; }
    const t = clauseText(part.trim(), lang);
    if (t === null) return text;
    out += t;
  }
  out = m[1] ? translateIn(lang, 'cards.clause.blitz', { rest: out }) : out.charAt(0).toUpperCase() + out.slice(1);
  const end = m[3] && lang === 'zh' ? (m[3] === '!' ? '！' : '。') : m[3];
  return `${out}${end}`;
}

/** Corner label of a face: "✦SSR" for major arcana, else the first movement effect ("+3", "-2", "1~6"), else "✦". */
export function movementLabel(card: CardLike, gameMode = 'casual'): string {
  if (isMajor(card.cardId)) return '✦SSR';
  const def = (CardCatalog.findDefinition(card.cardId) as unknown as CardLike | undefined) ?? card;
  const rec = gameMode === 'casual' && def.casualMode ? def.casualMode : def.rankedMode ?? def.casualMode;
  const stride = cardStride((rec?.effects ?? []) as CardAction[]);
  if (!stride) return '✦';
  if (stride.random) return `${stride.min}~${stride.max}`;
  return `${stride.backwards ? '-' : '+'}${stride.steps}`;
}
