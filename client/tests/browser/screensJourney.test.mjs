// Every language at 960x600 and 1920x1080: set-up, the play screen with a card looked at and the glossary,
// an act cleared, the black market, a lost run, achievements and history. At each stop the page must show
// no English word the language's dictionary lacks, no element wider than the window, nothing of a dialog
// pushed out of the window, and no effect lying over an open dialog's controls or texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { withPage } from './platformHarness.mjs';
import { collectConsoleErrors } from './playHarness.mjs';
import { ALLOWED_WORDS, UNCHECKED_SELECTORS } from './textAllowList.mjs';

const SIZES = [[960, 600], [1920, 1080]];
// Effects play (no reduced motion) so the overlap check meets them; animation at double speed.
const SETTINGS = JSON.stringify({ reducedMotion: false, screenShake: false, textScale: 100, suitMarks: false, animSpeed: 2, liteBoard: true });
const MESSAGES = fileURLToPath(new URL('../../ui/i18n/messages/', import.meta.url));

/** The words of every text of one language's dictionary fragments, lower-cased. */
async function dictionaryWords(lang) {
  const words = new Set();
  for (const area of await readdir(MESSAGES)) {
    const text = await readFile(`${MESSAGES}${area}/${lang}.ts`, 'utf8').catch(() => '');
    for (const m of text.matchAll(/:\s*(['"])((?:\\.|(?!\1).)*)\1/g)) {
      for (const w of m[2].toLowerCase().match(/[\p{L}\p{N}]+/gu) ?? []) words.add(w);
    }
  }
  return words;
}

/** What the page shows at this moment, measured in the page. */
function measure(page, unchecked) {
  return page.evaluate((skip) => {
    const W = innerWidth, H = innerHeight;
    const visible = (el) => {
      const s = getComputedStyle(el);
      if (s.visibility === 'hidden' || s.display === 'none' || Number(s.opacity) === 0) return false;
      const r = el.getBoundingClientRect();
      return r.width > 0 && r.height > 0;
    };
    const clipped = (el) => {
      for (let a = el.parentElement; a && a !== document.body; a = a.parentElement) {
        const s = getComputedStyle(a);
        if (s.overflowX !== 'visible' || s.overflowY !== 'visible') return true;
      }
      return false;
    };
    const out = { texts: [], wide: [], outside: [], covered: [] };
    const board = document.querySelector('.game-layout__board');
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const el = n.parentElement;
      const text = n.textContent.trim();
      if (!el || !text || el.closest('script, style, .visually-hidden') || skip.some((s) => el.closest(s))) continue;
      if (!visible(el)) continue;
      out.texts.push(text);
    }
    for (const el of document.body.querySelectorAll('*')) {
      if (!visible(el) || board?.contains(el)) continue;
      const r = el.getBoundingClientRect();
      const name = `${el.tagName.toLowerCase()}.${[...el.classList].join('.')} "${(el.textContent ?? '').trim().slice(0, 40)}"`;
      if (r.width > W + 1) out.wide.push(`${name} ${Math.round(r.width)}px`);
      if (el.closest('[data-dialog-slot], [data-menu]') && !clipped(el) && (r.left < -1 || r.right > W + 1 || r.bottom > H + 1)) {
        out.outside.push(`${name} ${Math.round(r.left)}..${Math.round(r.right)} x ..${Math.round(r.bottom)}`);
      }
    }
    // Effects are click-through, so they are made hit-testable for the moment of the check.
    const slots = [...document.querySelectorAll('[data-dialog-slot]')];
    const top = slots[slots.length - 1];
    if (top) {
      const style = document.createElement('style');
      style.textContent = '.vfx > *, .vfx > * *, .flyer, .flyer *, .achievement-toast, .achievement-toast * { pointer-events: auto !important; }';
      document.head.appendChild(style);
      // Controls, and the texts that tell what they do.
      for (const c of top.querySelectorAll('button, input, select, a[href], h1, h2, h3, p, li, dt, dd, label')) {
        if (!visible(c)) continue;
        const r = c.getBoundingClientRect();
        const x = Math.min(W - 1, Math.max(0, r.left + r.width / 2)), y = Math.min(H - 1, Math.max(0, r.top + r.height / 2));
        const hit = document.elementFromPoint(x, y);
        const effect = hit?.closest('.vfx > *, .flyer, .achievement-toast');
        if (effect) out.covered.push(`"${c.textContent.trim().slice(0, 30)}" under ${effect.className}`);
      }
      style.remove();
    }
    return out;
  }, unchecked);
}

/**
 * Words shown that the language's own dictionary does not use: any English dictionary word, and for the
 * languages not written in Latin script any Latin word at all (Spanish shares the script, so its own texts
 * from the game's four-language data pass).
 */
function leaks(texts, lang, own, english) {
  if (lang === 'en') return [];
  const found = new Set();
  for (const t of texts) {
    // Seeds and codes mix in digits, roman numerals number the arcana.
    for (const w of t.toLowerCase().match(/[\p{L}\p{N}]{3,}/gu) ?? []) {
      if (/\d/.test(w) || /^[ivxlcdm]+$/.test(w) || own.has(w) || ALLOWED_WORDS.has(w)) continue;
      const latin = /^[a-z]+$/.test(w);
      if (english.has(w) || (lang !== 'es' && latin)) found.add(`${w} in "${t.slice(0, 60)}"`);
    }
  }
  return [...found];
}

for (const lang of ['en', 'zh', 'ru', 'es']) {
  test(`${lang}: every stop of a run reads in the language and fits 960x600 and 1920x1080`, { timeout: 240000 }, async () => {
    const own = await dictionaryWords(lang);
    const english = await dictionaryWords('en');
    await withPage(async ({ page, url, errors }) => {
      const log = collectConsoleErrors(page);
      const problems = [];
      const audit = async (stop) => {
        for (const [w, h] of SIZES) {
          await page.setViewportSize({ width: w, height: h });
          await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
          if (process.env.VELMORA_SHOTS) await page.screenshot({ path: `${process.env.VELMORA_SHOTS}/screens-${lang}-${stop.replace(/\s+/g, '-')}-${w}x${h}.png` });
          const m = await measure(page, UNCHECKED_SELECTORS);
          const at = `${stop} @${w}x${h}`;
          for (const l of leaks(m.texts, lang, own, english)) problems.push(`${at} leak: ${l}`);
          for (const e of m.wide) problems.push(`${at} wider than the window: ${e}`);
          for (const e of m.outside) problems.push(`${at} outside the window: ${e}`);
          for (const e of m.covered) problems.push(`${at} effect over the dialog: ${e}`);
        }
      };
      const onGame = (fn) => page.evaluate(fn);
      await page.addInitScript((settings) => {
        if (!sessionStorage.getItem('velmora_test_init')) {
          sessionStorage.setItem('velmora_test_init', '1');
          localStorage.setItem('velmora_ui_settings_v1', settings);
          localStorage.setItem('velmora_steam_ftue_done_v1', '1');
        }
      }, SETTINGS);
      await page.setViewportSize({ width: 960, height: 600 });
      await page.goto(`${url}?board=2d&campaign=demo_3&lang=${lang}`);

      await page.waitForSelector('[data-dialog="RunSetupModal"] [data-action="deal"]', { timeout: 60000 });
      // The boot splash fades over the first screen for a moment: the audit reads the screen once it is gone.
      await page.waitForSelector('#velmora-splash', { state: 'detached', timeout: 60000 });
      await audit('setup');
      // A fixed seed: the same offers and events every time.
      await page.fill('[data-dialog="RunSetupModal"] input', 'screens 1');
      await page.click('[data-action="deal"]');
      await page.waitForSelector('[data-dialog="RunSetupModal"]', { state: 'detached' });
      await page.waitForSelector('.hand:not(.hand--dimmed) [data-card-slot="1"]', { timeout: 30000 });
      await onGame(() => {
        const root = document.querySelector('#app');
        const seen = new Set();
        const find = (v) => {
          if (!v || typeof v !== 'object' || seen.has(v)) return null;
          seen.add(v);
          if (v.component?.props?.state?.players && v.component.props.run) return v.component.props;
          for (const k of ['component', 'subTree']) { const r = v[k] && find(k === 'component' ? v[k].subTree : v[k]); if (r) return r; }
          for (const list of [v.children, v.dynamicChildren]) if (Array.isArray(list)) for (const c of list) { const r = find(c); if (r) return r; }
          return null;
        };
        window.__testGame = find((root.__vue_app__?._container ?? root)._vnode);
      });
      assert.ok(await onGame(() => !!window.__testGame), 'the page game is reachable');

      // The play screen: a card looked at shows its text; the glossary opens.
      await page.hover('[data-card-slot="1"]');
      await page.click('[data-card-slot="1"]');
      await page.waitForSelector('[data-card-info]');
      await audit('card');
      for (const [w, h] of SIZES) {
        await page.setViewportSize({ width: w, height: h });
        const box = await page.locator('[data-card-info]').boundingBox();
        assert.ok(box && box.x >= 0 && box.y >= 0 && box.x + box.width <= w && box.y + box.height <= h, `card text on screen at ${w}x${h}: ${JSON.stringify(box)}`);
      }
      await page.click('[data-action="glossary"]');
      await page.waitForSelector('[data-glossary]');
      await audit('glossary');
      await page.click('[data-action="glossary-close"]');

      // An act cleared through the goal button: the outcome, its stamp and coins.
      await onGame(() => { const g = window.__testGame; g.run.getLocalPlayer(g.state).money = 60000; });
      await page.click('[data-action="cashout"]');
      await page.waitForSelector('[data-outcome="act"]');
      await audit('act cleared');
      await page.click('[data-action="black-market"]');
      await page.waitForSelector('[data-dialog="BlackMarketModal"] [data-action="next-act"]');
      await audit('black market');
      await page.click('[data-action="next-act"]');
      await page.waitForSelector('[data-dialog="BlackMarketModal"]', { state: 'detached', timeout: 30000 });
      await page.waitForFunction(() => document.querySelector('[data-screen="play"]')?.getAttribute('data-phase') === 'playing');
      await audit('act 2');

      // A lost run, then the collection and the history from the outcome.
      await onGame(() => { const g = window.__testGame; g.run.settleAct(g.state, 'out_of_turns'); });
      await page.waitForSelector('[data-outcome="defeat"]');
      await audit('defeat');
      await onGame(() => { window.__VELMORA_UI__.showAchievements = true; });
      await page.waitForSelector('[data-dialog="AchievementsModal"]');
      await audit('achievements');
      await onGame(() => { window.__VELMORA_UI__.showAchievements = false; });
      await page.waitForSelector('[data-dialog="AchievementsModal"]', { state: 'detached' });
      await page.click('[data-action="history"]');
      await page.waitForSelector('[data-dialog="RunHistoryModal"] [data-history-row]');
      await audit('history');

      assert.deepEqual(problems, []);
      assert.deepEqual(errors, []);
      assert.deepEqual(log.errors, []);
    });
  });
}
