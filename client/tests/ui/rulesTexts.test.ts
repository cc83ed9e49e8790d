// Every text the rules ask for by key exists in English with all its placeholders supplied, and the other
// languages word it too (a missing key would show the raw key to the player).
import { describe, expect, it } from 'vitest';
import { economyTexts } from '../../core/economy/texts';
import { mergeTexts } from '../../core/engine/texts';
import { interactionTexts } from '../../core/interaction/texts';
import { prankTexts } from '../../core/pranks/texts';
import { relicTexts } from '../../core/relics/texts';
import { runTexts } from '../../core/run/texts';
import type { TextParams } from '../../core/state/textPort';
import { TURN_TEXTS, turnText } from '../../core/turn/texts';
import { englishDictionary, loadDictionary, translateIn } from '../../ui/i18n';

type Asked = { key: string; params: TextParams };

function ask(run: (port: (key: string, params?: TextParams) => string) => void): Asked[] {
  const asked: Asked[] = [];
  run((key, params = {}) => { asked.push({ key, params }); return key; });
  return asked;
}

/** Calls every entry of a texts table with plausible arguments (strings for names, numbers for amounts). */
function callAll(table: Record<string, (...a: never[]) => unknown>): void {
  for (const fn of Object.values(table)) (fn as (...a: unknown[]) => unknown)('Ada', 1200, 3, true, 4, 5, 6);
}

const asked = ask((port) => {
  for (const make of [economyTexts, mergeTexts, interactionTexts, prankTexts, relicTexts]) callAll(make(port));
  callAll(runTexts(port));
  for (const roll of ['double_banana', 'affair', 'irs', 'raccoon']) prankTexts(port).chaosLabel(roll);
  for (const key of TURN_TEXTS) turnText(key, { name: 'Ada', card: 'The Fool' }, port);
});

describe('rules texts', () => {
  it('ask only for English keys and supply every placeholder of the English text', () => {
    const en = englishDictionary();
    const problems: string[] = [];
    for (const { key, params } of asked) {
      const text = en[key];
      if (text === undefined) { problems.push(`no key ${key}`); continue; }
      for (const [, name] of text.matchAll(/\{(\w+)[,}]/g)) if (!(name! in params)) problems.push(`${key} lacks {${name}}`);
    }
    expect(asked.length).toBeGreaterThan(80);
    expect(problems).toEqual([]);
  });

  it('read in Russian with plural forms and every placeholder filled', async () => {
    await loadDictionary('ru');
    expect(translateIn('ru', 'preview.random_steps', { n: 1 })).toBe('🎲 Случайно: 1 шаг');
    expect(translateIn('ru', 'preview.random_steps', { n: 3 })).toBe('🎲 Случайно: 3 шага');
    expect(translateIn('ru', 'preview.possible_stops', { n: 28 })).toBe('28 возможных остановок');
    for (const { key, params } of asked) expect(translateIn('ru', key, params)).not.toMatch(/\{\w+\}/);
  });
});
