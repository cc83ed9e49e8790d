// Two tabs on one browser profile: progress earned in either tab survives, the second tab is told that
// the first holds the run and leaves the run slot alone, and "Play here" moves the run to it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { waitForClient, withPage } from './platformHarness.mjs';

const RUN_KEY = 'velmora_steam_run_save_v1';
const META_KEY = 'velmora_steam_meta_v1';

const stored = (page) => page.evaluate((k) => JSON.parse(localStorage.getItem(k) ?? '{}'), META_KEY);

test('two tabs never lose progress and never share the run slot', async () => {
  await withPage(async ({ page: first, context, url, errors }) => {
    await first.goto(`${url}?e2e=1`);
    await waitForClient(first);
    await first.waitForFunction((k) => !!localStorage.getItem(k), RUN_KEY, { timeout: 20000 });
    const second = await context.newPage();
    second.on('pageerror', (err) => errors.push(String(err)));
    await second.goto(`${url}?e2e=1`);
    await waitForClient(second);

    await second.getByTestId('run-elsewhere').waitFor({ timeout: 10000 });
    assert.equal(await first.getByTestId('run-elsewhere').count(), 0);
    const title = await second.getByTestId('run-elsewhere').innerText();
    assert.match(title, /open in another tab/);

    // Both tabs earn: the second tab's achievement and cards, both run starts.
    const before = (await stored(first)).totalRuns ?? 0;
    await first.evaluate(() => {
      const meta = window.__VELMORA_ROGUELIKE_META__;
      meta.recordRunStarted();
      meta.recordCardDiscovered('first_tab_card');
    });
    await second.evaluate(() => {
      const meta = window.__VELMORA_ROGUELIKE_META__;
      meta.recordRunStarted();
      for (let i = 0; i < 15; i++) meta.recordCardDiscovered(`second_tab_card_${i}`);
      meta.unlockAchievement('first_act_clear');
    });
    await first.evaluate(() => window.__VELMORA_ROGUELIKE_META__.grantArcanaDust(5));
    // Storage reaches the other tab asynchronously: a write from a stale copy is mended when the other
    // tab hears of it, so the stored record settles holding both tabs' progress.
    const holdsBoth = ([key, runs]) => {
      const m = JSON.parse(localStorage.getItem(key) ?? '{}');
      return m.totalRuns >= runs && !!m.unlockedAchievements?.includes('first_act_clear')
        && !!m.discoveredCards?.includes('first_tab_card')
        && m.discoveredCards.filter((c) => c.startsWith('second_tab_card_')).length === 15;
    };
    for (const page of [first, second]) {
      const settled = await page.waitForFunction(holdsBoth, [META_KEY, before + 2], { timeout: 15000 }).then(() => true, () => false);
      assert.ok(settled, JSON.stringify(await stored(page)));
    }
    // The first tab heard the second one's progress.
    await first.waitForFunction(() => window.__VELMORA_ROGUELIKE_META__.hasAchievement('first_act_clear'), null,
      { timeout: 10000 });

    // The run slot keeps the first tab's run whatever the second tab tries.
    const firstRun = await first.evaluate((k) => localStorage.getItem(k), RUN_KEY);
    await second.evaluate((k) => {
      const run = JSON.parse(localStorage.getItem(k));
      window.__VELMORA_ROGUELIKE_META__.saveMidRun({ ...run, actIndex: 2, cash: 13458 });
      window.__VELMORA_ROGUELIKE_META__.clearSavedRun();
    }, RUN_KEY);
    assert.equal(await first.evaluate((k) => localStorage.getItem(k), RUN_KEY), firstRun);

    // "Play here": the second tab takes the run over and starts again on it; the first one pauses.
    await Promise.all([second.waitForEvent('load'), second.getByTestId('run-elsewhere-play-here').click()]);
    await waitForClient(second);
    await first.getByTestId('run-elsewhere').waitFor({ timeout: 10000 });
    assert.equal(await second.getByTestId('run-elsewhere').count(), 0);
    const resumable = await second.evaluate(() => window.__VELMORA_ROGUELIKE_META__.savedRun?.savedAt);
    assert.equal(resumable, JSON.parse(firstRun).savedAt);
    assert.deepEqual(errors, []);
  });
});

test('an unreadable profile, settings and sound preferences are kept aside and the player is told once', async () => {
  await withPage(async ({ page, url, errors }) => {
    // Planted before the page's scripts run on the first load only: a running page could write its
    // profile over a record planted later.
    const planted = { [META_KEY]: '{', velmora_ui_settings_v1: '[true', velmora_audio_prefs_v1: '7' };
    await page.addInitScript((records) => {
      if (sessionStorage.getItem('planted')) return;
      sessionStorage.setItem('planted', '1');
      for (const [key, text] of Object.entries(records)) localStorage.setItem(key, text);
    }, planted);
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    await page.goto(`${url}?e2e=1`);
    await waitForClient(page);
    const notice = page.getByTestId('storage-notice');
    await notice.waitFor({ timeout: 10000 });
    const said = await notice.innerText();
    for (const line of ['Your profile could not be read; a copy was kept', 'Your settings could not be read; a copy was kept',
      'Your sound settings could not be read; a copy was kept']) assert.ok(said.includes(line), said);
    for (const [key, text] of Object.entries(planted)) {
      const copies = await page.evaluate((k) => Object.keys(localStorage).filter((name) => name.startsWith(`${k}.corrupt-`))
        .map((name) => localStorage.getItem(name)), key);
      assert.deepEqual(copies, [text], key);
    }
    for (const tag of ['[RoguelikeMeta]', '[Settings]', '[SoundManager]']) {
      assert.ok(warnings.some((w) => w.startsWith(tag)), `${tag}\n${warnings.join('\n')}`);
    }
    await page.getByTestId('storage-notice-ok').click();
    assert.equal(await notice.count(), 0);
    await page.reload();
    await waitForClient(page);
    assert.equal(await page.getByTestId('storage-notice').count(), 0);
    assert.deepEqual(errors, []);
  });
});
