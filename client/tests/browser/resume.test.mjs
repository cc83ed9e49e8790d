// A reload in the middle of a run puts the player back exactly where they left: after a card, inside an
// open dialog, and in the shop between acts. The table is compared whole (seats, hands, decks, board,
// run counters, the open dialog) before and after the reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withPlayPage } from './playHarness.mjs';

// A fixed seed: the same deal on every run of the test.
const QUERY = '&campaign=demo_3&seed=RESUME7';

/** In the page: what the local player is asked for now ('card', 'prompt', 'shop', or null). */
function awaitedInPage() {
  const { state, run } = window.__VELMORA_GAME__;
  if (run.phase === 'shop') return 'shop';
  if (run.phase !== 'playing' || run.settlementPending) return null;
  const q = state.actionQueue;
  const local = state.getLocalPlayerId();
  if (q.activeVisualPrompt?.playerId === local) return 'prompt';
  if (q.queue.length === 0 && !q.isProcessing && state.pendingAction) return 'prompt';
  if (state.phase === 'WAITING_FOR_INPUT' && state.currentPlayer?.id === local && !state.hasActedThisTurn) return 'card';
  return null;
}

/** In the page: the whole table as text (the shop keeps only the run's counters: its board is the act's last). */
function fingerprintInPage() {
  const { state, run } = window.__VELMORA_GAME__;
  const cards = (list) => (list ?? []).map((c) => [c.id, c.cardId, c.prankAffix ?? null, c.goldenSeal === true]);
  const common = {
    phase: run.phase, act: run.actIndex, relics: [...run.relics], deck: cards(run.runDeck), charges: run.lexicalCharges,
    cash: state.getLocalPlayer()?.money, journal: run.journal.length,
    shop: JSON.stringify([run.shopRelics, run.shopCards.map((o) => [o.offerId, o.card.cardId, o.sold])]),
  };
  if (run.phase === 'shop') return JSON.stringify(common);
  const prompt = state.actionQueue.activeVisualPrompt ?? state.pendingAction;
  return JSON.stringify({
    ...common,
    players: state.players.map((p) => [p.id, p.money, p.position, p.shields, [...(p.properties ?? [])], cards(p.hand), cards(p.deck), cards(p.discardPile)]),
    board: state.board.map((s) => [s.id, s.ownerId ?? null, s.level ?? 0, s.investmentPool ?? 0, JSON.stringify(s.investorShares ?? {})]),
    turn: [state.currentTurnIndex, state.currentTurnCount, run.turnsRemaining, run.discardsRemaining],
    prompt: prompt ? [prompt.type, prompt.playerId] : null,
    surreal: JSON.stringify(run.surrealWorld ?? null), thoughts: JSON.stringify(run.thoughtCabinetSlots),
  });
}

/** In the page: answers the open decision as its dialog's main button would. */
async function answerInPage() {
  const s = window.__VELMORA_GAME__.state;
  const action = s.actionQueue.activeVisualPrompt ?? s.pendingAction;
  if (!action) return;
  if (action.type === 'chooseDirection') await s.resolvePathSelection(0, false, action);
  else if (action.type === 'spaceEventDialog') await s.resolveSpaceEvent(false, action);
  else if (action.type === 'playEvent') await s.resolveEvent(1, false, action);
  else if (action.type === 'investmentDialog') await s.resolvePendingAction(false, false, { investmentAction: 'skip' }, action);
  else await s.resolvePendingAction(true, false, undefined, action);
}

