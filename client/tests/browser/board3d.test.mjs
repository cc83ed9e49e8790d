// The play page's board in Chromium with software GL: the 3D view draws, walks the human's token hop by
// hop in the path's order before the landing, opens the inspector, resolves a target from a click and
// survives one lost context (not two); without WebGL the lite board takes over and the game goes on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../../../scripts/serve-static.mjs';

const dist = fileURLToPath(new URL('../../dist/', import.meta.url));
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];
const SOFTWARE_GL = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
// Cards whose first effect is a plain walk: played, they move the token at once, without a prompt first.
const gameData = JSON.parse(readFileSync(new URL('../../../engine/data/game_data.json', import.meta.url), 'utf8'));
const WALKERS = gameData.cards.filter((c) => c.rankedMode?.effects?.[0]?.type === 'Walk').map((c) => c.id);

async function withPlayPage(extraFlags, body) {
  const server = await startStaticServer(dist);
  const profile = await mkdtemp(join(tmpdir(), 'velmora-board3d-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: [...FLAGS, ...extraFlags],
    viewport: { width: 1280, height: 800 }, locale: 'en-US',
  });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    const errors = [];
    page.on('pageerror', (err) => errors.push(String(err)));
    await page.goto(`${server.url}?lang=en`);
    // A fresh profile opens on the run set-up: deal a new run with a fixed seed.
    const deal = page.locator('[data-action="deal"]');
    await deal.waitFor({ timeout: 45000 });
    await page.locator('.rs__seed input').fill('BOARD3D');
    await deal.click();
    await page.waitForSelector('[data-card-slot="0"]', { timeout: 60000 });
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
    await rm(profile, { recursive: true, force: true });
  }
}

/** Plays a walking card of the human's hand the way a player does (select it, then play); returns its id. */
async function playWalkingCard(page) {
  const ids = await page.locator('[data-card-slot] [data-card-id]').evaluateAll((els) => els.map((e) => e.getAttribute('data-card-id')));
  const slot = Math.max(0, ids.findIndex((id) => WALKERS.includes(id)));
  await page.locator(`[data-card-slot="${slot}"]`).click();
  await page.locator('[data-action="play"]:visible').first().click();
  return ids[slot];
}

/** Answers the human's open decisions (first route, else decline) until the table has been quiet a while. */
async function settle(page) {
  let quiet = 0;
  for (let i = 0; i < 80 && quiet < 4; i++) {
    const state = await page.evaluate(async () => {
      const s = window.__VELMORA_BOARD3D__.game;
      const a = s.pendingAction;
      if (a && !a._resolving) {
        if (a.type === 'chooseDirection') await s.resolvePathSelection(0, false, a);
        else if (a.type === 'selectTarget') await s.resolveTarget(s.players.find((p) => p.id !== 'p1')?.id ?? '', false, a);
        else if (a.type === 'spaceEventDialog') await s.resolveSpaceEvent(false, a);
        else if (a.type === 'playEvent') await s.resolveEvent(1, false, a);
        else await s.resolvePendingAction(false, false, undefined, a);
        return 'answered';
      }
      const q = s.actionQueue;
      return a || q.queue.length > 0 || q.isProcessing || s.asyncLocks > 0 ? 'busy' : 'quiet';
    });
    quiet = state === 'quiet' ? quiet + 1 : 0;
    await page.waitForTimeout(300);
  }
}

/** Waits until the camera has come to rest: the space's point on screen stays put for five frames in a row
 *  (checked every animation frame, so a slow machine only takes longer). */
async function cameraAtRest(page, spaceId) {
  await page.evaluate(() => { window.__restKey = null; window.__restFrames = 0; });
  await page.waitForFunction((id) => {
    const p = window.__VELMORA_BOARD3D__.screenPointOf(id);
    const key = `${Math.round(p.x)},${Math.round(p.y)}`;
    window.__restFrames = window.__restKey === key ? window.__restFrames + 1 : 0;
    window.__restKey = key;
    return window.__restFrames >= 5;
  }, spaceId, { polling: 'raf', timeout: 30000 });
}

