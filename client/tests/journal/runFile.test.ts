import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { JournalError } from '../../core/journal/entries';
import { replayRunFile } from '../../core/journal/replayRun';
import { buildRunFile, readRunFile, runFileText } from '../../core/journal/runFile';
import { memoryRunSaveStore } from '../../core/run/snapshot';
import { fingerprint, firstDifference, newGame, playUntil } from './support';

beforeEach(() => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'debug').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe('a run exported to a file', () => {
  it('replays identically from its export, shops and act changes included', async () => {
    const played = await newGame(memoryRunSaveStore());
    // Into the second act: a won act, its shop and the next act's first cards (or the whole run when it ends sooner).
    await playUntil(played, 'EXPORTED', (g) => (g.run.actIndex >= 1 && g.run.cardsPlayedThisAct >= 3) || g.run.phase === 'run_defeat');
    await played.driver!.runUntil(() => played.driver!.awaitingHuman() !== null || played.run.phase !== 'playing', 50000);
    expect(played.run.journal.map((e) => e.k)).toEqual(expect.arrayContaining(['market', 'next']));
    const text = runFileText(buildRunFile(played.run));
    const expected = fingerprint(played);
    played.dispose();
    expect(text.length).toBeLessThan(32 * 1024);

    const replayed = await replayRunFile(readRunFile(text));
    expect(replayed.error).toBeNull();
    await replayed.game.driver!.runUntil(() => replayed.game.driver!.awaitingHuman() !== null || replayed.game.run.phase !== 'playing', 50000);
    expect(firstDifference(fingerprint(replayed.game), expected)).toBeNull();
    replayed.game.dispose();
  }, 180000);
});

describe('the simulator\'s run files', () => {
  it('replay a whole simulated run to the same end: phase, act, peak, relics and cash', async () => {
    const { playRun } = await import('../../core/sim/runPlayer');
    const record = await playRun({ seed: 'SIMFILE1', campaignMode: 'demo_3', policy: 'greedy', keepRunFile: true });
    expect(record.runFile!.entries.length).toBeGreaterThan(20);
    const replayed = await replayRunFile(readRunFile(runFileText(record.runFile!)));
    expect(replayed.error).toBeNull();
    const run = replayed.game.run;
    expect([run.phase, run.peakNetWorth, [...run.relics], run.bossesBankrupted])
      .toEqual([record.finalPhase, record.peakNetWorth, record.relics, record.bossKnockOuts]);
    replayed.game.dispose();
  }, 180000);
});

describe('an imported run file is checked whole before anything is kept', () => {
  const valid = () => JSON.parse(runFileText({
    format: 'velmora-run', v: 1, seed: 'ABCD2345', deckId: 'wall_st_standard', campaignMode: 'demo_3', tableMode: 'party_4',
    ascensionLevel: 0, playstyleMode: 'tactician', entries: [{ k: 'card', card: 'inst_a', rev: false, nudge: 0 }],
  } as never));

  it.each([
    ['another version', (f: Record<string, unknown>) => { f.v = 2; }],
    ['an unknown deck', (f: Record<string, unknown>) => { f.deckId = 'cheat_deck'; }],
    ['ascension 12', (f: Record<string, unknown>) => { f.ascensionLevel = 12; }],
    ['an unknown decision', (f: Record<string, unknown>) => { (f.entries as unknown[]).push({ k: 'win_now' }); }],
    ['a bonus of 1e9', (f: Record<string, unknown>) => { (f.bonuses as Record<string, unknown>).startingCashBonus = 1e9; }],
    ['a missing bonus', (f: Record<string, unknown>) => { delete (f.bonuses as Record<string, unknown>).maxRelicSlots; }],
    ['a seed with markup', (f: Record<string, unknown>) => { f.seed = '<b>x</b>'; }],
  ])('refuses %s', async (_label, spoil) => {
    const { computeMetaBonuses } = await import('../../core/run/meta');
    const file = { ...valid(), bonuses: JSON.parse(JSON.stringify(computeMetaBonuses())) };
    expect(() => readRunFile(JSON.stringify(file))).not.toThrow();
    spoil(file);
    expect(() => readRunFile(JSON.stringify(file))).toThrow(JournalError);
  });

  it.each([
    ['10 MB of junk', 'x'.repeat(10 * 1024 * 1024), /bytes/],
    ['text that is not JSON', '{"format": "velmora-run", ', /unreadable/],
    ['another program\'s JSON', '{"name": "x"}', /not a run file/],
  ])('refuses %s with a reason', (_label, text, reason) => {
    expect(() => readRunFile(text)).toThrow(reason);
  });
});
