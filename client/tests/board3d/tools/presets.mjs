// Screenshots of the board lab on each of the eight preset boards (a real run launched at that act),
// at the given sizes, on software GL. Builds the lab page first unless --no-build.
// Usage: node client/tests/board3d/tools/presets.mjs [--out DIR] [--size 1280x800,960x600] [--acts 0,1,...] [--no-build]
import { mkdir, rm, symlink } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { join } from 'node:path';

const root = fileURLToPath(new URL('../../../../', import.meta.url));
const client = join(root, 'client');
const lab = join(root, 'build/bench/board-lab');
const args = process.argv.slice(2);
const opt = (name, dflt) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : dflt; };
const out = opt('--out', join(root, 'build/shots/board3d'));
const sizes = opt('--size', '1280x800,960x600').split(',').map((s) => s.split('x').map(Number));
const acts = opt('--acts', '0,1,2,3,4,5,6,7').split(',').map(Number);
const wait = Number(opt('--wait', '3500'));

const { chromium } = await import(pathToFileURL(join(client, 'node_modules/playwright-core/index.mjs')).href);
const { startStaticServer } = await import(pathToFileURL(join(root, 'scripts/serve-static.mjs')).href);

if (!args.includes('--no-build')) {
  const { build } = await import(pathToFileURL(join(client, 'node_modules/vite/dist/node/index.js')).href);
  await build({
    configFile: join(client, 'vite.config.ts'), root: join(client, 'ui/board3d/lab'), logLevel: 'warn',
    build: { outDir: lab, emptyOutDir: true, rollupOptions: { input: join(client, 'ui/board3d/lab/index.html') } },
  });
  const media = join(root, 'build/Velmora-Assets/assets');
  if (existsSync(media)) {
    await rm(join(lab, 'assets/landmarks'), { recursive: true, force: true });
    await symlink(join(media, 'landmarks'), join(lab, 'assets/landmarks'));
  }
}
await mkdir(out, { recursive: true });
const server = await startStaticServer(lab);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
  for (const act of acts) {
    for (const [w, h] of sizes) {
      const page = await browser.newPage({ viewport: { width: w, height: h } });
      const problems = [];
      page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text().slice(0, 200)); });
      page.on('pageerror', (e) => problems.push(String(e).slice(0, 200)));
      await page.goto(`${server.url}?act=${act}&lang=en`);
      await page.waitForFunction(() => window.__VELMORA_BOARD_RENDERED__ === true, null, { timeout: 60000 }).catch(() => {});
      await page.waitForTimeout(wait);
      const file = join(out, `act${act + 1}-${w}x${h}.png`);
      await page.screenshot({ path: file });
      const stats = await page.evaluate(() => globalThis.__VELMORA_BOARD3D__?.stats ?? null);
      console.log(file, stats ? `draw calls ${stats.drawCalls}` : 'no 3D board', problems.length ? problems : '');
      await page.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
