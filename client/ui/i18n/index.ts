// Localisation: a key dictionary per language (English built in, the others fetched when chosen) and an
// inline four-way choice for texts that have no key. Every area keeps its own fragments under
// messages/<area>/<lang>.ts; this module discovers them, so adding an area is adding files.
import { reactive } from 'vue';

export type Lang = 'en' | 'zh' | 'ru' | 'es';
export const LANGS: readonly Lang[] = ['en', 'zh', 'ru', 'es'];
export type Dictionary = Record<string, string>;
export type TextParams = Record<string, string | number | boolean | null | undefined>;

export const LANG_STORAGE_KEY = 'velmora_lang_v2';
export const LANG_STORAGE_KEY_LEGACY = 'velmora_lang';
const CYCLE: readonly Lang[] = ['en', 'ru', 'es', 'zh'];

const englishFragments = import.meta.glob<Dictionary>('./messages/*/en.ts', { eager: true, import: 'default' });
const lazyFragments: Record<Exclude<Lang, 'en'>, Record<string, () => Promise<Dictionary>>> = {
  zh: import.meta.glob<Dictionary>('./messages/*/zh.ts', { import: 'default' }),
  ru: import.meta.glob<Dictionary>('./messages/*/ru.ts', { import: 'default' }),
  es: import.meta.glob<Dictionary>('./messages/*/es.ts', { import: 'default' }),
};

function mergeFragments(fragments: Iterable<Dictionary>): Dictionary {
  const out: Dictionary = {};
  for (const f of fragments) Object.assign(out, f);
  return out;
}

const english: Dictionary = mergeFragments(Object.values(englishFragments));
const loaded = new Map<Lang, Dictionary>([['en', english]]);
const inFlight = new Map<Lang, Promise<void>>();

export const localeState = reactive({ lang: 'en' as Lang, rawLocale: 'en-US', dictRevision: 0 });

export function isLang(v: unknown): v is Lang {
  return typeof v === 'string' && (LANGS as readonly string[]).includes(v);
}

/** The English map (every key that exists). */
export function englishDictionary(): Readonly<Dictionary> {
  return english;
}

/** The merged map of a language once loaded, else null. */
export function loadedDictionary(lang: Lang): Readonly<Dictionary> | null {
  return loaded.get(lang) ?? null;
}

export function loadDictionary(lang: Lang): Promise<void> {
  if (loaded.has(lang)) return Promise.resolve();
  const pending = inFlight.get(lang);
  if (pending) return pending;
  const loaders = lazyFragments[lang as Exclude<Lang, 'en'>] ?? {};
  const job = Promise.all(Object.values(loaders).map((load) => load()))
    .then((parts) => {
      // Russian and Spanish start from English so an untranslated key still reads; Chinese stands alone.
      loaded.set(lang, lang === 'zh' ? mergeFragments(parts) : mergeFragments([english, ...parts]));
      localeState.dictRevision += 1;
    })
    .catch((e: unknown) => {
      console.warn(`[i18n] Failed to load dictionary '${lang}', falling back to 'en':`, e);
    })
    .finally(() => inFlight.delete(lang));
  inFlight.set(lang, job);
  return job;
}

function lookup(key: string): string | undefined {
  const map = loaded.get(localeState.lang);
  return map?.[key] ?? english[key];
}

const placeSlug = (name: string) => name.toLowerCase().replace(/[^a-z0-9]+/g, '_').replace(/^_+|_+$/g, '');

/** A board's place name (a street lot "Broadway Lot #2", a shop, a landmark) in the page language. */
function placeName(name: string): string | undefined {
  const lot = /^(.+) Lot #(\d+)$/.exec(name);
  if (lot) {
    const street = lookup(`place.street.${placeSlug(lot[1]!)}`);
    const pattern = lookup('place.lot');
    return street !== undefined && pattern !== undefined ? fillParams(pattern, { street, n: lot[2] }) : undefined;
  }
  return lookup(`place.${placeSlug(name)}`);
}

function resolveText(key: string): string {
  const direct = lookup(key);
  if (direct !== undefined) return direct;
  const place = placeName(key);
  if (place !== undefined) return place;
  const parts = key.split('_');
  if (key.startsWith('minor_') && parts.length === 3) {
    const suit = lookup(`suit_${parts[1]}`) ?? parts[1];
    return `${suit} ${parts[2]}`;
  }
  const lower = key.toLowerCase().replace(/[\s-]+/g, '_');
  if (!key.startsWith('space_')) {
    const space = lookup(`space_${lower}`);
    if (space !== undefined) return space;
  }
  if (!key.startsWith('card_')) {
    const card = lookup(`card_${key.toLowerCase().replace(/^the /, '').replace(/[\s-]+/g, '_')}_name`);
    if (card !== undefined) return card;
  }
  return key;
}

const pluralRules = new Map<string, Intl.PluralRules>();
function pluralCategory(n: number, lang: Lang): string {
  let rules = pluralRules.get(lang);
  if (!rules) pluralRules.set(lang, rules = new Intl.PluralRules(lang === 'zh' ? 'zh-CN' : lang));
  return rules.select(n);
}

/** Index just past the brace that closes the one opened at `open`, or -1. */
function closingBrace(text: string, open: number): number {
  let depth = 0;
  for (let i = open; i < text.length; i += 1) {
    if (text[i] === '{') depth += 1;
    else if (text[i] === '}' && --depth === 0) return i + 1;
  }
  return -1;
}

