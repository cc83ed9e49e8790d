// Play-screen figures on the built page in headless Chromium: navigation to the first playable hand,
// main-thread time per rival turn, and the JavaScript the first screen downloads (gzip).
import { gzipSync } from 'node:zlib';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from '../client/node_modules/playwright-core/index.mjs';
import { startStaticServer } from '../scripts/serve-static.mjs';

const dist = fileURLToPath(new URL('../client/dist/', import.meta.url));
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];
const LOADS = Number(process.env.VELMORA_BENCH_LOADS ?? 7);
const RIVAL_TURNS = Number(process.env.VELMORA_BENCH_RIVAL_TURNS ?? 6);

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

/** Size of the scripts the page fetched before its first playable hand (lazy dialogs and languages excluded). */
async function initialJs(files) {
  let raw = 0, gz = 0;
  for (const f of new Set(files)) {
    const buf = await readFile(join(dist, f));
    raw += buf.length;
    gz += gzipSync(buf, { level: 9 }).length;
  }
  return { files: files.length, rawKb: raw / 1024, gzipKb: gz / 1024 };
}

async function withBrowser(body) {
  const server = await startStaticServer(dist);
  const profile = await mkdtemp(join(tmpdir(), 'velmora-bench-'));
  const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', headless: true, args: FLAGS });
  try {
    await body(context, server.url);
  } finally {
    await context.close();
    await server.close();
    await rm(profile, { recursive: true, force: true });
  }
}

const HAND_READY = () => !!document.querySelector('[data-hand]:not(.hand--dimmed):not(.hand--rival) .hand__slot');

async function navigationToHand(context, url) {
  const times = [];
  let scripts = [];
  for (let i = 0; i < LOADS; i++) {
    const page = await context.newPage();
    const seen = [];
    page.on('request', (r) => { if (r.resourceType() === 'script') seen.push(new URL(r.url()).pathname.replace(/^\//, '')); });
    await page.goto(`${url}?setup=0&board=2d`);
    await page.waitForFunction(HAND_READY, null, { timeout: 30000, polling: 'raf' });
    times.push(await page.evaluate(() => performance.now()));
    if (i === 0) scripts = [...seen];
    await page.close();
  }
  return { times, scripts };
}

/** Main-thread busy time (CDP task duration) while rivals move, divided by the rival turns seen. */
async function rivalTurnCost(context, url) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value * 1000;
  const taskMs = () => metric('TaskDuration');
  const split = async () => ({ script: await metric('ScriptDuration'), layout: await metric('LayoutDuration'), style: await metric('RecalcStyleDuration') });
  await page.goto(`${url}?setup=0&board=2d`);
  await page.waitForFunction(HAND_READY, null, { timeout: 30000 });
  const perTurn = [];
  let guard = 0;
  while (perTurn.length < RIVAL_TURNS && guard++ < 200) {
    const phase = await page.getAttribute('[data-screen="play"]', 'data-phase');
    if (phase !== 'playing') break;
    if (await page.$('[data-dialog-slot]')) { await page.locator('[data-dialog-slot] button:not([disabled])').last().click().catch(() => {}); continue; }
    if (await page.$('.hand--routes')) { await page.click('[data-card-slot="0"]').catch(() => {}); continue; }
    if (await page.evaluate(HAND_READY)) {
      await page.keyboard.press('Enter');
      // Measure each rival seat from the banner naming it until the next seat moves.
      await page.waitForSelector('[data-rival-banner]', { timeout: 15000 }).catch(() => {});
      let who = await page.textContent('[data-rival-banner] b').catch(() => null);
      while (who && perTurn.length < RIVAL_TURNS) {
        const t0 = await taskMs();
        const s0 = await split();
        const w0 = Date.now();
        await page.waitForFunction((name) => document.querySelector('[data-rival-banner] b')?.textContent !== name, who, { timeout: 30000 });
        const s1 = await split();
        perTurn.push({ busyMs: (await taskMs()) - t0, wallMs: Date.now() - w0, scriptMs: s1.script - s0.script,
          layoutMs: s1.layout - s0.layout + s1.style - s0.style });
        who = await page.textContent('[data-rival-banner] b').catch(() => null);
      }
      continue;
    }
    await page.waitForTimeout(100);
  }
  await page.close();
  return perTurn;
}

await withBrowser(async (context, url) => {
  const { times: nav, scripts } = await navigationToHand(context, url);
  const js = await initialJs(scripts.filter((f) => f.endsWith('.js')));
  console.log(`[bench] play screen: initial JavaScript ${js.gzipKb.toFixed(1)} KB gzip (${js.rawKb.toFixed(1)} KB raw, ${js.files} files; goal <= 350 KB)`);
  console.log(`[bench] play screen: navigation to the first playable hand, median ${median(nav).toFixed(0)} ms over ${nav.length} loads (min ${Math.min(...nav).toFixed(0)}, max ${Math.max(...nav).toFixed(0)}; goal <= 1500 ms)`);
  const turns = await rivalTurnCost(context, url);
  if (turns.length) {
    console.log(`[bench] play screen: main-thread time per rival turn, median ${median(turns.map((t) => t.busyMs)).toFixed(1)} ms `
      + `(of it script ${median(turns.map((t) => t.scriptMs)).toFixed(1)} ms, style and layout ${median(turns.map((t) => t.layoutMs)).toFixed(1)} ms; `
      + `wall ${median(turns.map((t) => t.wallMs)).toFixed(0)} ms, ${turns.length} turns)`);
  } else {
    console.log('[bench] play screen: no rival turn observed');
  }
});
