// Shared set-up of the platform page tests: the built client on a free port, Chromium with a fresh
// profile, and the page errors collected.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../../../scripts/serve-static.mjs';

const dist = fileURLToPath(new URL('../../dist/', import.meta.url));
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

export async function withPage(body) {
  const server = await startStaticServer(dist);
  const profile = await mkdtemp(join(tmpdir(), 'velmora-chromium-'));
  const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', headless: true, args: FLAGS });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    const errors = [];
    page.on('pageerror', (err) => errors.push(String(err)));
    await body({ page, context, url: server.url, errors });
  } finally {
    await context.close();
    await server.close();
    await rm(profile, { recursive: true, force: true });
  }
}

/** Waits until the client booted and the host-free meta store is published. */
export async function waitForClient(page) {
  await page.waitForFunction(() => window.__VELMORA_BOOTED__ === true && !!window.__VELMORA_ROGUELIKE_META__, null,
    { timeout: 30000 });
}
