// The dialogs' dictionaries: every English text has its own wording in the other three languages.
import { describe, expect, it } from 'vitest';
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
});
