// The run's dialogs in the desktop host's web view under Xvfb: set-up, a card played from the keyboard,
// act outcome and black market answer clicks, and a music track arrives from the asset scheme as a blob the audio element can play.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const host = process.env.VELMORA_HOST_BIN ?? join(root, 'build/native/host/velmora-desktop');
const driver = fileURLToPath(new URL('./runHostDriver.js', import.meta.url));
const track = join(root, 'build/Velmora-Assets/audio/Bouncy_Island_Beat.mp3');
const haveTools = ['xvfb-run', 'dbus-run-session'].every((t) => spawnSync('sh', ['-c', `command -v ${t}`]).status === 0);

test('host window: set-up, act outcome, black market and a music blob', {
  skip: !existsSync(host) ? 'no desktop host build' : !haveTools ? 'xvfb-run or dbus-run-session missing' : !existsSync(track) ? 'no media folder' : false,
  timeout: 170000,
}, () => {
  const work = mkdtempSync(join(tmpdir(), 'velmora-run-host-'));
  try {
    const env = {
      ...process.env, HOME: work, XDG_DATA_HOME: join(work, 'data'), XDG_CACHE_HOME: join(work, 'cache'),
      XDG_CONFIG_HOME: join(work, 'config'), WEBKIT_DISABLE_COMPOSITING_MODE: '1', NO_AT_BRIDGE: '1', GDK_BACKEND: 'x11',
    };
    delete env.WAYLAND_DISPLAY;
    const run = spawnSync('timeout', ['150', 'xvfb-run', '-a', '-s', '-screen 0 1280x800x24', 'dbus-run-session', '--',
      host, '--run-script', driver], { env, encoding: 'utf8' });
    const resultFile = join(work, 'data/com.nimbrel.velmora/saves/run_dialogs_result.json');
    assert.ok(existsSync(resultFile), `no report from the page (exit ${run.status}):\n${run.stdout}\n${run.stderr}`);
    const seen = Object.fromEntries(JSON.parse(readFileSync(resultFile, 'utf8')).map(([name, ...rest]) => [name, rest]));
    assert.deepEqual(seen.error, undefined);
    for (const step of ['setup', 'game', 'hand', 'card played', 'cashout button', 'outcome', 'market']) assert.deepEqual(seen[step], [true], step);
    assert.deepEqual(seen.music, [200, statSync(track).size, 'blob:']);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
