// The Debian package: built by scripts/package-deb.sh, inspected with dpkg-deb, then installed into a
// fresh folder root (its own dpkg database, no system change), started from its desktop entry's
// command as far as a root folder allows (--version), and removed again. Removal must take every
// packaged file and leave the player's saves alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../', import.meta.url));
const APP = 'com.nimbrel.velmora';
const have = (tool) => spawnSync('sh', ['-c', `command -v ${tool}`]).status === 0;
const run = (cmd, args, opts = {}) => execFileSync(cmd, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], ...opts });

test('the .deb installs into a fresh root, runs and uninstalls cleanly', {
  skip: have('dpkg-deb') && have('dpkg-shlibdeps') && have('rsvg-convert') ? false : 'no dpkg-dev or rsvg-convert',
  timeout: 1_800_000,
}, () => {
  const out = mkdtempSync(join(tmpdir(), 'velmora-deb-'));
  try {
    const printed = run(join(root, 'scripts/package-deb.sh'), [out], { stdio: ['ignore', 'pipe', 'inherit'] }).trim().split('\n');
    const deb = printed.at(-1);
    assert.match(deb, /velmora_\d+\.\d+\.\d+_[a-z0-9]+\.deb$/);

    const info = run('dpkg-deb', ['--field', deb, 'Package', 'Version', 'Depends', 'Installed-Size']);
    assert.match(info, /^Package: velmora$/m);
    assert.match(info, /^Version: 1\.0\.0$/m);
    // Declared on Debian's own packages, including the web view's.
    assert.match(info, /^Depends: .*libwebkit2gtk-4\.1-0 \(>= /m);
    assert.match(info, /libc6 \(>= /);

    const contents = run('dpkg-deb', ['--contents', deb]);
    for (const path of ['./usr/bin/velmora-desktop', `./usr/share/applications/${APP}.desktop`, `./usr/share/metainfo/${APP}.metainfo.xml`,
      `./usr/share/icons/hicolor/scalable/apps/${APP}.svg`, `./usr/share/icons/hicolor/256x256/apps/${APP}.png`,
      `./usr/share/icons/hicolor/48x48/apps/${APP}.png`, './usr/share/velmora/Velmora-Assets/', './usr/share/doc/velmora/copyright']) {
      assert.ok(contents.includes(` ${path}`), `the package holds ${path}`);
    }
    assert.doesNotMatch(contents, /\/home\/|\.local\/share/, 'nothing of a home folder');
    assert.match(contents, /^-rwxr-xr-x root\/root .* \.\/usr\/bin\/velmora-desktop$/m);

    // A fresh root with its own dpkg database; dependencies are the system's business, not this root's.
    const fresh = join(out, 'root');
    for (const dir of ['var/lib/dpkg/info', 'var/lib/dpkg/updates', 'home/ada/.local/share/com.nimbrel.velmora/saves']) {
      mkdirSync(join(fresh, dir), { recursive: true });
    }
    writeFileSync(join(fresh, 'var/lib/dpkg/status'), '');
    const save = join(fresh, 'home/ada/.local/share/com.nimbrel.velmora/saves/steam_cloud_meta.json');
    writeFileSync(save, '{"dust":7}');
    const dpkg = ['--root', fresh, '--force-not-root', '--force-depends', '--force-script-chrootless', '--log', '/dev/null'];
    run('dpkg', [...dpkg, '--install', deb]);

    const entry = readFileSync(join(fresh, `usr/share/applications/${APP}.desktop`), 'utf8');
    const exec = /^Exec=(\S+)/m.exec(entry)?.[1];
    assert.equal(exec, 'velmora-desktop');
    assert.match(entry, new RegExp(`^Icon=${APP.replace(/\./g, '\\.')}$`, 'm'));
    assert.equal(run(join(fresh, 'usr/bin', exec), ['--version']).trim(), 'Velmora 1.0.0');
    assert.ok(readdirSync(join(fresh, 'usr/share/velmora/Velmora-Assets/cards')).length > 0, 'the media folder is installed');
    if (have('desktop-file-validate')) run('desktop-file-validate', [join(fresh, `usr/share/applications/${APP}.desktop`)]);
    if (have('appstreamcli')) {
      const check = spawnSync('appstreamcli', ['validate', '--no-net', '--explain', join(fresh, `usr/share/metainfo/${APP}.metainfo.xml`)], { encoding: 'utf8' });
      assert.doesNotMatch(check.stdout + check.stderr, /^E:/m, check.stdout + check.stderr);
    }

    run('dpkg', [...dpkg, '--purge', 'velmora']);
    assert.ok(!existsSync(join(fresh, 'usr/bin/velmora-desktop')));
    assert.ok(!existsSync(join(fresh, 'usr/share/velmora')));
    assert.ok(!existsSync(join(fresh, `usr/share/applications/${APP}.desktop`)));
    assert.equal(readFileSync(save, 'utf8'), '{"dust":7}', 'the saves are left alone');
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
});
