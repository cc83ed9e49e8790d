// Scoped styles stay inside their components: a rule meant for ".reduced-motion .x" that compiles to a bare
// ".reduced-motion" (the root element) hides or dims the whole page for players with that setting.
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { compileStyle, parse } from '@vue/compiler-sfc';
import postcss from 'postcss';
import { describe, expect, it } from 'vitest';

const UI = join(__dirname, '../../ui');

function vueFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? vueFiles(join(dir, e.name)) : e.name.endsWith('.vue') ? [join(dir, e.name)] : []);
}

/** Selectors of the file's scoped styles that do not carry the component's scope. */
function unscopedSelectors(file: string): string[] {
  const { descriptor } = parse(readFileSync(file, 'utf8'), { filename: file });
  const out: string[] = [];
  for (const block of descriptor.styles.filter((s) => s.scoped)) {
    const { code } = compileStyle({ source: block.content, filename: file, id: 'data-v-test', scoped: true });
    postcss.parse(code).walkRules((rule) => {
      if (rule.parent?.type === 'atrule' && /keyframes$/.test((rule.parent as postcss.AtRule).name)) return;
      for (const sel of rule.selectors) if (!sel.includes('[data-v-test]')) out.push(sel);
    });
  }
  return out;
}

describe('scoped styles', () => {
  it('every rule of a scoped style targets its own component', () => {
    const found = vueFiles(UI).flatMap((f) => unscopedSelectors(f).map((s) => `${relative(UI, f)}: ${s}`));
    expect(found).toEqual([]);
  });
});