test('3D board: first frame, hops in path order before the landing, inspector and target picks', { timeout: 240000 }, async () => {
  await withPlayPage(SOFTWARE_GL, async (page) => {
    await page.waitForFunction(() => {
      const s = window.__VELMORA_BOARD3D__?.game;
      return s && s.currentPlayer?.id === 'p1' && s.phase === 'WAITING_FOR_INPUT' && !s.pendingAction;
    }, null, { timeout: 60000 });
    assert.equal(await page.evaluate(() => window.__VELMORA_BOARD_RENDERED__), true);
    assert.equal(await page.locator('[data-board-kind]').getAttribute('data-board-kind'), '3d');

    // Record every hop report of the human's token, and whether its move was still open (the landing not
    // yet resolved) when the board reported the arrival.
    await page.evaluate(() => {
      const s = window.__VELMORA_BOARD3D__.game;
      const q = s.actionQueue;
      const log = (window.__hopLog = []);
      const progress = q.notifyHopProgress.bind(q);
      const complete = q.notifyHopComplete.bind(q);
      q.notifyHopProgress = (id) => { if (id === 'p1') log.push(['hop', s.getPlayer('p1').visualPosition]); progress(id); };
      q.notifyHopComplete = (id) => {
        if (id === 'p1') log.push(['done', !!q.activeMoveByPlayer.p1, s.getPlayer('p1').position]);
        complete(id);
      };
    });
    const played = await playWalkingCard(page);
    assert.ok(WALKERS.includes(played), `the seeded hand holds a walking card (${played})`);
    await page.waitForFunction(() => window.__hopLog.some(([k]) => k === 'done'), null, { timeout: 120000 });
    const { log, path } = await page.evaluate(() => {
      const move = window.__VELMORA_BOARD3D__.game.actionQueue.history.filter((a) => a.type === 'MOVE' && a.playerId === 'p1').at(-1);
      return { log: window.__hopLog, path: move?.payload?.path ?? [] };
    });
    assert.ok(path.length >= 2, `a walk of at least one hop, got ${JSON.stringify(path)}`);
    assert.deepEqual(log.filter(([k]) => k === 'hop').map(([, at]) => at), path.slice(1));
    assert.deepEqual(log.at(-1), ['done', true, path.at(-1)]);

    // Let the table settle back to the human, then click a tile: the inspector opens on it.
    await settle(page);
    const target = await page.evaluate(() => {
      const s = window.__VELMORA_BOARD3D__.game;
      const here = s.getPlayer('p1').visualPosition;
      const space = s.board.find((b) => b.id !== here && b.type === 'property' && s.getSpace(b.id)) ?? s.board[1];
      window.__VELMORA_BOARD3D__.recentre();
      return space.id;
    });
    await cameraAtRest(page, target);
    const point = await page.evaluate((id) => window.__VELMORA_BOARD3D__.screenPointOf(id), target);
    const clickable = await page.evaluate(() => {
      const s = window.__VELMORA_BOARD3D__.game;
      return s.board.map((b) => [b.id, window.__VELMORA_BOARD3D__.screenPointOf(b.id)])
        .filter(([, p]) => p.x > 100 && p.x < 1180 && p.y > 120 && p.y < 600)
        .filter(([, p]) => document.elementFromPoint(p.x, p.y)?.tagName === 'CANVAS')
        .map(([id, p]) => ({ id, ...p }));
    });
    const tile = clickable.find((c) => c.id === target) ?? clickable[0];
    if (!tile) await page.screenshot({ path: '/tmp/b3d/fail.png' });
    assert.ok(tile, `a tile free to click near the centre (target ${target} at ${JSON.stringify(point)}; over the centre: ${
      await page.evaluate(() => document.elementFromPoint(640, 400)?.outerHTML.slice(0, 200))})`);
    await page.mouse.click(tile.x, tile.y);
    await page.locator('[data-inspector]').waitFor({ timeout: 10000 });
    await page.keyboard.press('Escape');

    // A space-target choice: a tile click answers it with that space.
    await page.evaluate(() => {
      const s = window.__VELMORA_BOARD3D__.game;
      window.__picked = null;
      s.resolveTarget = (id, _remote, action) => {
        window.__picked = [id, action?.type];
        s.setPlayerPendingAction('p1', null);
        return Promise.resolve(true);
      };
      s.setPlayerPendingAction('p1', { type: 'selectTarget', targetType: 'space', cardId: 'wands_1' });
    });
    await page.waitForSelector('.b3d-pick', { state: 'attached', timeout: 10000 });
    await cameraAtRest(page, tile.id);
    const again = await page.evaluate((id) => {
      const p = window.__VELMORA_BOARD3D__.screenPointOf(id);
      return document.elementFromPoint(p.x, p.y)?.tagName === 'CANVAS' ? p : null;
    }, tile.id);
    if (again) await page.mouse.click(again.x, again.y);
    else await page.locator('.b3d-pick:visible').first().click({ force: true });
    await page.waitForFunction(() => window.__picked !== null, null, { timeout: 10000 });
    const picked = await page.evaluate(() => window.__picked);
    assert.equal(picked[1], 'selectTarget');
    assert.ok(await page.evaluate((id) => !!window.__VELMORA_BOARD3D__.game.getSpace(id), picked[0]));
    if (again) assert.equal(picked[0], tile.id);

    // A player-target choice: the rivals' tokens carry a name chip, and a click on one answers with that rival.
    await page.evaluate(() => {
      window.__picked = null;
      window.__VELMORA_BOARD3D__.game.setPlayerPendingAction('p1', { type: 'selectTarget', targetType: 'player', cardId: 'swords_1' });
    });
    const chip = page.locator('.b3d-token.is-pickable .b3d-token-chip');
    await chip.first().waitFor({ state: 'attached', timeout: 10000 });
    const chips = await page.locator('.b3d-token.is-pickable').evaluateAll((els) => els.map((e) => e.getAttribute('data-player-id')));
    assert.ok(chips.length > 0 && !chips.includes('p1'), `rivals offered, not the human (${chips})`);
    await chip.first().dispatchEvent('click');
    await page.waitForFunction(() => window.__picked !== null, null, { timeout: 10000 });
    const pickedPlayer = await page.evaluate(() => window.__picked);
    assert.deepEqual(pickedPlayer, [chips[0], 'selectTarget']);

    // One lost WebGL context: the view starts over once the context is back. A second loss within 10 s
    // hands the board to the lite view.
    const loseContext = (restore) => page.evaluate(async (restoreAfter) => {
      const scene = window.__VELMORA_BOARD3D__;
      scene.__stale = true;
      const ext = scene.renderer.getContext().getExtension('WEBGL_lose_context');
      ext.loseContext();
      if (restoreAfter) {
        await new Promise((r) => setTimeout(r, 200));
        ext.restoreContext();
      }
    }, restore);
    await loseContext(true);
    await page.waitForFunction(() => window.__VELMORA_BOARD3D__ && !window.__VELMORA_BOARD3D__.__stale
      && window.__VELMORA_BOARD3D__.stats.frames > 0, null, { timeout: 20000 });
    assert.equal(await page.locator('[data-board-kind]').getAttribute('data-board-kind'), '3d');
    await loseContext(false);
    await page.waitForSelector('[data-board-kind="2d"]', { timeout: 20000 });
    await page.waitForSelector('[data-board="2d"]', { timeout: 20000 });

    // WebGL still works here: the lite board's header offers the 3D view again, which draws anew.
    assert.equal(await page.evaluate(() => window.__VELMORA_BOARD3D__), null);
    await page.locator('[data-action="show-3d"]').click();
    await page.waitForSelector('[data-board-kind="3d"]', { timeout: 20000 });
    await page.waitForFunction(() => window.__VELMORA_BOARD3D__?.stats.frames > 0, null, { timeout: 20000 });
  });
});

