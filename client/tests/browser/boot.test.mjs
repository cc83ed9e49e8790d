// The built page in Debian's Chromium: the splash speaks the asked language, the client boots and the
// splash leaves once the game shows, without page errors.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPage } from './platformHarness.mjs';

test('boot page: Russian splash, game mounted, splash removed, worker and manifest, no page errors', async () => {
  await withPage(async ({ page, url, errors }) => {
    await page.goto(`${url}?lang=RU`);
    const status = await page.locator('[data-splash-status]').textContent();
    assert.match(status ?? '', /\(\d+%\)(\.\.\.)?$/);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
    await page.waitForFunction(() => window.__VELMORA_BOOTED__ === true, null, { timeout: 30000 });
    // Dismissal: board and hand, or 3000 ms after boot; the layer is gone after its fade.
    // A generous deadline: the fade is timed by the page, and a loaded machine stretches every timer.
    await page.waitForFunction(() => !document.getElementById('velmora-splash'), null, { timeout: 60000 });
    assert.ok(await page.evaluate(() => document.getElementById('app').childElementCount > 0));
    // Outside the host the pass-through worker is registered and the web app manifest is served.
    const offline = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration('/');
      const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
      return { scope: registration ? new URL(registration.scope).pathname : null, name: manifest.name, start: manifest.start_url };
    });
    assert.deepEqual(offline, { scope: '/', name: 'Velmora', start: '/?pwa=1' });
    assert.deepEqual(errors, []);
  });
});
