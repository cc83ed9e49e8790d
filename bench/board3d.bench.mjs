// Board view figures in headless Chromium (a fresh temporary profile) on software GL at 1280 × 800, on the largest preset: frame
// times (median, p95) while four tokens walk eight hops each, draw calls, and the page's memory, for the
// 3D board and for the lite 2D board. Builds the board lab page into build/bench/board-lab first.
// Usage: node bench/board3d.bench.mjs  (prints a JSON line per board and a summary)
import { mkdir, rm, symlink } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { join } from 'node:path';
import { cpus, loadavg } from 'node:os';

const root = fileURLToPath(new URL('..', import.meta.url));
const client = join(root, 'client');
const out = join(root, 'build/bench/board-lab');
const { build } = await import(pathToFileURL(join(client, 'node_modules/vite/dist/node/index.js')).href);
const { chromium } = await import(pathToFileURL(join(client, 'node_modules/playwright-core/index.mjs')).href);
const { startStaticServer } = await import(pathToFileURL(join(root, 'scripts/serve-static.mjs')).href);

async function buildLab() {
  await build({
    configFile: join(client, 'vite.config.ts'),
    root: join(client, 'ui/board3d/lab'),
    logLevel: 'warn',
    build: { outDir: out, emptyOutDir: true, rollupOptions: { input: join(client, 'ui/board3d/lab/index.html') } },
  });
  // The generated media sit beside the page the way the asset base serves them.
  const media = join(root, 'build/Velmora-Assets/assets');
  if (existsSync(media)) {
    await rm(join(out, 'assets/landmarks'), { recursive: true, force: true });
    await symlink(join(media, 'landmarks'), join(out, 'assets/landmarks'));
  }
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function measure(browser, url, board) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  await page.goto(`${url}?bench=1&act=largest&board=${board}`);
  await page.waitForFunction(() => window.__lab && document.querySelector('[data-board-kind]'), null, { timeout: 60000 });
  if (board === '3d') await page.waitForFunction(() => window.__VELMORA_BOARD_RENDERED__ === true, null, { timeout: 60000 });
  // Past the deferred props and traffic, and the first picture decodes.
  await page.waitForTimeout(2500);
  const result = await page.evaluate(async () => {
    const lab = window.__lab;
    const frames = [];
    let last = performance.now();
    let sampling = true;
    const tick = (t) => {
      frames.push(t - last);
      last = t;
      if (sampling) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    const t0 = performance.now();
    lab.walkAll(8);
    await new Promise((resolve) => {
      const poll = () => (lab.idle() ? resolve() : setTimeout(poll, 50));
      setTimeout(poll, 100);
    });
    sampling = false;
    const scene = window.__VELMORA_BOARD3D__;
    return {
      frames: frames.slice(1), walkMs: performance.now() - t0, nodes: lab.state.board.length, act: lab.act + 1,
      drawCalls: scene ? scene.stats.drawCalls : 0, triangles: scene ? scene.stats.triangles : 0,
      softwareGl: scene ? scene.softwareGl : null, domNodes: document.getElementsByTagName('*').length,
    };
  });
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  await page.close();
  const sorted = [...result.frames].sort((a, b) => a - b);
  return {
    board, act: result.act, spaces: result.nodes, frames: sorted.length,
    frameMedianMs: +percentile(sorted, 0.5).toFixed(2), frameP95Ms: +percentile(sorted, 0.95).toFixed(2),
    // Frames come at the display's 60 Hz beat: the share that missed a beat says more than a quantised p95.
    missedBeatPct: +((100 * sorted.filter((f) => f > 20).length) / Math.max(1, sorted.length)).toFixed(1),
    walkMs: Math.round(result.walkMs), drawCalls: result.drawCalls, triangles: result.triangles, softwareGl: result.softwareGl,
    jsHeapMB: +(metrics.JSHeapUsedSize / 1048576).toFixed(1), domNodes: result.domNodes,
  };
}

await mkdir(join(root, 'build/bench'), { recursive: true });
await buildLab();
const server = await startStaticServer(out);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
// Software GL draws on the CPU: the machine's load when the run started says how to read the figures.
console.log(`[bench] board view: load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores at the start`);
try {
  for (const board of ['3d', '2d']) {
    const r = await measure(browser, server.url, board);
    console.log(JSON.stringify(r));
    console.log(`[bench] board ${board}: act ${r.act} (${r.spaces} spaces), frame median ${r.frameMedianMs} ms, p95 ${r.frameP95Ms} ms `
      + `over ${r.frames} frames (${r.missedBeatPct} % missed a 60 Hz beat), draw calls ${r.drawCalls}, JS heap ${r.jsHeapMB} MB, ${r.domNodes} elements`);
  }
} finally {
  await browser.close();
  await server.close();
}
