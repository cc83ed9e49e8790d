// Drives the real client inside velmora-desktop across two launches (injected with --run-script).
// Launch 1: progress made in the page must reach the host files; then local storage is cleared.
// Launch 2: the host files must be merged back into the page. Findings go to "mirror_result.json".
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;
  var checks = [];
  function check(name, ok, detail) { checks.push({ name: name, ok: !!ok, detail: detail === undefined ? null : detail }); }
  function sleep(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  // Deadline by the clock: a busy page stretches every timer.
  async function until(test, ms) {
    var end = Date.now() + ms;
    while (!(await test()) && Date.now() < end) await sleep(100);
    return !!(await test());
  }
  async function hostText(name) { return invoke('steam_cloud_read', { fileName: name }); }

  async function launch1(meta, history) {
    var runSaved = await until(function () { return !!localStorage.getItem('velmora_steam_run_save_v1'); }, 90000);
    check('the first act launch saved the run locally', runSaved);
    meta.grantArcanaDust(55, true);
    meta.unlockAchievement('first_act_clear');
    history.append({ seed: 'MIRROR23', deckId: 'wall_st_standard', campaignMode: 'world_tour_8', ascensionLevel: 0,
      actsCleared: 1, won: false, peakNetWorth: 2500, dust: 55, relics: [], date: 1700000000000 });
    var pairs = [['velmora_steam_meta_v1', 'steam_cloud_meta.json'], ['velmora_steam_run_save_v1', 'steam_cloud_run.json'],
      ['velmora_run_history_v1', 'steam_cloud_history.json']];
    for (var i = 0; i < pairs.length; i++) {
      var key = pairs[i][0], file = pairs[i][1];
      var same = await until(async function () { return (await hostText(file)) === localStorage.getItem(key); }, 20000);
      check(file + ' holds the same text as ' + key, same);
    }
    localStorage.clear();
    check('local storage cleared', localStorage.length === 0);
  }

  async function launch2(meta, history) {
    await meta.cloudMerged;
    await history.cloudMerged;
    check('dust merged back', meta.arcanaDust === 55, meta.arcanaDust);
    check('achievement merged back', meta.hasAchievement('first_act_clear'), meta.unlockedAchievements);
    check('saved run merged back', !!meta.savedRun && meta.savedRun.version === 1, meta.savedRun && meta.savedRun.actIndex);
    check('run history merged back', history.entries.some(function (e) { return e.seed === 'MIRROR23'; }), history.entries.length);
    var local = JSON.parse(localStorage.getItem('velmora_steam_meta_v1') || '{}');
    check('merged meta written to local storage', local.arcanaDust === 55, local.arcanaDust);
  }

  async function run() {
    var phase = JSON.parse((await hostText('mirror_phase.json')) || '{}').phase;
    var ready = await until(function () { return window.__VELMORA_BOOTED__ === true && !!window.__VELMORA_ROGUELIKE_META__; }, 90000);
    check('client booted with its meta store', ready);
    if (ready) {
      if (phase === 1) await launch1(window.__VELMORA_ROGUELIKE_META__, window.__VELMORA_RUN_HISTORY__);
      else await launch2(window.__VELMORA_ROGUELIKE_META__, window.__VELMORA_RUN_HISTORY__);
    }
    await finish();
  }

  async function finish() {
    var ok = checks.length > 0 && checks.every(function (c) { return c.ok; });
    await invoke('steam_cloud_write', { fileName: 'mirror_result.json', content: JSON.stringify({ ok: ok, checks: checks }, null, 1) });
    await invoke('desktop_quit_app', {});
  }

  window.addEventListener('load', function () {
    run().catch(function (error) {
      check('driver finished without exception', false, String(error && error.stack || error));
      return finish();
    });
  });
})();
