// Writes the page driver of bench/host_memory.sh: the bot-only simulation of bench/bot_sim.mjs
// (same functions, same board) run inside the desktop host's page against the engine module the
// client itself loaded, plus a frame-interval sample of the live play screen.
// Usage: node bench/host_tier_driver.mjs OUT.js
import { writeFileSync } from 'node:fs';
import { BOARD, maxStepsByCard, simulate } from './bot_sim.mjs';
import { player } from '../tests/wasm/helpers.mjs';

// bot_sim.mjs keeps seat() and botView() private; their sources are read from the file.
const source = (await import('node:fs')).readFileSync(new URL('./bot_sim.mjs', import.meta.url), 'utf8');
const fn = (name) => {
  const m = new RegExp(`function ${name}\\([^]*?\\n}\\n`).exec(source);
  if (!m) throw new Error(`bot_sim.mjs has no function ${name}`);
  return m[0];
};

const page = String.raw`
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;
  var BOARD = ${JSON.stringify(BOARD)};
  ${player.toString()}
  ${fn('seat')}
  ${fn('botView')}
  ${maxStepsByCard.toString()}
  ${simulate.toString()}
  var loadedAt = 0;
  window.addEventListener('load', function () { loadedAt = Date.now(); });
  function sleep(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  // Deadline by the clock: a busy page stretches every timer.
  async function until(test, ms) {
    var end = Date.now() + ms;
    while (!test() && Date.now() < end) await sleep(50);
    return test();
  }
  function write(name, value) { return invoke('steam_cloud_write', { fileName: name, content: JSON.stringify(value) }); }
  function frames(n) {
    return new Promise(function (resolve) {
      var last = 0, gaps = [];
      function tick(t) {
        if (last) gaps.push(t - last);
        last = t;
        if (gaps.length < n) requestAnimationFrame(tick); else resolve(gaps);
      }
      requestAnimationFrame(tick);
    });
  }
  function median(xs) { var s = xs.slice().sort(function (a, b) { return a - b; }); return s[Math.floor(s.length / 2)]; }
  async function run() {
    var booted = await until(function () { return window.__VELMORA_BOOTED__ === true && window.__VELMORA_HAND_RENDERED__ === true; }, 30000);
    var m = typeof window.__VELMORA_ENGINE_MODULE__ === 'function' ? window.__VELMORA_ENGINE_MODULE__() : null;
    var result = { loadedAt: loadedAt, booted: booted, engine: !!m };
    if (m) {
      simulate(m, { rounds: 30 });
      var times = [], stats;
      for (var i = 0; i < 7; i++) {
        var t0 = performance.now();
        stats = simulate(m, { rounds: 30, seed: BigInt(i + 1) });
        times.push(performance.now() - t0);
      }
      result.simMedianMs = median(times);
      result.commands = stats.commands;
      result.failures = stats.failures;
      result.usPerCommand = result.simMedianMs * 1000 / stats.commands;
    }
    result.frameMedianMs = median(await frames(30));
    var bridge = [];
    for (var k = 0; k < 20; k++) { var b0 = performance.now(); await invoke('steam_get_runtime_info', {}); bridge.push(performance.now() - b0); }
    result.bridgeMs = median(bridge);
    result.board = (document.querySelector('[data-board-kind]') || { getAttribute: function () { return null; } }).getAttribute('data-board-kind');
    await write('bench_tier_ready.json', result);
    var end = Date.now() + 60000;
    while (Date.now() < end && await invoke('steam_cloud_read', { fileName: 'bench_go.json' }) === null) await sleep(100);
    await invoke('desktop_quit_app', {});
  }
  window.addEventListener('load', function () { run().catch(function (e) { write('bench_tier_ready.json', { error: String(e && e.stack || e) }); }); });
})();
`;
writeFileSync(process.argv[2], page);
