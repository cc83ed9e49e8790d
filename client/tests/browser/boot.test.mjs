// The built page in Debian's Chromium: the engine boots and nothing errors.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../../../scripts/serve-static.mjs';

const dist = fileURLToPath(new URL('../../dist/', import.meta.url));

test('boot page loads the engine and reports the card count', async () => {
  const server = await startStaticServer(dist);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-quic'],
  });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('console', (msg) => {
      if (msg.type() === 'error') errors.push(msg.text());
    });
    page.on('pageerror', (err) => errors.push(String(err)));
    await page.goto(server.url);
    const status = page.locator('#engine-status[data-cards]:not([data-cards=""])');
    await status.waitFor({ timeout: 30000 });
    assert.equal(await status.getAttribute('data-cards'), '78');
    assert.match(await status.textContent(), /Engine ready: 78 cards/);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