/** The first place where two fingerprints differ (a short message instead of two whole tables). */
function firstDifference(a, b) {
  const walk = (x, y, path) => {
    if (JSON.stringify(x) === JSON.stringify(y)) return null;
    if (x && y && typeof x === 'object' && typeof y === 'object') {
      for (const key of new Set([...Object.keys(x), ...Object.keys(y)])) {
        const d = walk(x[key], y[key], `${path}.${key}`);
        if (d) return d;
      }
    }
    if (typeof x === 'string' && typeof y === 'string' && /^[[{]/.test(x)) {
      try { return walk(JSON.parse(x), JSON.parse(y), `${path}*`); } catch { /* plain text */ }
    }
    return `${path}: ${JSON.stringify(x)?.slice(0, 200)} vs ${JSON.stringify(y)?.slice(0, 200)}`;
  };
  return walk(JSON.parse(a), JSON.parse(b), '');
}

const awaited = (page) => page.evaluate(awaitedInPage);
const fingerprint = (page) => page.evaluate(fingerprintInPage);
const waitAwaited = (page, kinds, timeout = 60000) =>
  page.waitForFunction(([fn, k]) => k.includes(new Function(`return (${fn})()`)()), [awaitedInPage.toString(), kinds], { timeout, polling: 100 });

/** Answers whatever is asked until the player may play a card again (or `stopAtPrompt` and a dialog is open). */
async function toNextTurn(page, stopAtPrompt = false) {
  const end = Date.now() + 120000;
  while (Date.now() < end) {
    const asked = await awaited(page);
    if (asked === 'prompt') {
      if (stopAtPrompt) return 'prompt';
      await page.evaluate(answerInPage);
    } else if (asked === 'card') {
      return 'card';
    }
    await page.waitForTimeout(100);
  }
  throw new Error(`the turn never came back (asked for ${await awaited(page)}, run ${await page.evaluate(() => window.__VELMORA_GAME__.run.phase)})`);
}

/** Plays the first card of the hand (every third one reversed) with the call the hand's play button makes. */
async function playCard(page, n) {
  const played = await page.evaluate((reversed) => {
    const { state } = window.__VELMORA_GAME__;
    const human = state.getLocalPlayer();
    return state.playMovementCard(human.id, human.hand[0].id, 1, false, false, reversed);
  }, n % 3 === 0);
  assert.equal(played, true, `card ${n + 1} was played`);
}

/** Reloads asking for the saved run and waits until the same decision is asked for again; returns the time taken. */
async function reloadAndResume(page, url, journal, kind) {
  const t0 = Date.now();
  await page.goto(`${url}?resume=1&setup=0&board=2d${QUERY}`);
  await page.waitForFunction(([n, fn, k]) => window.__VELMORA_GAME__?.run.journal.length === n
    && new Function(`return (${fn})()`)() === k, [journal, awaitedInPage.toString(), kind], { timeout: 60000, polling: 50 });
  return Date.now() - t0;
}

test('a reload after a card, inside a dialog and in the shop brings back the exact table', { timeout: 400000 }, async () => {
  await withPlayPage(QUERY, async ({ page, url, errors }) => {
    // After three cards, at the player's next turn.
    await toNextTurn(page);
    for (let n = 0; n < 3; n++) {
      await playCard(page, n);
      await toNextTurn(page);
    }
    let before = await fingerprint(page);
    const inputs = JSON.parse(before).journal;
    const ms = await reloadAndResume(page, url, inputs, 'card');
    assert.equal(firstDifference(await fingerprint(page), before), null, 'after a card');
    assert.equal(await page.evaluate(() => window.__VELMORA_GAME__.run.resumeNotice), null);
    const timings = await page.evaluate(() => window.__VELMORA_GAME__.run.lastResumeTimings);
    console.log(`[resume] browser: ${ms} ms from reload to the restored hand for a journal of ${inputs} inputs `
      + `(act rebuilt in ${timings.rebuildMs} ms, ${timings.decisions} decisions replayed in ${timings.replayMs} ms)`);
    await page.waitForSelector('[data-hand] .hand__slot');

    // Inside a dialog: cards until one opens, then reload with it open.
    let inDialog = false;
    await toNextTurn(page);
    for (let n = 0; n < 10 && !inDialog && (await awaited(page)) === 'card'; n++) {
      await playCard(page, n);
      inDialog = (await toNextTurn(page, true)) === 'prompt';
    }
    if (inDialog) {
      await page.waitForSelector('[data-dialog-slot], .hand--routes');
      before = await fingerprint(page);
      await reloadAndResume(page, url, JSON.parse(before).journal, 'prompt');
      assert.equal(firstDifference(await fingerprint(page), before), null, 'inside a dialog');
      await page.waitForSelector('[data-dialog-slot], .hand--routes');
    }

    // In the shop after a purchase: the act is won where it stands, the shop opened, a relic bought.
    await page.evaluate(() => {
      const { state, run } = window.__VELMORA_GAME__;
      state.getLocalPlayer().money = 50000;
      run.settleAct(state, 'quota_met');
      run.openBlackMarket(state);
      run.buyRelic(state, run.shopRelics[0].relic);
      run.rerollShop(state);
    });
    before = await fingerprint(page);
    assert.equal(JSON.parse(before).phase, 'shop');
    await reloadAndResume(page, url, JSON.parse(before).journal, 'shop');
    assert.equal(firstDifference(await fingerprint(page), before), null, 'in the shop');
    console.log(`[resume] reloads checked: after a card, ${inDialog ? 'inside a dialog, ' : '(no dialog opened in ten cards), '}in the shop`);
    assert.deepEqual(errors, []);
  });
});
