// Shared steps of the play-screen journeys: open the built page on the lite board with fast animation,
// and play the act to its outcome with the mouse or the keyboard alone.
import { cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../../../scripts/serve-static.mjs';

const dist = fileURLToPath(new URL('../../dist/', import.meta.url));
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

/**
 * The built page from a private copy of the build (a rebuild of the shared folder during a long journey
 * would otherwise pull chunks from under the page), in Chromium with a fresh profile.
 */
async function withPage(body) {
  const root = await mkdtemp(join(tmpdir(), 'velmora-play-'));
  const site = join(root, 'dist');
  await cp(dist, site, { recursive: true });
  const server = await startStaticServer(site);
  const context = await chromium.launchPersistentContext(join(root, 'profile'), { executablePath: '/usr/bin/chromium', headless: true, args: FLAGS });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    const errors = [];
    page.on('pageerror', (err) => errors.push(String(err)));
    await body({ page, context, url: server.url, errors });
  } finally {
    await context.close();
    await server.close();
    await rm(root, { recursive: true, force: true });
  }
}

export const FAST_SETTINGS = JSON.stringify({ reducedMotion: true, screenShake: false, textScale: 100, suitMarks: false, animSpeed: 2, liteBoard: true });

/** Console errors except failed media fetches (the generated media folder is optional in a page build). */
export function collectConsoleErrors(page) {
  const errors = [];
  const missingMedia = [];
  page.on('response', (r) => { if (r.status() >= 400) missingMedia.push(r.url()); });
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    if (/Failed to load resource/.test(m.text())) return;
    errors.push(m.text());
  });
  return { errors, missingMedia };
}

/** The play page on the lite board; `setup` keeps the run setup dialog that a fresh deal opens. */
export async function withPlayPage(query, body, { setup = false } = {}) {
  await withPage(async (ctx) => {
    const { page, url } = ctx;
    const log = collectConsoleErrors(page);
    await page.addInitScript((settings) => {
      if (!sessionStorage.getItem('velmora_test_init')) {
        sessionStorage.setItem('velmora_test_init', '1');
        localStorage.setItem('velmora_ui_settings_v1', settings);
        localStorage.setItem('velmora_steam_ftue_done_v1', '1');
      }
    }, FAST_SETTINGS);
    await page.goto(`${url}?${setup ? '' : 'setup=0&'}board=2d${query}`);
    await page.waitForSelector(setup ? '[data-dialog="RunSetupModal"]' : '[data-hand] .hand__slot', { timeout: 30000 });
    await body({ ...ctx, log });
  });
}

const phaseOf = (page) => page.getAttribute('[data-screen="play"]', 'data-phase');

/**
 * Plays until the act's outcome. `mode` "mouse" clicks; "keyboard" uses keys only (dialogs are answered with
 * Enter on their default button). Returns what was done on the way.
 */
export async function playAct(page, mode, limitMs = 240000) {
  const t0 = Date.now();
  const done = { plays: 0, dialogs: 0, routes: 0, reversed: 0, discards: 0, nudges: 0 };
  while (Date.now() - t0 < limitMs) {
    const phase = await phaseOf(page);
    if (phase !== 'playing') return { ...done, phase };
    if (await page.$('[data-dialog-slot]')) {
      done.dialogs++;
      if (mode === 'keyboard') await page.keyboard.press('Enter');
      else await page.locator('[data-dialog-slot] button:not([disabled])').last().click({ timeout: 2000 }).catch(() => {});
      await page.waitForTimeout(250);
      continue;
    }
    if (await page.$('.hand--routes')) {
      done.routes++;
      if (mode === 'keyboard') await page.keyboard.press('Enter');
      else await page.click('[data-card-slot="0"]', { timeout: 2000 }).catch(() => {});
      await page.waitForTimeout(250);
      continue;
    }
    const ready = await page.$('.hand:not(.hand--dimmed):not(.hand--rival) .hand__slot');
    if (ready && !(await page.$('[data-rival-banner]'))) {
      await playOneCard(page, mode, done);
      await page.waitForTimeout(300);
      continue;
    }
    await page.waitForTimeout(200);
  }
  return { ...done, phase: await phaseOf(page) };
}

async function playOneCard(page, mode, done) {
  const n = done.plays;
  if (mode === 'keyboard') {
    if (done.discards === 0 && await page.$('[data-action="discard"]:not([disabled])')) {
      await page.keyboard.press('1');
      await page.keyboard.press('x');
      done.discards++;
    }
    await page.keyboard.press('ArrowRight');
    if (n % 3 === 0) { await page.keyboard.press('r'); done.reversed++; }
    if (n === 2) { await page.keyboard.press(']'); done.nudges++; }
    await page.keyboard.press('Enter');
  } else {
    await page.click('[data-card-slot="0"]', { timeout: 2000 }).catch(() => {});
    if (n % 3 === 0) {
      await page.click('[data-action="reverse"]', { timeout: 2000 }).catch(() => {});
      done.reversed++;
    }
    await page.click('[data-action="play"]', { timeout: 2000 }).catch(() => {});
  }
  done.plays++;
}
