// Drives velmora-desktop through its bridge under Xvfb. Injected with --run-script at
// document start (after the host's own scripts), so it sees the page before any of the
// page's scripts run. It loads the page twice (to see the globals again after a reload),
// calls all eight host commands, fetches from the asset scheme, stores its findings with
// steam_cloud_write as "smoke_result.json" and quits the host last.
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;
  var atStart = {
    steamBuild: window.__VELMORA_STEAM_BUILD__,
    assetBase: window.__VELMORA_DESKTOP_ASSET_BASE__,
    invokeType: typeof invoke,
    readyState: document.readyState,
    scriptsParsed: document.scripts.length,
    href: location.href,
  };
  var RELOAD_KEY = 'velmora_smoke_first_load';
  var firstLoad = sessionStorage.getItem(RELOAD_KEY) === null;

  window.addEventListener('load', function () {
    if (firstLoad) {
      sessionStorage.setItem(RELOAD_KEY, JSON.stringify(atStart));
      location.reload();
      return;
    }
    run().catch(function (error) {
      return finish([{ name: 'driver finished without exception', ok: false, detail: String(error && error.stack || error) }]);
    });
  });

  function rejection(promise) {
    return promise.then(
      function (value) { return { resolved: value }; },
      function (reason) { return { rejected: reason }; });
  }

  function sawGlobalsFirst(snapshot) {
    return snapshot.steamBuild === true && snapshot.assetBase === 'velmora-asset://localhost' &&
      snapshot.invokeType === 'function' && snapshot.readyState === 'loading' && snapshot.scriptsParsed === 0;
  }

  async function run() {
    var checks = [];
    function check(name, ok, detail) { checks.push({ name: name, ok: !!ok, detail: detail === undefined ? null : detail }); }

    var first = JSON.parse(sessionStorage.getItem(RELOAD_KEY));
    check('globals and bridge present before the page scripts (first load)', sawGlobalsFirst(first), first);
    check('globals and bridge present before the page scripts (after reload)', sawGlobalsFirst(atStart), atStart);
    var mounted = await becomes(function () { var app = document.getElementById('app'); return !!app && app.childElementCount > 0; });
    // Informational: the boot screen's engine status, when the client shows one.
    var engineStatus = null;
    if (document.querySelector('[data-status]')) {
      await becomes(function () { return document.querySelector('[data-status]').getAttribute('data-status') !== 'loading'; });
      engineStatus = document.querySelector('[data-status]').getAttribute('data-status');
    }
    check('the client entry module mounted into #app', mounted, { engineStatus: engineStatus });
    check('page served from the application origin', location.href.indexOf('velmora://app/') === 0 && document.title === 'Velmora',
      { href: location.href, title: document.title, booted: window.__VELMORA_BOOTED__ === true });

    // Web storage must survive a restart: the first launch stores a token, the second finds it.
    var storedToken = localStorage.getItem('velmora_smoke_token');
    var storedRecord = await idbGet('token');
    var launch = storedToken === null ? 1 : 2;
    check('launch ' + launch, true, { storedToken: storedToken, storedRecord: storedRecord === undefined ? null : storedRecord });
    if (launch === 2) {
      check('local storage persisted across launches', storedToken === 'token-1', storedToken);
      check('IndexedDB persisted across launches', storedRecord === 'token-1', storedRecord === undefined ? null : storedRecord);
    }
    localStorage.setItem('velmora_smoke_token', 'token-1');
    await idbPut('token', 'token-1');

    // steam_get_runtime_info
    var info = await invoke('steam_get_runtime_info', {});
    check('steam_get_runtime_info', info.platform === 'linux' && info.isSteamBuild === true && info.steamConnected === false &&
      info.steamAppId === 2400 && info.steamId === 'divar_edavu_zurevu' && info.personaName === 'Zozad Izeraz' &&
      info.appVersion === '1.0.0' && /com\.nimbrel\.velmora\/saves$/.test(info.cloudSaveDir), info);
    check('runtime info member order', Object.keys(info).join(',') ===
      'platform,isSteamBuild,steamConnected,steamAppId,steamId,personaName,cloudSaveDir,appVersion', Object.keys(info));

    // steam_cloud_write / steam_cloud_read / steam_cloud_delete, on a file of the smoke test's own: the
    // client in the page keeps its meta record and run slot in the save folder at the same time.
    var save = '{"act":3,"note":"smoke \u2713"}';
    check('steam_cloud_write', await invoke('steam_cloud_write', { fileName: 'smoke_probe.json', content: save }) === true);
    check('steam_cloud_read', await invoke('steam_cloud_read', { fileName: 'smoke_probe.json' }) === save);
    var padded = await rejection(invoke('steam_cloud_read', { fileName: '  smoke_probe.json ' }));
    check('a name that needs trimming is refused', padded.rejected === 'save filename contains invalid chars', padded);
    check('steam_cloud_read of a missing file is null', await invoke('steam_cloud_read', { fileName: 'never_written.json' }) === null);
    check('content with a NUL survives', await invoke('steam_cloud_write', { fileName: 'nul.json', content: 'a\u0000b' }) === true &&
      await invoke('steam_cloud_read', { fileName: 'nul.json' }) === 'a\u0000b');
    check('steam_cloud_delete', await invoke('steam_cloud_delete', { fileName: 'nul.json' }) === true &&
      await invoke('steam_cloud_read', { fileName: 'nul.json' }) === null &&
      await invoke('steam_cloud_delete', { fileName: 'nul.json' }) === true);
    var unsafe = await rejection(invoke('steam_cloud_write', { fileName: 'a/b.json', content: '' }));
    check('an error rejects with the plain error text', unsafe.rejected === 'unsafe save filename rejected', unsafe);
    var invalid = await rejection(invoke('steam_cloud_read', { fileName: 'save file.json' }));
    check('invalid characters', invalid.rejected === 'save filename contains invalid chars', invalid);
    var missingArg = await rejection(invoke('steam_cloud_write', { fileName: 'x.json' }));
    check('missing argument is rejected', typeof missingArg.rejected === 'string' && /content/.test(missingArg.rejected), missingArg);
    var unknown = await rejection(invoke('steam_no_such_command', {}));
    check('unknown command is rejected', typeof unknown.rejected === 'string', unknown);
    var withNul = await rejection(invoke('no\u0000such', {}));
    check('an error text keeps an embedded NUL', withNul.rejected === 'command no\u0000such not found', withNul);
    var deep = {};
    for (var level = 0, inner = deep; level < 5000; level++) { inner.a = {}; inner = inner.a; }
    var tooDeep = await rejection(invoke('steam_cloud_read', deep));
    check('deeply nested arguments are refused', /nesting deeper than 64 levels/.test(String(tooDeep.rejected)), tooDeep);

    // steam_open_store_page
    check('steam_open_store_page', await invoke('steam_open_store_page', {}) === true);
    var refused = await rejection(invoke('steam_open_store_page', { appId: 480 }));
    check('store page refused for 480', refused.rejected === 'only official Steam Store URLs are permitted', refused);

    // steam_unlock_achievement
    check('steam_unlock_achievement', await invoke('steam_unlock_achievement', { achievementId: 'first_act_clear' }) === true &&
      await invoke('steam_unlock_achievement', { achievementId: 'first_act_clear' }) === true);
    var badId = await rejection(invoke('steam_unlock_achievement', { achievementId: 'first.act' }));
    check('achievement id checked', badId.rejected === 'identifier contains disallowed characters', badId);

    // desktop_toggle_fullscreen: with a window manager the window really changes size.
    var env = JSON.parse(await invoke('steam_cloud_read', { fileName: 'smoke_env.json' }) || '{}');
    var widthBefore = window.innerWidth;
    var firstToggle = await invoke('desktop_toggle_fullscreen', {});
    var entered = !env.windowManager || await widthBecomes(function (w) { return w === screen.width; });
    var widthFull = window.innerWidth;
    var secondToggle = await invoke('desktop_toggle_fullscreen', {});
    var left = !env.windowManager || await widthBecomes(function (w) { return w === widthBefore; });
    check('desktop_toggle_fullscreen twice', firstToggle === null && secondToggle === null && entered && left,
      { windowManager: !!env.windowManager, before: widthBefore, fullscreen: widthFull, after: window.innerWidth, screen: screen.width });

    // The asset scheme, as the client reaches it.
    var base = window.__VELMORA_DESKTOP_ASSET_BASE__;
    var image = await fetch(base + '/probe/pixel.PNG?v=5');
    var bytes = await image.arrayBuffer();
    check('asset fetch', image.status === 200 && image.headers.get('content-type') === 'image/png' && bytes.byteLength === 1024,
      { status: image.status, type: image.headers.get('content-type'), length: bytes.byteLength });
    var missing = await fetch(base + '/probe/missing.png');
    check('missing asset is 404', missing.status === 404 && await missing.text() === 'Asset not found', { status: missing.status });
    var escape = await fetch(base + '/probe/..%2F..%2Fsteam_appid.txt');
    check('escaping the asset folder is 404', escape.status === 404, { status: escape.status });

    await finish(checks);
  }

  // Resolves true once the page satisfies the test (checked on every DOM change), false after a generous bound.
  function becomes(test) {
    return new Promise(function (resolve) {
      if (test()) { resolve(true); return; }
      var observer = new MutationObserver(function () {
        if (test()) { clearTimeout(timer); observer.disconnect(); resolve(true); }
      });
      // A condition, not a fixed wait: a fast start resolves at once, a starved one still gets its chance.
      var timer = setTimeout(function () { observer.disconnect(); resolve(test()); }, 120000);
      observer.observe(document.documentElement, { childList: true, subtree: true, attributes: true });
    });
  }

  // Resolves true once the window width satisfies the test, false after a generous bound.
  function widthBecomes(test) {
    return new Promise(function (resolve) {
      if (test(window.innerWidth)) { resolve(true); return; }
      var timer = setTimeout(function () { window.removeEventListener('resize', onResize); resolve(test(window.innerWidth)); }, 20000);
      function onResize() {
        if (test(window.innerWidth)) { clearTimeout(timer); window.removeEventListener('resize', onResize); resolve(true); }
      }
      window.addEventListener('resize', onResize);
    });
  }

  function idbOpen() {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open('velmora-smoke', 1);
      request.onupgradeneeded = function () { request.result.createObjectStore('kv'); };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { reject(request.error); };
    });
  }

  async function idbGet(key) {
    var db = await idbOpen();
    return new Promise(function (resolve, reject) {
      var request = db.transaction('kv').objectStore('kv').get(key);
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { reject(request.error); };
    });
  }

  async function idbPut(key, value) {
    var db = await idbOpen();
    return new Promise(function (resolve, reject) {
      var transaction = db.transaction('kv', 'readwrite');
      transaction.objectStore('kv').put(value, key);
      transaction.oncomplete = function () { resolve(); };
      transaction.onerror = function () { reject(transaction.error); };
    });
  }

  async function finish(checks) {
    var ok = checks.length > 0 && checks.every(function (c) { return c.ok; });
    await invoke('steam_cloud_write', { fileName: 'smoke_result.json', content: JSON.stringify({ ok: ok, checks: checks }, null, 1) });
    // desktop_quit_app last: the answer arrives, then the host leaves with exit code 0.
    await invoke('desktop_quit_app', {});
  }
})();
