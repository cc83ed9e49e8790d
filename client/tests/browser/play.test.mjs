// The play screen on the built page in Chromium: a whole act with the mouse, another with the keyboard
// alone, and the language switch.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { playAct, withPlayPage } from './playHarness.mjs';

const ENDED = ['act_victory', 'run_victory', 'run_defeat', 'shop'];

test('mouse: act 1 plays to its outcome without console errors', { timeout: 300000 }, async () => {
  // A fixed seed: on a random deal the act could end before the third card.
  await withPlayPage('&campaign=demo_3&seed=MOUSE1', async ({ page, errors, log }) => {
    // A single-player game: no request goes to a service or to another origin while it is played.
    const origin = new URL(page.url()).origin;
    const offsite = [];
    page.on('request', (r) => {
      const u = new URL(r.url());
      if (u.pathname.startsWith('/api/') || (/^https?:$/.test(u.protocol) && u.origin !== origin)) offsite.push(r.url());
    });
    // The menu opens from the avatar and its settings answer clicks.
    await page.click('[data-action="menu"]');
    // Profile: the token cycles to the next model and the name is kept, both for the next visit.
    await page.click('[data-action="model"]');
    await page.fill('[data-field="name"]', 'Ada Lovelace of Velmora');
    await page.press('[data-field="name"]', 'Enter');
    assert.deepEqual(await page.evaluate(() => [localStorage.getItem('velmora_model_id'), localStorage.getItem('velmora_player_name')]),
      ['1', 'Ada Lovelace of']);
    await page.click('[data-setting="suitMarks"]');
    assert.ok(await page.evaluate(() => document.documentElement.classList.contains('suit-marks')));
    await page.click('[data-action="resume"]');
    // Suit marks show on the cards; the document itself stays visible with reduced motion on.
    assert.ok(await page.isVisible('[data-hand] .card-face__mark'));
    assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).display), 'block');

    // Hovering a card shows what it does beside the fan, clear of the cards.
    await page.hover('[data-card-slot="0"]');
    const info = await page.waitForSelector('[data-card-info]');
    assert.ok((await info.textContent()).trim().length > 3);
    const infoBox = await info.boundingBox();
    const firstCard = await page.locator('[data-card-slot="0"]').boundingBox();
    assert.ok(infoBox.x + infoBox.width < firstCard.x, 'the card panel stays left of the fan');
    // The engine's quote of the hovered card shows in the panel and the run bar, and goes with the hover.
    await page.waitForSelector('[data-card-exact]');
    await page.waitForSelector('[data-landing-preview]');
    await page.mouse.move(5, 400);
    await page.waitForSelector('[data-landing-preview]', { state: 'detached' });

    const result = await playAct(page, 'mouse');
    assert.ok(ENDED.includes(result.phase), `the act ended (${JSON.stringify(result)})`);
    assert.ok(result.plays >= 3);
    assert.deepEqual(errors, []);
    assert.deepEqual(log.errors, []);
    assert.deepEqual(offsite, []);
  });
});

test('keyboard only: select, reverse, nudge, discard, play, routes and dialog defaults to the outcome', { timeout: 300000 }, async () => {
  // A fixed seed: on a random deal the act could end before the third card.
  await withPlayPage('&campaign=demo_3&seed=MOUSE1', async ({ page, errors, log }) => {
    // Number keys with four or more cards: the first press selects.
    const count = await page.locator('[data-hand] .hand__slot').count();
    if (count >= 4) {
      await page.keyboard.press('2');
      assert.equal(await page.getAttribute('[data-card-slot="1"]', 'aria-selected'), 'true');
      await page.keyboard.press('r');
      assert.ok(await page.$('[data-card-slot="1"].is-reversed'));
      await page.keyboard.press('r');
      await page.keyboard.press('Escape');
      assert.equal(await page.$('[data-card-slot].is-selected'), null);
    }
    await page.keyboard.press('f');
    assert.match(await page.textContent('[data-action="speed"]'), /2x/);

    const result = await playAct(page, 'keyboard');
    assert.ok(ENDED.includes(result.phase), `the act ended (${JSON.stringify(result)})`);
    assert.ok(result.discards >= 1 && result.reversed >= 1);
    assert.deepEqual(errors, []);
    assert.deepEqual(log.errors, []);
  });
});

