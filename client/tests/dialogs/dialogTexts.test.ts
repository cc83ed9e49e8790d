// The dialogs' dictionaries and relic texts: every English text has its own wording in the other three languages.
import { afterEach, describe, expect, it } from 'vitest';
import { RELICS } from '../../core/relics/catalogue';
import { setLanguage } from '../../ui/i18n';
import { relicView } from '../../ui/dialogs/parts/relics';
import dialogsEn from '../../ui/i18n/messages/dialogs/en';
import dialogsEs from '../../ui/i18n/messages/dialogs/es';
import dialogsRu from '../../ui/i18n/messages/dialogs/ru';
import dialogsZh from '../../ui/i18n/messages/dialogs/zh';

// Texts that read the same in every language: figures, symbols and "OK".
const SHARED = /^[^\p{L}]*(OK)?[^\p{L}]*$/u;

describe('dialog texts', () => {
  it.each([['zh', dialogsZh], ['ru', dialogsRu], ['es', dialogsEs]] as const)('%s words every English text', (_lang, dict) => {
    const table = dict as Record<string, string>;
    const missing = Object.keys(dialogsEn).filter((k) => !(k in table));
    const untranslated = Object.entries(dialogsEn as Record<string, string>)
      .filter(([k, en]) => table[k] === en && !SHARED.test(en.replace(/\{\w+\}/g, '')))
      .map(([k]) => k);
    expect({ missing, untranslated }).toEqual({ missing: [], untranslated: [] });
  });

  afterEach(() => setLanguage('en'));

  it.each(['ru', 'es'] as const)('every relic has a %s name and text', (lang) => {
    expect(RELICS.filter((r) => !r.name[lang] || !r.desc[lang]).map((r) => r.id)).toEqual([]);
    setLanguage(lang);
    const shown = relicView('black_market_vip');
    const vip = RELICS.find((r) => r.id === 'black_market_vip')!;
    expect([shown.name, shown.description]).toEqual([vip.name[lang], vip.desc[lang]]);
    expect(shown.name).not.toBe(RELICS.find((r) => r.id === 'black_market_vip')!.nameEn);
  });
});
