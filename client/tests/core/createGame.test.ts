// One assembly: every game `createGame` builds carries the run's rules, so a headless table (simulator,
// replay, tests) plays by the same rules as the page.
import { afterEach, describe, expect, it } from 'vitest';
import { createGame, type Game } from '../../core/createGame';
import { memoryRunSaveStore } from '../../core/run/snapshot';
import { RecordingLogger } from '../../core/turn/logger';

const games: Game[] = [];
afterEach(() => { for (const g of games.splice(0)) g.dispose(); });

function headless(rules?: boolean): Game {
  const game = createGame({ mode: 'headless', saves: memoryRunSaveStore(), logger: new RecordingLogger(), rules });
  games.push(game);
  return game;
}

/** The human passes the start once while holding the opening bell ("+$500 cash & +1 shield"). */
async function passStartWithBell(game: Game): Promise<[number, number]> {
  await game.run.startNewRun(game.state, { tableMode: 'duel_1v1', seed: 'ASSEMBLY' });
  game.run.relics = ['start_bonus_bell'];
  const human = game.state.getLocalPlayer()!;
  const start = game.state.board.find((s) => s.type === 'start')!.id;
  const [a, b] = game.state.board.filter((s) => s.type === 'property');
  const before = [human.money, human.shields];
  game.hooks.view.handleMovePathPranks?.(game.state, human.id, [a!.id, start, b!.id]);
  return [human.money - before[0]!, human.shields - before[1]!];
}

describe('createGame', () => {
  it('wires the run\'s rules into a headless game: a relic held pays; `rules: false` leaves a bare table', async () => {
    const game = headless();
    expect(game.rules).not.toBeNull();
    for (const name of Object.keys(game.rules!.hooks)) expect(game.hooks.view, name).toHaveProperty(name);
    expect(await passStartWithBell(game)).toEqual([500, 1]);

    const bare = headless(false);
    expect(bare.rules).toBeNull();
    expect(await passStartWithBell(bare)).toEqual([0, 0]);
  }, 30000);
});
