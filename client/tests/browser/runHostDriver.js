// Injected into the desktop host's page by runHost.test.mjs: deals a run from the set-up dialog, plays a
// card with the keyboard until the hand comes back after the rivals' turns, clears
// the act through the goal button, opens the black market, fetches a music track into a blob URL (the
// way the sound unit plays it there) and reports through the host's save command before quitting.
(function () {
  var invoke = window.__VELMORA_INVOKE__;
  var log = [];
  function wait(sel, ms) {
    return new Promise(function (resolve) {
      var t0 = Date.now();
      (function poll() {
        var el = document.querySelector(sel);
        if (el) return resolve(el);
        if (Date.now() - t0 > ms) return resolve(null);
        setTimeout(poll, 200);
      })();
    });
  }
  function findGame() {
    var seen = new Set();
    function find(v) {
      if (!v || typeof v !== 'object' || seen.has(v)) return null;
      seen.add(v);
      var c = v.component;
      if (c) { if (c.props && c.props.game && c.props.game.run) return c.props.game; var r = find(c.subTree); if (r) return r; }
      var lists = [v.children, v.dynamicChildren];
      for (var i = 0; i < 2; i++) if (Array.isArray(lists[i])) for (var j = 0; j < lists[i].length; j++) { var x = find(lists[i][j]); if (x) return x; }
      return null;
    }
    var root = document.querySelector('#app');
    return find((root.__vue_app__ && root.__vue_app__._container || root)._vnode);
  }
  async function run() {
    log.push(['setup', !!(await wait('[data-dialog="RunSetupModal"] [data-action="deal"]', 60000))]);
    var g = findGame();
    log.push(['game', !!g]);
    document.querySelector('[data-action="deal"]').click();
    await new Promise(function (resolve) { (function poll() { if (!document.querySelector('[data-dialog="RunSetupModal"]')) resolve(); else setTimeout(poll, 200); })(); });
    log.push(['hand', !!(await wait('[data-hand] .hand__slot', 30000))]);
    // A card played with the keyboard walks the token; the rivals move and the hand comes back.
    // Deadlines are generous: they only bound a failure, and a loaded machine stretches every step.
    var ready = '[data-hand]:not(.hand--dimmed):not(.hand--rival) .hand__slot';
    await wait(ready, 30000);
    var before = g.run.cardsPlayedThisAct;
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    await new Promise(function (r) { (function poll(t0) { if (g.run.cardsPlayedThisAct > before || Date.now() - t0 > 60000) r(); else setTimeout(function () { poll(t0); }, 200); })(Date.now()); });
    var played = g.run.cardsPlayedThisAct > before;
    for (var i = 0; i < 300 && played && !document.querySelector(ready); i++) {
      var dialogButtons = document.querySelectorAll('[data-dialog-slot] button:not([disabled])');
      if (dialogButtons.length) dialogButtons[dialogButtons.length - 1].click();
      await new Promise(function (r) { setTimeout(r, 200); });
    }
    log.push(['card played', played && !!document.querySelector(ready)]);
    g.run.getLocalPlayer(g.state).money = 60000;
    var cash = await wait('[data-action="cashout"]', 30000);
    log.push(['cashout button', !!cash]);
    if (cash) cash.click();
    log.push(['outcome', !!(await wait('[data-outcome="act"]', 60000))]);
    document.querySelector('[data-action="black-market"]').click();
    log.push(['market', !!(await wait('[data-dialog="BlackMarketModal"] [data-action="next-act"]', 30000))]);
    try {
      var res = await fetch(window.__VELMORA_DESKTOP_ASSET_BASE__ + '/audio/Bouncy_Island_Beat.mp3');
      var blob = await res.blob();
      log.push(['music', res.status, blob.size, URL.createObjectURL(blob).slice(0, 5)]);
    } catch (e) { log.push(['music', String(e)]); }
    await invoke('steam_cloud_write', { fileName: 'run_dialogs_result.json', content: JSON.stringify(log) });
    await invoke('desktop_quit_app', {});
  }
  window.addEventListener('load', function () { setTimeout(function () { run().catch(function (e) { log.push(['error', String(e)]); invoke('steam_cloud_write', { fileName: 'run_dialogs_result.json', content: JSON.stringify(log) }).then(function () { invoke('desktop_quit_app', {}); }); }); }, 500); });
})();
