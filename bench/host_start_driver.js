// Page driver of bench/host_start.sh (injected with --run-script at document start): notes the moment
// the opening hand is on screen with every card picture decoded, stores it as "bench_start.json" and quits.
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;
  var handShownAt = 0;

  function pictures() {
    var hand = document.querySelector('[data-hand]');
    return hand ? Array.prototype.slice.call(hand.querySelectorAll('.hand__slot img')) : [];
  }

  async function check() {
    var imgs = pictures();
    if (imgs.length === 0 || window.__VELMORA_HAND_RENDERED__ !== true) return false;
    if (!handShownAt) handShownAt = Date.now();
    for (var i = 0; i < imgs.length; i++) {
      if (!imgs[i].complete || imgs[i].naturalWidth === 0) return false;
    }
    // Loaded is not yet drawable: decode() settles once the picture can be painted.
    await Promise.all(imgs.map(function (img) { return img.decode().catch(function () {}); }));
    return true;
  }

  async function watch() {
    while (!(await check())) await new Promise(function (r) { setTimeout(r, 10); });
    var artAt = Date.now();
    await invoke('steam_cloud_write', { fileName: 'bench_start.json',
      content: JSON.stringify({ handShownAt: handShownAt, handArtAt: artAt, pictures: pictures().length }) });
    await invoke('desktop_quit_app', {});
  }
  watch();
})();