/**
 * Plural choices in the ICU form `{n, plural, =0 {none} one {# card} few {# карты} other {# cards}}`: the
 * branch is picked by an exact `=N` match, then by the language's plural category (Intl.PluralRules), then
 * `other`; `#` in the branch stands for the number.
 */
function expandPlurals(text: string, params: TextParams, lang: Lang): string {
  const head = /\{(\w+),\s*plural,/g;
  let out = '';
  let from = 0;
  for (let m = head.exec(text); m; m = head.exec(text)) {
    const end = closingBrace(text, m.index);
    if (end < 0) break;
    const n = Number(params[m[1]]);
    const branches = new Map<string, string>();
    const body = text.slice(m.index + m[0].length, end - 1);
    const branchHead = /\s*(=\d+|zero|one|two|few|many|other)\s*\{/g;
    for (let b = branchHead.exec(body); b; b = branchHead.exec(body)) {
      const open = b.index + b[0].length - 1;
      const close = closingBrace(body, open);
      if (close < 0) break;
      branches.set(b[1], body.slice(open + 1, close - 1));
      branchHead.lastIndex = close;
    }
    const chosen = branches.get(`=${n}`) ?? branches.get(pluralCategory(Number.isFinite(n) ? Math.abs(n) : 0, lang)) ?? branches.get('other') ?? '';
    out += text.slice(from, m.index) + chosen.split('#').join(Number.isFinite(n) ? String(n) : String(params[m[1]] ?? ''));
    from = end;
    head.lastIndex = end;
  }
  return out + text.slice(from);
}

export function fillParams(text: string, params?: TextParams, lang: Lang = localeState.lang): string {
  if (!params) return text;
  let out = text.includes(', plural,') ? expandPlurals(text, params, lang) : text;
  for (const [name, value] of Object.entries(params)) {
    out = out.split(`{${name}}`).join(value === null || value === undefined ? '' : String(value));
  }
  return out;
}

export function translate(key: string, params?: TextParams): string {
  void localeState.dictRevision; // re-render once a dictionary arrives
  if (!key) return '';
  return fillParams(resolveText(key), params);
}

/** A key's text in a given language (its dictionary loaded, else English), whatever the page language. */
export function translateIn(lang: Lang, key: string, params?: TextParams): string {
  void localeState.dictRevision;
  const text = loaded.get(lang)?.[key] ?? english[key];
  return text === undefined ? key : fillParams(text, params, lang);
}

export function pickText(zh: string, en: string, ru?: string, es?: string): string {
  switch (localeState.lang) {
    case 'zh': return zh;
    case 'ru': return ru ? ru : en;
    case 'es': return es ? es : en;
    default: return en;
  }
}

function safeStorage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

export function setLanguage(lang: Lang): void {
  if (!isLang(lang)) return;
  localeState.lang = lang;
  if (!loaded.has(lang)) void loadDictionary(lang);
  try {
    safeStorage()?.setItem(LANG_STORAGE_KEY, lang);
    safeStorage()?.setItem(LANG_STORAGE_KEY_LEGACY, lang);
  } catch (e) {
    console.warn('Failed to save language to localStorage:', e);
  }
  if (typeof document !== 'undefined') document.documentElement.lang = lang === 'zh' ? 'zh-CN' : lang;
}

export function cycleLanguage(): Lang {
  const next = CYCLE[(CYCLE.indexOf(localeState.lang) + 1) % CYCLE.length];
  setLanguage(next);
  return next;
}

export function detectRawLocale(): string {
  const nav = typeof navigator === 'undefined' ? undefined : navigator;
  const host = (globalThis as { Telegram?: { WebApp?: { initDataUnsafe?: { user?: { language_code?: string } } } } })
    .Telegram?.WebApp?.initDataUnsafe?.user?.language_code;
  return host || nav?.languages?.[0] || nav?.language || 'en-US';
}

export function languageFromLocale(raw: string): Lang {
  const l = raw.toLowerCase();
  if (l.startsWith('zh')) return 'zh';
  if (['ru', 'uk', 'be', 'kk'].some((p) => l.startsWith(p))) return 'ru';
  if (l.startsWith('es')) return 'es';
  return 'en';
}

/** URL `lang`, then the stored choice, then the platform's locale. */
export function detectLanguage(search = typeof location === 'undefined' ? '' : location.search): Lang {
  const fromUrl = new URLSearchParams(search).get('lang')?.toLowerCase();
  if (isLang(fromUrl)) return fromUrl;
  let stored: string | null = null;
  try {
    stored = safeStorage()?.getItem(LANG_STORAGE_KEY) ?? null;
  } catch {
    stored = null;
  }
  if (isLang(stored)) return stored;
  localeState.rawLocale = detectRawLocale();
  return languageFromLocale(localeState.rawLocale);
}

/** Decides the language once at start and waits for its dictionary so the first frame is already localized. */
export async function initLanguage(search?: string): Promise<Lang> {
  const lang = detectLanguage(search);
  localeState.lang = lang;
  if (typeof document !== 'undefined') document.documentElement.lang = lang === 'zh' ? 'zh-CN' : lang;
  await loadDictionary(lang);
  return lang;
}
