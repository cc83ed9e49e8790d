// The built client in Chromium, served with the generated media folder at the empty
// asset base: the hand's pictures are preloaded, the board shows its skyline sprites,
// props and tokens, the first gesture starts one of the music tracks, and no media
// request fails. Screenshots of the hand and the
// board land in build/test-results/ for a look.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startStaticServer } from '../../scripts/serve-static.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));
const dist = join(root, 'client/dist');
const shots = join(root, 'build/test-results');
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];
const MEDIA = /\/(cards|assets\/landmarks|audio)\//;

async function until(condition, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  while (!condition()) {
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

test('the game in the browser shows the generated art', {
  skip: existsSync(join(dist, 'index.html')) ? false : 'no client build',
  timeout: 240000,
}, async () => {
  const { chromium } = createRequire(join(root, 'client/package.json'))('playwright-core');
  const server = await startStaticServer(dist, 0);
  const profile = mkdtempSync(join(tmpdir(), 'velmora-media-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: FLAGS, viewport: { width: 1280, height: 800 },
  });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    const media = [];
    page.on('response', (res) => { if (MEDIA.test(res.url())) media.push({ url: res.url(), status: res.status() }); });
    await page.goto(server.url);
    await page.waitForFunction(() => window.__VELMORA_HAND_RENDERED__ === true, null, { timeout: 60000 });

    // The hand (then the deck) is preloaded: card backgrounds and foregrounds are requested and served.
    await until(() => media.some((m) => m.url.includes('/cards/backgrounds_fantasy/') && m.status === 200) &&
      media.some((m) => /\/cards\/foregrounds_\w+\//.test(m.url) && m.status === 200), 40000, 'card pictures');
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: join(shots, 'media-hand.png'), clip: { x: 240, y: 540, width: 800, height: 260 } });

    // The board: skyline sprites, park props and tokens arrive as decoded pictures.
    await page.waitForFunction(() => {
      const loaded = [...document.images].filter((i) => i.complete && i.naturalWidth > 0).map((i) => i.currentSrc);
      return loaded.filter((s) => s.includes('/assets/landmarks/landmark_')).length >= 5 &&
        loaded.some((s) => s.includes('/assets/landmarks/token_')) &&
        loaded.some((s) => s.includes('/assets/landmarks/prop_'));
    }, null, { timeout: 60000 });
    await page.screenshot({ path: join(shots, 'media-board.png') });

    // Sound starts with the first gesture; the music is fetched from the folder.
    await page.keyboard.press('Shift');
    await until(() => media.some((m) => /\/audio\/Bouncy_Island_Beat(_var\d)?\.mp3$/.test(m.url) && m.status === 200), 30000,
      'a music track');

    const failed = media.filter((m) => m.status >= 400);
    assert.deepEqual(failed, [], 'media requests that failed');
  } finally {
    await context.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
});
