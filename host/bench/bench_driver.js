// Benchmark driver for velmora-desktop (injected with --run-script). Reports the page's load
// time, waits until the bench script has sampled memory, measures asset-scheme throughput
// for a 200 KB image, stores the figures as "bench_result.json" and quits.
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;

  function sleep(ms) { return new Promise(function (resolve) { setTimeout(resolve, ms); }); }

  async function fetchAll(base, count, parallel) {
    var next = 0;
    var bytes = 0;
    async function worker() {
      while (next < count) {
        var i = next++;
        var response = await fetch(base + '/bench/image-200k.png?i=' + i + '&r=' + Math.random(), { cache: 'no-store' });
        var body = await response.arrayBuffer();
        bytes += body.byteLength;
      }
    }
    var started = performance.now();
    var workers = [];
    for (var w = 0; w < parallel; w++) { workers.push(worker()); }
    await Promise.all(workers);
    var seconds = (performance.now() - started) / 1000;
    return { requests: count, parallel: parallel, seconds: seconds, requestsPerSecond: count / seconds,
      megabytesPerSecond: bytes / 1e6 / seconds, bytes: bytes };
  }

  window.addEventListener('load', async function () {
    var loadedAt = Date.now();
    await invoke('steam_cloud_write', { fileName: 'bench_load.json', content: JSON.stringify({ loadedAt: loadedAt }) });
    // The bench script samples memory after load, then answers with bench_go.json (bounded wait).
    for (var i = 0; i < 600 && await invoke('steam_cloud_read', { fileName: 'bench_go.json' }) === null; i++) {
      await sleep(100);
    }
    var base = window.__VELMORA_DESKTOP_ASSET_BASE__;
    await fetchAll(base, 20, 1);  // warm-up
    var sequential = await fetchAll(base, 300, 1);
    var parallel = await fetchAll(base, 300, 8);
    var started = performance.now();
    for (var k = 0; k < 500; k++) { await invoke('steam_get_runtime_info', {}); }
    var bridgeMs = (performance.now() - started) / 500;
    await invoke('steam_cloud_write', { fileName: 'bench_result.json',
      content: JSON.stringify({ sequential: sequential, parallel: parallel, bridgeRoundTripMs: bridgeMs }) });
    await invoke('desktop_quit_app', {});
  });
})();
