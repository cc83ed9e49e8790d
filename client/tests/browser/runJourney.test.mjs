// A run's dialogs on the built page in Chromium: set-up with a typed seed, an act cleared through the goal
// button, the black market (its cards' pictures; buy, seal, burn, reroll), the next act, a lost run, dust spent in the talent
// tree and on a wonder, the run history, and the seed dealt again. Screenshots go to VELMORA_SHOTS when set.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPage } from './platformHarness.mjs';
import { collectConsoleErrors, FAST_SETTINGS } from './playHarness.mjs';

const SHOTS = process.env.VELMORA_SHOTS ?? '';

async function shot(page, name) {
  if (!SHOTS) return;
  await page.waitForTimeout(250);
  await page.screenshot({ path: `${SHOTS}/run-${name}.png` });
}

/** Finds the game a mounted dialog was given (its props) and keeps it on the page for the test's shortcuts. */
function grabDialogGame(page) {
  return page.evaluate(() => {
    const seen = new Set();
    const find = (vnode) => {
      if (!vnode || typeof vnode !== 'object' || seen.has(vnode)) return null;
      seen.add(vnode);
      const c = vnode.component;
      if (c) {
        if (c.props?.game?.run && c.props.game.state) return c.props.game;
        const r = find(c.subTree);
        if (r) return r;
      }
      for (const list of [vnode.children, vnode.dynamicChildren]) {
        if (Array.isArray(list)) for (const child of list) { const r = find(child); if (r) return r; }
      }
      return null;
    };
    const root = document.querySelector('#app');
    window.__testGame = find((root.__vue_app__?._container ?? root)._vnode);
    return !!window.__testGame;
  });
}

const onGame = (page, fn, arg) => page.evaluate(fn, arg);
const phase = (page) => page.getAttribute('[data-screen="play"]', 'data-phase');
const toast = (page) => page.textContent('[data-dialog="BlackMarketModal"] [data-toast]');

