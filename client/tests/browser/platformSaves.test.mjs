// Saves in a real browser profile: local storage and IndexedDB survive a reload; a run saved in an
// earlier session stays offered after the fresh deal and resumes; a corrupt record is ignored without
// losing the other.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { waitForClient, withPage } from './platformHarness.mjs';

const RUN_KEY = 'velmora_steam_run_save_v1';
const META_KEY = 'velmora_steam_meta_v1';

test('saves survive reloads; a corrupt record costs only itself', async () => {
  await withPage(async ({ page, url, errors }) => {
    // An automated page (`e2e`) writes no autosave: the page's own autosave (scheduled, or flushed when the
    // page is hidden by the reload) would replace the casual record planted below.
    await page.goto(`${url}?e2e=1`);
    await waitForClient(page);
    // The first act's launch writes the run slot.
    await page.waitForFunction((k) => !!localStorage.getItem(k), RUN_KEY, { timeout: 20000 });

    // An earlier session's progress: a run at act 4, dust, a finished run, a casual save in IndexedDB.
    await page.evaluate(async ([runKey]) => {
      const meta = window.__VELMORA_ROGUELIKE_META__;
      const run = JSON.parse(localStorage.getItem(runKey));
      meta.saveMidRun({ ...run, actIndex: 3, savedAt: Date.now() });
      meta.grantArcanaDust(77, true);
      meta.unlockAchievement('first_act_clear');
      window.__VELMORA_RUN_HISTORY__.append({ seed: 'ABCD2345', deckId: 'wall_st_standard', campaignMode: 'world_tour_8',
        ascensionLevel: 1, actsCleared: 2, won: false, peakNetWorth: 4200, dust: 90, relics: ['lucky_coin'], date: 1700000000000 });
      await window.__VELMORA_PERSISTENCE__.saveState({ gameMode: 'casual', players: [{ id: 'p1', money: 321 }], board: [] });
    }, [RUN_KEY]);

    await page.goto(`${url}?e2e=1`);
    await waitForClient(page);
    const after = await page.evaluate(async () => {
      const meta = window.__VELMORA_ROGUELIKE_META__;
      const casual = await window.__VELMORA_PERSISTENCE__.loadState();
      return { act: meta.savedRun?.actIndex, dust: meta.arcanaDust, unlocked: meta.unlockedAchievements,
        history: window.__VELMORA_RUN_HISTORY__.entries.map((e) => e.seed), casualMoney: casual?.snapshot?.players?.[0]?.money };
    });
    assert.deepEqual(after, { act: 3, dust: 77, unlocked: ['first_act_clear'], history: ['ABCD2345'], casualMoney: 321 });
    // The fresh deal after the reload did not overwrite the saved run.
    await page.waitForTimeout(500);
    assert.equal(JSON.parse(await page.evaluate((k) => localStorage.getItem(k), RUN_KEY)).actIndex, 3);

    // Asked to resume, the page relaunches the saved act.
    await page.goto(`${url}?resume=1`);
    await waitForClient(page);
    await page.waitForFunction(() => window.__VELMORA_RUN_STATE__?.active === true, null, { timeout: 20000 });
    assert.equal(await page.evaluate(() => window.__VELMORA_RUN_STATE__.actIndex), 3);

    // A corrupt meta record and a corrupt history: defaults, while the run slot stays.
    await page.evaluate(([metaKey]) => {
      localStorage.setItem(metaKey, '{"arcanaDust": 5');
      localStorage.setItem('velmora_run_history_v1', '[{"date":"soon"}, 42]');
    }, [META_KEY]);
    await page.reload();
    await waitForClient(page);
    const corrupt = await page.evaluate(() => ({
      dust: window.__VELMORA_ROGUELIKE_META__.arcanaDust,
      act: window.__VELMORA_ROGUELIKE_META__.savedRun?.actIndex,
      history: window.__VELMORA_RUN_HISTORY__.entries.length,
    }));
    assert.deepEqual(corrupt, { dust: 0, act: 3, history: 0 });
    assert.deepEqual(errors, []);
  });
});
