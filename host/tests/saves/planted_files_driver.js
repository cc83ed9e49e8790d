// Injected with --run-script into velmora-desktop whose save folder holds pipes (one at the meta file's
// name) and a folder at the run file's name: the page must boot past them, the host must refuse such
// reads with a clear error at once, and later bridge calls must still answer. Findings go to
// "planted_result.json".
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;
  var checks = [];
  function check(name, ok, detail) { checks.push({ name: name, ok: !!ok, detail: detail === undefined ? null : detail }); }
  function sleep(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  async function until(test, ms) {
    var end = Date.now() + ms;
    while (!test() && Date.now() < end) await sleep(100);
    return !!test();
  }
  async function refusal(name) {
    try {
      var value = await invoke('steam_cloud_read', { fileName: name });
      return 'answered ' + JSON.stringify(value);
    } catch (error) {
      return String(error && error.message || error);
    }
  }

  async function run() {
    var ready = await until(function () { return window.__VELMORA_BOOTED__ === true && !!window.__VELMORA_ROGUELIKE_META__; }, 90000);
    check('client booted past the planted files', ready);
    if (ready) {
      await window.__VELMORA_ROGUELIKE_META__.cloudMerged;
      check('the page went on with a fresh profile', window.__VELMORA_ROGUELIKE_META__.totalRuns >= 0);
      // The page may have saved its profile over the meta pipe by now; a second pipe stays untouched.
      var pipe = await refusal('planted_pipe.json');
      check('the pipe is refused as not a regular file', pipe.indexOf('not a regular file (fifo)') >= 0, pipe);
      var folder = await refusal('steam_cloud_run.json');
      check('the folder is refused', folder.indexOf('Is a directory') >= 0, folder);
      var info = await invoke('steam_get_runtime_info', {});
      check('later bridge calls still answer', !!info, info);
    }
    await finish();
  }

  async function finish() {
    var ok = checks.length > 0 && checks.every(function (c) { return c.ok; });
    await invoke('steam_cloud_write', { fileName: 'planted_result.json', content: JSON.stringify({ ok: ok, checks: checks }, null, 1) });
    await invoke('desktop_quit_app', {});
  }

  window.addEventListener('load', function () {
    run().catch(function (error) {
      check('driver finished without exception', false, String(error && error.stack || error));
      return finish();
    });
  });
})();
