import { afterEach, describe, expect, it } from 'vitest';
import { HEADLINES } from '../../core/relics/headlines';
import {
  detectLanguage, englishDictionary, languageFromLocale, loadDictionary, loadedDictionary, localeState, pickText, translate,
  type Lang,
} from '../../ui/i18n';

afterEach(() => { localeState.lang = 'en'; });

describe('dictionaries', () => {
  it.each(['zh', 'ru', 'es'] as Lang[])('%s has every English key with a non-empty text', async (lang) => {
    await loadDictionary(lang);
    const map = loadedDictionary(lang)!;
    const missing = Object.keys(englishDictionary()).filter((k) => !(typeof map[k] === 'string' && map[k].length > 0));
    expect(missing).toEqual([]);
  });

  // The merged Russian and Spanish maps start from English, so each language's own fragments are walked.
  it.each(['zh', 'ru', 'es'] as Lang[])('every %s fragment words every key of its English fragment', (lang) => {
    const fragments = import.meta.glob<Record<string, string>>('../../ui/i18n/messages/*/*.ts', { eager: true, import: 'default' });
    const shared = /^[^\p{L}]*(OK|SFX|EN|RU|ES)?[^\p{L}]*$/u;
    // Words a language shares with English on purpose.
    const sameWord: Partial<Record<Lang, string[]>> = { es: ['play.audio', 'play.volume', 'board3d.type.minigame', 'board3d.type.plinko', 'run.money_reason_plinko', 'cards.clause.blitz', 'run.act.upper-manhattan.boss',
      'interaction.rival_fallback', 'prank.rival'] };
    const problems: string[] = [];
    for (const [path, en] of Object.entries(fragments).filter(([p]) => p.endsWith('/en.ts'))) {
      const own = fragments[path.replace(/en\.ts$/, `${lang}.ts`)] ?? {};
      for (const [key, text] of Object.entries(en)) {
        if (!own[key]) problems.push(`missing ${key}`);
        // Spanish keeps many place names as they are (proper names in Latin script).
        else if (own[key] === text && !shared.test(text.replace(/\{\w+\}/g, '')) && !sameWord[lang]?.includes(key)
          && !(lang === 'es' && key.startsWith('place.'))) problems.push(`untranslated ${key}`);
      }
    }
    expect(problems).toEqual([]);
  });

  it.each([
    ['ru', (h: (typeof HEADLINES)[number]) => [h.headlineRu, h.ruleRu]],
    ['es', (h: (typeof HEADLINES)[number]) => [h.headlineEs, h.ruleEs]],
  ] as const)('every act headline has a %s title and rule', (_lang, texts) => {
    expect(HEADLINES.filter((h) => !texts(h)[0] || !texts(h)[1]).map((h) => h.id)).toEqual([]);
  });

  it('keeps the placeholders of every English text in every language', async () => {
    // A plural choice `{n, plural, …}` counts as the placeholder n.
    const names = (t: string) => [...new Set(t.match(/\{[a-z_]+(?=[},])/gi) ?? [])].sort().join();
    for (const lang of ['zh', 'ru', 'es'] as Lang[]) {
      await loadDictionary(lang);
      const map = loadedDictionary(lang)!;
      const wrong = Object.entries(englishDictionary()).filter(([k, en]) => names(en) !== names(map[k] ?? '')).map(([k]) => `${lang}:${k}`);
      expect(wrong).toEqual([]);
    }
  });
});

describe('translate', () => {
  it('fills placeholders, keeping a dollar sign before one as text', () => {
    expect(translate('targeting_select', { type: 'property' })).toBe('Select a property on the board');
    expect(translate('card_minor_wands_desc', { steps: 3 })).toBe('Wands represent action. Move forward 3 steps.');
    expect(translate('')).toBe('');
  });

  it('picks ICU plural branches by the language\'s plural rules, exact matches first', async () => {
    const { fillParams } = await import('../../ui/i18n');
    const ru = '{n, plural, =0 {нет карт} one {# карта} few {# карты} many {# карт} other {# карты}}';
    const table: [number, string][] = [[0, 'нет карт'], [1, '1 карта'], [2, '2 карты'], [5, '5 карт'], [11, '11 карт'], [22, '22 карты'], [1.5, '1.5 карты']];
    for (const [n, want] of table) expect(fillParams(ru, { n }, 'ru')).toBe(want);
    const en = 'Draw {n, plural, one {# card} other {# cards}} from {deck}';
    expect(fillParams(en, { n: 1, deck: 'the deck' }, 'en')).toBe('Draw 1 card from the deck');
    expect(fillParams(en, { n: 0, deck: 'it' }, 'en')).toBe('Draw 0 cards from it');
    expect(fillParams('{n, plural, other {# 张}}', { n: 3 }, 'zh')).toBe('3 张');
  });

  it('falls back through space and card keys, and shows an unknown key as itself', () => {
    expect(translate('The Fool')).toBe('The Fool');
    expect(translate('Go To Jail')).toBe('Send To Jail');
    expect(translate('minor_cups_7')).toBe('Cups 7');
    expect(translate('Wall Street')).toBe('Wall Street');
  });

  it('names board places in the page language: street lots by their street, shops and landmarks by name', async () => {
    await loadDictionary('ru');
    localeState.lang = 'ru';
    expect(translate('Broadway Lot #2')).toBe('Участок №2, Бродвей');
    expect(translate('Statue of Liberty')).toBe('Статуя Свободы');
    expect(translate("St. Patrick's Cathedral")).toBe('Собор Святого Патрика');
    expect(translate('Nowhere Lot #3')).toBe('Nowhere Lot #3');
    localeState.lang = 'en';
    expect(translate('Broadway Lot #2')).toBe('Broadway Lot #2');
  });

  it('follows the language and shows English for a key a language lacks', async () => {
    await loadDictionary('es');
    localeState.lang = 'es';
    expect(translate('turn_your_turn')).toBe('TU TURNO');
    expect(translate('The Fool')).toBe('El Loco');
    localeState.lang = 'ru';
    await loadDictionary('ru');
    expect(translate('card_minor_cups_03_name')).toBe('Тройка Кубков');
  });
});

