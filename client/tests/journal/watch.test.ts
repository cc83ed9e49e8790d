import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { buildRunFile, readRunFile, runFileText } from '../../core/journal/runFile';
import { RunWatcher } from '../../core/journal/watch';
import { memoryRunSaveStore } from '../../core/run/snapshot';
import { fingerprint, firstDifference, newGame, playUntil } from './support';

beforeEach(() => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'debug').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

/** A meta port that records every call it gets (the watcher must leave it alone). */
function spyMeta(calls: string[]): Record<string, unknown> {
  const names = ['recordRunStart', 'recordActReached', 'recordActCleared', 'recordPeakNetWorth', 'recordDiscovered', 'unlockAchievement',
    'grantDust', 'recordRunVictory', 'recordBossBankrupted', 'saveRunSnapshot', 'deleteSavedRun'];
  return Object.fromEntries(names.map((n) => [n, () => { calls.push(n); }]));
}

describe('watching a run file', () => {
  it('plays to the original table, pauses between decisions, and leaves the player\'s slot and meta untouched', async () => {
    const original = await newGame(memoryRunSaveStore());
    await playUntil(original, 'WATCHED1', (_g, inputs) => inputs >= 8);
    await original.driver!.runUntil(() => original.driver!.awaitingHuman() !== null || original.run.phase !== 'playing', 50000);
    const file = readRunFile(runFileText(buildRunFile(original.run)));
    const expected = fingerprint(original);
    original.dispose();

    // The player's own run, mid-act, in its slot.
    const saves = memoryRunSaveStore();
    const game = await newGame(saves);
    await playUntil(game, 'PLAYERS1', (_g, inputs) => inputs >= 3);
    await game.driver!.runUntil(() => game.driver!.awaitingHuman() !== null, 50000);
    const playerTable = fingerprint(game);
    const slot = JSON.stringify(saves.load());
    const calls: string[] = [];
    Object.assign(game.run.meta, spyMeta(calls));

    const watcher = new RunWatcher();
    await watcher.start(game, file, 16);
    watcher.togglePause();
    await game.driver!.runUntil(() => game.driver!.isQuiet(), 2000);
    const held = watcher.view.done;
    await game.driver!.runUntil(() => false, 300);
    expect(watcher.view.done).toBe(held);
    expect(held).toBeLessThanOrEqual(1);

    watcher.togglePause();
    expect(await game.driver!.runUntil(() => watcher.view.finished || watcher.view.error !== null, 200000)).toBe(true);
    expect(watcher.view.error).toBeNull();
    expect(watcher.view.done).toBe(file.entries.length);
    await game.driver!.runUntil(() => game.driver!.awaitingHuman() !== null || game.run.phase !== 'playing', 50000);
    expect(firstDifference(fingerprint(game), expected)).toBeNull();

    expect(calls).toEqual([]);
    expect(JSON.stringify(saves.load())).toBe(slot);
    await watcher.exit();
    // Putting the player's run back reads like a reload: only the records a resume repeats (idempotent ones).
    expect(calls.filter((c) => !['recordDiscovered', 'recordPeakNetWorth', 'recordActReached'].includes(c))).toEqual([]);
    expect(watcher.view.active).toBe(false);
    await game.driver!.runUntil(() => game.driver!.awaitingHuman() !== null, 50000);
    expect(firstDifference(fingerprint(game), playerTable)).toBeNull();
    // The resume writes the same run again (only its time stamps move).
    const undated = (text: string) => text.replace(/"savedAt":\d+/g, '');
    expect(undated(JSON.stringify(saves.load()))).toBe(undated(slot));
    // The ports are the player's again.
    expect(game.run.meta.recordRunStart).toBeTypeOf('function');
    game.dispose();
  }, 180000);
});