test('run dialogs: setup → act → black market → next act → defeat → talents, wonder, history, seed replay',
  { timeout: 240000 }, async () => {
    await withPage(async ({ page, url, errors }) => {
      const log = collectConsoleErrors(page);
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.addInitScript((settings) => {
        if (!sessionStorage.getItem('velmora_test_init')) {
          sessionStorage.setItem('velmora_test_init', '1');
          localStorage.setItem('velmora_ui_settings_v1', settings);
          localStorage.setItem('velmora_steam_ftue_done_v1', '1');
        }
      }, FAST_SETTINGS);
      await page.goto(`${url}?board=2d&campaign=demo_3`);

      // Set-up: a fresh profile opens it over the dealt run; pick the next deck, type a seed, deal.
      await page.waitForSelector('[data-dialog="RunSetupModal"] [data-action="deal"]', { timeout: 60000 });
      assert.ok(await grabDialogGame(page), 'the dialogs receive the page game');
      await page.keyboard.press('ArrowRight');
      assert.equal(await page.getAttribute('[data-deck]', 'data-deck'), 'property_tycoon');
      await page.fill('[data-dialog="RunSetupModal"] input', ' journey 7 ');
      await shot(page, 'setup');
      await page.click('[data-action="deal"]');
      await page.waitForSelector('[data-dialog="RunSetupModal"]', { state: 'detached' });
      await page.waitForSelector('[data-hand] .hand__slot', { timeout: 30000 });
      const first = await onGame(page, () => {
        const g = window.__testGame;
        return { seed: g.run.seed, deck: g.run.starterDeckId, hand: g.run.getLocalPlayer(g.state).hand.map((c) => c.cardId) };
      });
      assert.deepEqual([first.seed, first.deck], ['JOURNEY7', 'property_tycoon']);

      // The act: with the quota reached the goal chip becomes the way to the outcome.
      await onGame(page, () => { const g = window.__testGame; g.run.getLocalPlayer(g.state).money = 60000; });
      await page.click('[data-action="cashout"]');
      await page.waitForSelector('[data-outcome="act"]');
      assert.match(await page.textContent('[data-outcome="act"]'), /ACT 1 CLEARED/);
      await shot(page, 'act-cleared');
      await page.click('[data-action="black-market"]');
      await page.waitForSelector('[data-dialog="BlackMarketModal"] [data-action="next-act"]');
      // The offered cards show the generated pictures (foreground over background), not the drawn stand-in.
      await page.waitForFunction(() => {
        const imgs = [...document.querySelectorAll('[data-dialog="BlackMarketModal"] [data-offer] .card-face img')];
        return imgs.length >= 2 && imgs.every((i) => i.complete);
      }, null, { timeout: 10000 });
      const pictures = await page.$$eval('[data-dialog="BlackMarketModal"] [data-offer] .card-face img',
        (imgs) => imgs.map((i) => ({ src: new URL(i.src).pathname, decoded: i.naturalWidth > 0 })));
      assert.ok(pictures.some((p) => p.src.startsWith('/cards/foregrounds_')), JSON.stringify(pictures));
      assert.ok(pictures.some((p) => p.src.startsWith('/cards/backgrounds_fantasy/')), JSON.stringify(pictures));
      assert.ok(pictures.every((p) => p.decoded), JSON.stringify(pictures));
      await shot(page, 'black-market');

      // Black market: buy a card, seal one, burn one, reroll.
      const deckSize = await onGame(page, () => window.__testGame.run.runDeck.length);
      await page.click('[data-offer]');
      assert.match(await toast(page), /^Added /);
      await page.click('[data-service="seal"]');
      await page.click('[data-seal="banana"]');
      await shot(page, 'black-market-seal');
      await page.click('[data-deck-card]:not(:has(.mc--golden))');
      assert.match(await toast(page), /^Sealed /);
      await page.click('[data-service="burn"]');
      await page.click('[data-deck-card]');
      assert.match(await toast(page), /^Burned /);
      await page.click('[data-action="reroll"]');
      assert.equal(await toast(page), 'Restocked');
      assert.equal(await onGame(page, () => window.__testGame.run.runDeck.length), deckSize);
      await page.click('[data-action="next-act"]');
      await page.waitForSelector('[data-dialog="BlackMarketModal"]', { state: 'detached', timeout: 30000 });
      await page.waitForFunction(() => document.querySelector('[data-screen="play"]')?.getAttribute('data-phase') === 'playing');
      assert.equal(await onGame(page, () => window.__testGame.run.currentAct.actNumber), 2);

      // A lost act ends the run.
      await onGame(page, () => { const g = window.__testGame; g.run.settleAct(g.state, 'out_of_turns'); });
      await page.waitForSelector('[data-outcome="defeat"]');
      assert.equal(await page.textContent('[data-figure="seed"]'), 'JOURNEY7');
      const dust = await page.evaluate(() => window.__VELMORA_ROGUELIKE_META__.arcanaDust);
      assert.ok(dust >= 40 + 36, `dust after the run: ${dust}`);
      await shot(page, 'defeat');

      // "Decks" opens the set-up over the outcome; Escape leaves it.
      await page.click('[data-action="decks"]');
      await page.waitForSelector('[data-dialog="RunSetupModal"] .dlg__panel');
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-dialog="RunSetupModal"]', { state: 'detached' });

      // Talents: unlock the root node; wonders: build the first one.
      await page.click('[data-action="talents"]');
      await page.waitForSelector('[data-dialog="TreeOfLifeModal"] [data-action="upgrade"]');
      await page.click('[data-action="upgrade"]');
      assert.match(await page.textContent('[data-dialog="TreeOfLifeModal"] [data-toast]'), /Lv\.1\/3/);
      await shot(page, 'tree');
      await page.click('[data-action="to-wonders"]');
      await page.waitForSelector('[data-dialog="RealmModal"] [data-build="1"]');
      await page.click('[data-build="1"]');
      assert.match(await page.textContent('[data-dialog="RealmModal"] [data-toast]'), /^Built /);
      await shot(page, 'wonders');
      const spent = await page.evaluate(() => {
        const m = window.__VELMORA_ROGUELIKE_META__;
        return { dust: m.arcanaDust, rank: m.getSephirahRank(10), built: m.getWorldWonderBuiltArray(1)[0], cities: m.defeatedCities.length };
      });
      // Node 10 costs 35; an era-1 wonder 40, 5 % less per defeated city.
      const wonder = Math.max(20, Math.round(40 * (1 - Math.min(0.4, 0.05 * spent.cities))));
      assert.deepEqual(spent, { dust: dust - 35 - wonder, rank: 1, built: 1, cities: spent.cities });
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-dialog="RealmModal"]', { state: 'detached' });

      // History: the finished run with its seed; replaying deals the same opening hand.
      await page.click('[data-action="history"]');
      await page.waitForSelector('[data-dialog="RunHistoryModal"] [data-history-row]');
      assert.equal(await page.locator('[data-history-row]').count(), 1);
      assert.match(await page.textContent('[data-history-row]'), /JOURNEY7/);
      await shot(page, 'history');
      await page.click('[data-action="replay"]');
      await page.waitForSelector('[data-dialog="RunHistoryModal"]', { state: 'detached', timeout: 30000 });
      await page.waitForFunction(() => document.querySelector('[data-screen="play"]')?.getAttribute('data-phase') === 'playing');
      const again = await onGame(page, () => {
        const g = window.__testGame;
        return { seed: g.run.seed, deck: g.run.starterDeckId, hand: g.run.getLocalPlayer(g.state).hand.map((c) => c.cardId) };
      });
      assert.deepEqual(again, first);
      assert.equal(await phase(page), 'playing');

      assert.deepEqual(errors, []);
      assert.deepEqual(log.errors, []);
    });
  });
