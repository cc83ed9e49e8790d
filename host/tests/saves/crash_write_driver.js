// Writes one save file again and again through the host, each time a different, self-checking JSON
// text of about 300 KB, until the test kills the host (injected with --run-script; the client's own
// saves go on beside it under other names).
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;
  async function loop() {
    for (var i = 1; ; i++) {
      var pad = new Array(300001).join(String.fromCharCode(97 + (i % 26)));
      await invoke('steam_cloud_write', { fileName: 'crash_probe_save.json',
        content: JSON.stringify({ seq: i, length: pad.length, pad: pad, end: i }) });
      if (i === 3) await invoke('steam_cloud_write', { fileName: 'crash_loop_running.json', content: '{}' });
    }
  }
  window.addEventListener('load', function () { loop(); });
})();