test('without WebGL the lite board takes over and the turn goes on', { timeout: 180000 }, async () => {
  await withPlayPage(['--disable-webgl', '--disable-3d-apis'], async (page) => {
    assert.equal(await page.locator('[data-board-kind]').getAttribute('data-board-kind'), '2d');
    assert.match(await page.locator('[data-testid="lite-board-head"]').innerText(), /🗺️ .+ · Tactical Board \(Lite 2D\)/);
    assert.equal(await page.locator('[data-action="show-3d"]').count(), 0, 'no way to a 3D view without WebGL');
    const where = () => page.evaluate(() => document.querySelector('[data-token="p1"]')?.closest('[data-space-id]')?.getAttribute('data-space-id'));
    const before = await where();
    assert.ok(before, 'the human\'s token stands on a space');
    // One card per space in board order, each with its index and a name; the human's chip is crowned and shows the whole name.
    const cards = await page.locator('[data-space-id]').evaluateAll((els) => els.map((e) => [
      e.querySelector('[data-part="index"]')?.textContent, e.querySelector('[data-part="name"]')?.textContent?.trim()]));
    assert.ok(cards.length >= 10, `a card per space, got ${cards.length}`);
    cards.forEach(([index, name], i) => { assert.equal(index, `#${i}`); assert.ok(name, `card #${i} has a name`); });
    assert.match(await page.locator('[data-token="p1"]').innerText(), /^👑\S.*\S$/u);
    await playWalkingCard(page);
    await page.waitForFunction((from) => {
      const at = document.querySelector('[data-token="p1"]')?.closest('[data-space-id]')?.getAttribute('data-space-id');
      return at && at !== from;
    }, before, { timeout: 60000 });
  });
});
