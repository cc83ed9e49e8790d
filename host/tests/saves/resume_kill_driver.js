// Drives the real client inside velmora-desktop across a SIGKILL (injected with --run-script).
// Launch 1: plays a few cards, waits until the run slot reached the host file, records the whole table
// in "resume_expected.json" and signals the test, which then kills the process.
// Launch 2: resumes the saved run (as the setup's resume button does) and compares the table.
(function () {
  'use strict';
  var invoke = window.__VELMORA_INVOKE__;
  function sleep(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  // Deadline by the clock: a busy page stretches every timer.
  async function until(test, ms) {
    var end = Date.now() + ms;
    while (!(await test()) && Date.now() < end) await sleep(50);
    return !!(await test());
  }
  function write(name, value) { return invoke('steam_cloud_write', { fileName: name, content: JSON.stringify(value) }); }
  async function read(name) { return JSON.parse((await invoke('steam_cloud_read', { fileName: name })) || 'null'); }

  function game() { return window.__VELMORA_GAME__; }
  function awaited() {
    var g = game(); if (!g) return null;
    var state = g.state, run = g.run;
    if (run.phase !== 'playing' || run.settlementPending) return null;
    var q = state.actionQueue, local = state.getLocalPlayerId();
    if (q.activeVisualPrompt && q.activeVisualPrompt.playerId === local) return 'prompt';
    if (q.queue.length === 0 && !q.isProcessing && state.pendingAction) return 'prompt';
    if (state.phase === 'WAITING_FOR_INPUT' && state.currentPlayer && state.currentPlayer.id === local && !state.hasActedThisTurn) return 'card';
    return null;
  }
  function cards(list) { return (list || []).map(function (c) { return [c.id, c.cardId, c.prankAffix || null, c.goldenSeal === true]; }); }
  function fingerprint() {
    var state = game().state, run = game().run;
    return JSON.stringify({
      act: run.actIndex, turns: run.turnsRemaining, relics: run.relics.slice(), deck: cards(run.runDeck), journal: run.journal.length,
      players: state.players.map(function (p) { return [p.id, p.money, p.position, p.shields, (p.properties || []).slice(), cards(p.hand), cards(p.deck), cards(p.discardPile)]; }),
      board: state.board.map(function (s) { return [s.id, s.ownerId || null, s.level || 0, s.investmentPool || 0, JSON.stringify(s.investorShares || {})]; }),
      surreal: JSON.stringify(run.surrealWorld || null),
    });
  }

  async function launch1() {
    // The cards and the rivals' turns at full speed: the test is about the resume, not the animations.
    game().flow.delayScale = 0;
    for (var n = 0; n < 3; n++) {
      if (!(await until(function () { return awaited() === 'card'; }, 60000))) throw new Error('no turn for card ' + n);
      var human = game().state.getLocalPlayer();
      await game().state.playMovementCard(human.id, human.hand[0].id, 1, false, false, n === 1);
      await until(function () { return awaited() !== null; }, 60000);
      while (awaited() === 'prompt') {
        var s = game().state;
        await s.resolvePendingAction(true, false, undefined, s.actionQueue.activeVisualPrompt || s.pendingAction);
        await until(function () { return awaited() !== null; }, 60000);
      }
    }
    if (!(await until(function () { return awaited() === 'card'; }, 60000))) throw new Error('no quiet turn after the cards');
    var local = localStorage.getItem('velmora_steam_run_save_v1');
    var reached = await until(async function () { return (await invoke('steam_cloud_read', { fileName: 'steam_cloud_run.json' })) === local; }, 20000);
    if (!reached) throw new Error('the run slot never reached the host file');
    await write('resume_expected.json', { fingerprint: fingerprint() });
    await write('resume_ready.json', {});
  }

  async function launch2() {
    var expected = (await read('resume_expected.json')).fingerprint;
    await window.__VELMORA_ROGUELIKE_META__.cloudMerged;
    // The page deals a fresh run first; the resume button is there once that deal stands.
    await until(function () { return awaited() === 'card'; }, 60000);
    var journal = JSON.parse(expected).journal;
    var t0 = Date.now();
    await game().run.resumeSavedRun(game().state);
    var back = await until(function () { return awaited() === 'card' && game().run.journal.length === journal; }, 60000);
    var actual = fingerprint();
    await write('resume_result.json', { ok: back && actual === expected && game().run.resumeNotice === null, resumeMs: Date.now() - t0,
      timings: game().run.lastResumeTimings,
      notice: game().run.resumeNotice, same: actual === expected, expected: expected.slice(0, 400), actual: actual.slice(0, 400) });
  }

  async function run() {
    var phase = (await read('resume_phase.json')).phase;
    try {
      var ready = await until(function () { return window.__VELMORA_BOOTED__ === true && !!game() && !!window.__VELMORA_ROGUELIKE_META__; }, 90000);
      if (!ready) throw new Error('the client did not boot');
      if (phase === 1) await launch1(); else await launch2();
    } catch (error) {
      await write('resume_result.json', { ok: false, error: String(error) });
    }
    if (phase === 2) await invoke('desktop_quit_app', {});
  }
  window.addEventListener('load', function () { run(); });
})();
