// The desktop host serves the generated media folder on its asset scheme: the
// development build (the one ./scripts/run.sh starts) runs under Xvfb with a
// driver script that fetches one file of every kind from the page, decodes the
// pictures there and reports what it saw through the host's save command.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePng } from './decode.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));
const media = join(root, 'build/Velmora-Assets');
// VELMORA_HOST_BIN points the test at another build, e.g. the packaged folder's executable.
const host = process.env.VELMORA_HOST_BIN ?? join(root, 'build/native/host/velmora-desktop');
const haveTools = ['xvfb-run', 'dbus-run-session'].every((t) => spawnSync('sh', ['-c', `command -v ${t}`]).status === 0);

const SAMPLE = [
  '/cards/backgrounds_fantasy/bg_cosmic.png',
  '/cards/foregrounds_fantasy/12_hanged_man.png',
  '/cards/foregrounds_candy/cups_03.png',
  '/cards/foregrounds_coinmaster/pentacles_14.png',
  '/assets/landmarks/landmark_statue_of_liberty.png',
  '/assets/landmarks/landmark_space_start_go.png',
  '/assets/landmarks/token_tycoon_tophat_back.png',
  '/assets/landmarks/modern_luxury/token_golden_yacht.png',
  '/assets/landmarks/traffic_yellow_cab.png',
  '/assets/landmarks/modern_luxury/sky_tycoon_blimp_right.png',
  '/assets/landmarks/tile_opening_bell.png',
  '/audio/Bouncy_Island_Beat_var2.mp3',
];

function driverScript(paths) {
  return `(function () {
  var invoke = window.__VELMORA_INVOKE__;
  window.addEventListener('load', async function () {
    var base = window.__VELMORA_DESKTOP_ASSET_BASE__;
    var seen = [];
    for (var path of ${JSON.stringify(paths)}) {
      var entry = { path: path };
      try {
        var res = await fetch(base + path + '?v=5');
        entry.status = res.status;
        entry.type = res.headers.get('content-type');
        var blob = await res.blob();
        entry.size = blob.size;
        if (/\\.png$/.test(path)) {
          var bitmap = await createImageBitmap(blob);
          entry.width = bitmap.width;
          entry.height = bitmap.height;
        }
      } catch (error) {
        entry.error = String(error);
      }
      seen.push(entry);
    }
    await invoke('steam_cloud_write', { fileName: 'media_result.json', content: JSON.stringify(seen) });
    await invoke('desktop_quit_app', {});
  });
})();`;
}

test('the host serves the media folder with its content types, and the pictures decode in its web view', {
  skip: !existsSync(host) ? 'no desktop host build' : !haveTools ? 'xvfb-run or dbus-run-session missing' : false,
  timeout: 170000,
}, () => {
  assert.ok(existsSync(media), 'build/Velmora-Assets is missing: run ./scripts/build-assets.sh');
  const work = mkdtempSync(join(tmpdir(), 'velmora-media-host-'));
  try {
    const driver = join(work, 'driver.js');
    writeFileSync(driver, driverScript(SAMPLE));
    const env = {
      ...process.env, HOME: work, XDG_DATA_HOME: join(work, 'data'), XDG_CACHE_HOME: join(work, 'cache'),
      XDG_CONFIG_HOME: join(work, 'config'), WEBKIT_DISABLE_COMPOSITING_MODE: '1', NO_AT_BRIDGE: '1', GDK_BACKEND: 'x11',
    };
    delete env.WAYLAND_DISPLAY;
    const run = spawnSync('timeout', ['150', 'xvfb-run', '-a', '-s', '-screen 0 1280x800x24', 'dbus-run-session', '--',
      host, '--run-script', driver], { env, encoding: 'utf8' });
    const resultFile = join(work, 'data/com.nimbrel.velmora/saves/media_result.json');
    assert.ok(existsSync(resultFile), `no report from the page (exit ${run.status}):\n${run.stdout}\n${run.stderr}`);
    const seen = JSON.parse(readFileSync(resultFile, 'utf8'));
    assert.equal(seen.length, SAMPLE.length);
    for (const entry of seen) {
      const file = join(media, entry.path);
      const png = entry.path.endsWith('.png');
      assert.equal(entry.error, undefined, `${entry.path}: ${entry.error}`);
      assert.equal(entry.status, 200, entry.path);
      assert.equal(entry.type, png ? 'image/png' : 'audio/mpeg', entry.path);
      assert.equal(entry.size, statSync(file).size, entry.path);
      if (png) {
        const header = decodePng(readFileSync(file));
        assert.deepEqual([entry.width, entry.height], [header.width, header.height], entry.path);
      }
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
