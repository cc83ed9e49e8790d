import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { isReactive } from 'vue';
import { memoryRunSaveStore, type MidRunSnapshot } from '../../core/run/snapshot';
import { replayEntries } from '../../core/journal/replay';
import { fingerprint, firstDifference, newGame, playUntil, type Stop } from './support';

beforeEach(() => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'debug').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe('a run is a function of its seed and its inputs', () => {
  it('plays the same seed and the same inputs twice into the same table after every input', async () => {
    const stop: Stop = (g, n) => n >= 30 || g.run.phase === 'run_defeat';
    const a = await newGame(memoryRunSaveStore());
    const first = await playUntil(a, 'TWINSEED', stop);
    const journalA = [...a.run.journal];
    a.dispose();
    const b = await newGame(memoryRunSaveStore());
    const second = await playUntil(b, 'TWINSEED', stop);
    expect(second.length).toBeGreaterThan(10);
    for (let i = 0; i < first.length; i++) expect(firstDifference(second[i]!, first[i]!), `after input ${i + 1}`).toBeNull();
    expect(b.run.journal).toEqual(journalA);
    b.dispose();
  }, 120000);

  it('plays the same on a table the screens track (as on the page) and on a plain one', async () => {
    const stop: Stop = (g, n) => n >= 30 || g.run.phase === 'run_defeat';
    const plain = await newGame(memoryRunSaveStore());
    expect(isReactive(plain.state.players)).toBe(false);
    const first = await playUntil(plain, 'TRACKSEED', stop);
    plain.dispose();
    const tracked = await newGame(memoryRunSaveStore(), { tracked: true });
    expect(isReactive(tracked.state.players)).toBe(true);
    const second = await playUntil(tracked, 'TRACKSEED', stop);
    expect(second.length).toBe(first.length);
    for (let i = 0; i < first.length; i++) expect(firstDifference(second[i]!, first[i]!), `after input ${i + 1}`).toBeNull();
    tracked.dispose();
  }, 120000);
});

/** Where a player leaves the game: after a card, inside an open dialog, in the shop after a purchase. */
const LEAVE_POINTS: Array<[string, Stop]> = [
  ['after the fifth card', (g) => g.run.journal.filter((e) => e.k === 'card').length >= 5
    && g.driver!.awaitingHuman() === 'card'],
  ['inside a dialog', (g) => g.run.journal.length >= 3 && g.driver!.awaitingHuman() === 'prompt'],
  ['in the shop after buying', (g) => g.run.phase === 'shop' && g.run.journal.some((e) => e.k === 'buyRelic' || e.k === 'reroll')],
];

describe('resuming a saved run', () => {
  it.each(LEAVE_POINTS)('rebuilds the exact table %s', async (_label, stop) => {
    const saves = memoryRunSaveStore();
    const played = await newGame(saves);
    await playUntil(played, 'RESUMEXY', stop);
    expect(stop(played, 0)).toBe(true);
    await played.driver!.runUntil(() => played.driver!.isQuiet() || played.driver!.awaitingHuman() !== null, 5000);
    const expected = fingerprint(played);
    const journal = [...played.run.journal];
    played.dispose();

    const resumed = await newGame(saves);
    expect(await resumed.run.resumeSavedRun(resumed.state)).toBe(true);
    await resumed.driver!.runUntil(() => resumed.driver!.awaitingHuman() !== null || resumed.run.phase !== 'playing', 50000);
    expect(resumed.run.resumeNotice).toBeNull();
    expect(firstDifference(fingerprint(resumed), expected)).toBeNull();
    expect(resumed.run.journal).toEqual(journal);
    resumed.dispose();
  }, 120000);

  it('restarts only the act, with a notice, when the journal is damaged or does not fit the table', async () => {
    const saves = memoryRunSaveStore();
    const played = await newGame(saves);
    await playUntil(played, 'DAMAGED1', (g) => g.run.journal.filter((e) => e.k === 'card').length >= 4);
    const saved = saves.load()!;
    const base = (saved.journal as { base: MidRunSnapshot }).base;
    played.dispose();
    const damage: Array<[string, (j: Record<string, unknown>) => void]> = [
      ['unknown entry', (j) => { (j.entries as unknown[]).push({ k: 'teleport' }); }],
      ['wrong version', (j) => { j.v = 7; }],
      ['a card that is not in the hand', (j) => { (j.entries as unknown[]).splice(j.from as number, 0, { k: 'card', card: 'inst_x', rev: false, nudge: 0 }); }],
      ['part outside the entries', (j) => { j.from = 10_000; }],
    ];
    for (const [label, spoil] of damage) {
      const record = JSON.parse(JSON.stringify(saved)) as MidRunSnapshot;
      spoil(record.journal as Record<string, unknown>);
      saves.save(record);
      const g = await newGame(saves);
      expect(await g.run.resumeSavedRun(g.state), label).toBe(true);
      expect(g.run.resumeNotice, label).toMatch(/starts again/);
      expect([g.run.actIndex, g.run.turnsRemaining, g.run.cardsPlayedThisAct], label).toEqual([base.actIndex, 12, 0]);
      expect(g.state.getLocalPlayer()!.money, label).toBe(base.cash);
      expect(g.run.runDeck.map((c) => c.id), label).toEqual(base.runDeck.map((c) => c.id));
      g.dispose();
    }
  }, 120000);
});

describe('a replay that no longer fits its table', () => {
  it('stops with the reason when the table keeps asking for another kind of decision, even when paced', async () => {
    const game = await newGame(memoryRunSaveStore());
    await playUntil(game, 'MISFIT1', (g) => g.driver!.awaitingHuman() === 'card');
    expect(game.driver!.awaitingHuman()).toBe('card');
    const result = await replayEntries(game.state, game.run, [{ k: 'answer', accept: true }],
      { paced: true, maxTicks: 50_000_000, mismatchMs: 200 });
    expect(result).toEqual({ applied: 0, error: 'entry 0 (answer): the table asks for a card instead' });
    game.dispose();
  });
});
