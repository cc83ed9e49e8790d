// Replays a run file on a table of its own: the same setup and bonuses, every decision in order. Used by
// the headless replay command, the soak of exported runs and the history's viewer.
import { createGame, type CreateGameOptions, type Game } from '../createGame';
import { memoryRunSaveStore } from '../run/snapshot';
import { replayEntries, type ReplayOptions, type ReplayResult } from './replay';
import type { RunFile } from './runFile';

export interface ReplayedRun extends ReplayResult {
  game: Game;
}

/**
 * A headless table (unless `game` options say otherwise) that plays the file. The table is left standing for
 * the caller to read (and dispose). Its saves go to memory: a replay never touches the player's run slot.
 */
export async function replayRunFile(file: RunFile, options: ReplayOptions & { game?: CreateGameOptions } = {}): Promise<ReplayedRun> {
  const bonuses = file.bonuses;
  const game = createGame({ mode: 'headless', saves: memoryRunSaveStore(), meta: { metaBonuses: () => bonuses }, ...options.game });
  await game.bridge.ensureEngineInitialized(game.state);
  await game.run.startNewRun(game.state, {
    seed: file.seed, deckId: file.deckId, campaignMode: file.campaignMode, tableMode: file.tableMode,
    ascensionLevel: file.ascensionLevel, playstyleMode: file.playstyleMode,
  });
  const result = await replayEntries(game.state, game.run, file.entries, options);
  if (game.driver) await game.driver.runUntil(() => game.driver!.isQuiet(), 5000);
  return { ...result, game };
}

/** The final table in a few lines (what the replay command prints). */
export function describeFinalTable(game: Game): string {
  const { state, run } = game;
  const lines = [
    `run ${run.seed} · ${run.starterDeckId} · ${run.campaignMode} · ${run.tableMode} · A${run.ascensionLevel}`,
    `phase ${run.phase} · act ${run.currentAct.actNumber} · turns left ${run.turnsRemaining} · decisions ${run.journal.length}`,
    `peak net worth ${Math.round(run.peakNetWorth)} · relics ${run.relics.join(', ') || '-'} · deck ${run.runDeck.length} cards`,
  ];
  for (const p of state.players) {
    lines.push(`  ${p.id.padEnd(20)} money ${String(Math.round(p.money)).padStart(10)}  at ${String(p.position).padEnd(6)} `
      + `properties ${(p.properties ?? []).length}  hand ${p.hand.map((c) => c.cardId).join(' ')}`);
  }
  return lines.join('\n');
}
