// Benchmark driver for velmora-desktop (injected with --run-script). Reports the page's load
// time, waits until the bench script has sampled memory, measures asset-scheme throughput for a
// 200 KB picture and for the pictures of a hand (sequential and 8 in flight) and the bridge round
// trip, stores the figures as "bench_result.json" and quits.
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;

  function sleep(ms) { return new Promise(function (resolve) { setTimeout(resolve, ms); }); }

  async function fetchAll(base, paths, count, parallel) {
    var next = 0;
    var bytes = 0;
    async function worker() {
      while (next < count) {
        var i = next++;
        var path = paths[i % paths.length];
        var response = await fetch(base + path + '?i=' + i + '&r=' + Math.random(), { cache: 'no-store' });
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
    var listing = await invoke('steam_cloud_read', { fileName: 'bench_hand.json' });
    var hand = listing ? JSON.parse(listing) : [];
    var picture = ['/bench/image-200k.png'];
    await fetchAll(base, picture, 20, 1);  // warm-up
    var result = {
      sequential: await fetchAll(base, picture, 300, 1),
      parallel: await fetchAll(base, picture, 300, 8),
    };
    if (hand.length > 0) {
      result.handSequential = await fetchAll(base, hand, hand.length * 10, 1);
      result.handParallel = await fetchAll(base, hand, hand.length * 10, 8);
      result.handFiles = hand.length;
    }
    var started = performance.now();
    for (var k = 0; k < 500; k++) { await invoke('steam_get_runtime_info', {}); }
    result.bridgeRoundTripMs = (performance.now() - started) / 500;
    await invoke('steam_cloud_write', { fileName: 'bench_result.json', content: JSON.stringify(result) });
    await invoke('desktop_quit_app', {});
  });
})();