test('fresh profile: the setup dialog offers no resume of the run just dealt, and Enter deals', { timeout: 60000 }, async () => {
  await withPlayPage('&campaign=demo_3', async ({ page, errors }) => {
    await page.waitForFunction(() => !!localStorage.getItem('velmora_steam_run_save_v1'));
    assert.equal(await page.$('[data-dialog="RunSetupModal"] [data-action="resume"]'), null);
    await page.keyboard.press('Enter');
    await page.waitForSelector('[data-dialog="RunSetupModal"]', { state: 'detached', timeout: 15000 });
    await page.waitForSelector('.hand:not(.hand--dimmed):not(.hand--rival) .hand__slot', { timeout: 30000 });
    assert.equal(await page.getAttribute('[data-screen="play"]', 'data-phase'), 'playing');
    assert.deepEqual(errors, []);
  }, { setup: true });
});

test('gamepad: the pad moves the selection, reverses, plays, and opens and closes the menu', { timeout: 90000 }, async () => {
  await withPlayPage('&campaign=demo_3', async ({ page, errors }) => {
    await page.evaluate(() => {
      const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
        buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
      window.__testPad = pad;
      Object.defineProperty(navigator, 'getGamepads', { value: () => [pad], configurable: true });
      window.dispatchEvent(new Event('gamepadconnected'));
    });
    // The page polls the pad once per animation frame: two frames later it has seen the change,
    // however slow the machine.
    const frames = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const press = async (button) => {
      await page.evaluate((b) => { window.__testPad.buttons[b] = { pressed: true, touched: true, value: 1 }; }, button);
      await frames();
      await page.evaluate((b) => { window.__testPad.buttons[b] = { pressed: false, touched: false, value: 0 }; }, button);
      await frames();
    };
    await page.waitForSelector('.hand:not(.hand--dimmed):not(.hand--rival) .hand__slot');
    await press(15); // right: the first card
    await press(15); // right: the second
    assert.equal(await page.getAttribute('[data-card-slot="1"]', 'aria-selected'), 'true');
    assert.match(await page.textContent('[data-run-bar]'), /LB/, 'key labels switch to the pad');
    await press(3); // Y: reverse
    assert.ok(await page.$('[data-card-slot="1"].is-reversed'));
    await press(9); // Start: menu
    await page.waitForSelector('[data-menu]');
    await press(1); // B: close
    await page.waitForSelector('[data-menu]', { state: 'detached' });
    await press(0); // A: play the selected card
    // The play counts whatever follows it (a walk, a crossroads choice, a dialog): the deal is random.
    await page.waitForFunction(() => (window.__VELMORA_RUN_STATE__?.totalCardsPlayed ?? 0) > 0, null, { timeout: 10000 });
    assert.deepEqual(errors, []);
  });
});

test('language switch: each language shows its texts with no missing key', { timeout: 120000 }, async () => {
  await withPlayPage('', async ({ page, errors }) => {
    const rawKey = /\b(play|dialogs|game|cards)\.[a-z_.]+\b|\b(hand|menu|common|prompt|turn|card|space)_[a-z_]+\b/;
    const seen = {};
    for (const [lang, label, word] of [['ru', 'RU', 'Меню'], ['es', 'ES', 'Menú'], ['zh', '中', '菜单'], ['en', 'EN', 'Menu']]) {
      await page.click('[data-action="menu"]');
      await page.click(`[data-lang="${lang}"]`);
      await page.waitForFunction((l) => document.documentElement.lang.startsWith(l), lang);
      await page.waitForFunction((w) => document.querySelector('[data-menu]')?.textContent?.includes(w), word);
      const text = await page.evaluate(() => document.body.innerText);
      assert.doesNotMatch(text, rawKey, `no raw key in ${lang}`);
      seen[lang] = await page.textContent('[data-action="resume"]');
      await page.click('[data-action="resume"]');
      void label;
    }
    assert.equal(new Set(Object.values(seen)).size, 4);
    // The choice is kept for the next visit.
    assert.equal(await page.evaluate(() => localStorage.getItem('velmora_lang_v2')), 'en');
    assert.deepEqual(errors, []);
  });
});