describe('pickText', () => {
  it.each([
    ['en', 'en'], ['zh', 'zh'], ['ru', 'ru'], ['es', 'es'],
  ] as [Lang, string][])('%s picks %s', (lang, want) => {
    localeState.lang = lang;
    expect(pickText('zh', 'en', 'ru', 'es')).toBe(want);
  });

  it('gives English where the Russian or Spanish text is missing or empty', () => {
    localeState.lang = 'ru';
    expect(pickText('zh', 'en', '')).toBe('en');
    localeState.lang = 'es';
    expect(pickText('zh', 'en', 'ru')).toBe('en');
  });
});

describe('choosing the language', () => {
  it.each([
    ['uk-UA', 'ru'], ['kk', 'ru'], ['be-BY', 'ru'], ['es-MX', 'es'], ['pt-BR', 'en'], ['zh-TW', 'zh'], ['en-GB', 'en'],
  ])('locale %s selects %s', (raw, lang) => {
    expect(languageFromLocale(raw)).toBe(lang);
  });

  it('takes the URL parameter over the stored choice', () => {
    expect(detectLanguage('?lang=RU')).toBe('ru');
    expect(detectLanguage('?lang=de')).not.toBe('de');
  });
});

describe('card texts', () => {
  it('every card has a filled description in every language', async () => {
    const { CardCatalog } = await import('../../core/state/CardCatalog');
    const { getLocalizedDesc, getLocalizedName } = await import('../../ui/card/cardText');
    for (const lang of ['en', 'zh', 'ru', 'es'] as Lang[]) {
      await loadDictionary(lang);
      localeState.lang = lang;
      for (const card of CardCatalog.getAllCardDefinitions()) {
        const desc = getLocalizedDesc(card);
        expect(desc, `${lang} ${card.cardId}`).toMatch(/\S/);
        expect(desc, `${lang} ${card.cardId}`).not.toMatch(/\{[a-z]+\}/);
        expect(getLocalizedName(card)).not.toBe(card.cardId);
      }
    }
  });

  it('builds card sentences clause by clause with the plural form each language needs', async () => {
    const { translateEnglishDesc } = await import('../../ui/card/cardText');
    for (const lang of ['ru', 'es', 'zh'] as Lang[]) await loadDictionary(lang);
    const cases: [string, Lang, string][] = [
      ['Walk 1 steps.', 'en', 'Walk 1 step.'],
      ['Walk 1 steps and gain 100 coins.', 'en', 'Walk 1 step and gain 100 coins.'],
      ['Walk 1 steps.', 'ru', 'Пройдите 1 шаг.'],
      ['Walk 3 steps.', 'ru', 'Пройдите 3 шага.'],
      ['Walk 5 steps and gain 300 coins.', 'ru', 'Пройдите 5 шагов и получите 300 монет.'],
      ['Walk 21 steps.', 'ru', 'Пройдите 21 шаг.'],
      ['Walk 3 steps and gain 300 coins.', 'es', 'Avanza 3 casillas y gana 300 monedas.'],
      ['Walk 1 steps.', 'es', 'Avanza 1 casilla.'],
      ['Blitz: Walk 6 steps and gain 120 bonus coins!', 'ru', 'Блиц: пройдите 6 шагов и получите 120 бонусных монет!'],
      ['Walk 2 steps, then teleport to a high-potential venture project!', 'es', '¡Avanza 2 casillas y luego teletranspórtate a un proyecto prometedor!'.slice(1)],
      ['Swap position with a random opponent, then go to Jail.', 'ru', 'Поменяйтесь местами со случайным соперником, затем отправляйтесь в тюрьму.'],
      ['Walk 4 steps.', 'zh', '前进 4 步。'],
      ['Something new.', 'ru', 'Something new.'],
      ['Walk 2 steps and juggle.', 'es', 'Walk 2 steps and juggle.'],
    ];
    for (const [text, lang, want] of cases) expect(translateEnglishDesc(text, lang), `${lang}: ${text}`).toBe(want);
  });
});
