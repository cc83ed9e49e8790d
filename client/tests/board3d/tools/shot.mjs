import { chromium } from 'playwright-core';
const [url, out, w = '1280', h = '800', wait = '4000'] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'] });
const page = await browser.newPage({ viewport: { width: +w, height: +h } });
page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') console.log('console', m.type(), m.text().slice(0, 300)); });
page.on('pageerror', (e) => console.log('pageerror', String(e).slice(0, 500)));
await page.goto(url);
await page.waitForTimeout(+wait);
await page.screenshot({ path: out });
const info = await page.evaluate(() => { const s = globalThis.__VELMORA_BOARD3D__; return s ? s.stats : null; });
console.log('stats', JSON.stringify(info), 'kind', await page.evaluate(() => document.querySelector('[data-board-kind]')?.getAttribute('data-board-kind')));
await browser.close();
