// Faults found in the first core, each on the real engine through `createGame`.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createGame, type Game } from '../../core/createGame';
import type { EngineLike } from '../../core/engine/types';
import { memoryRunSaveStore } from '../../core/run/snapshot';
import type { PendingAction } from '../../core/state/types';
import { RecordingLogger } from '../../core/turn/logger';
import { withQuotesOnOneTable } from '../../core/interaction/decisionQuotes';
import { loadDictionary, translateIn } from '../../ui/i18n';

const games: Game[] = [];
afterEach(() => {
  for (const g of games.splice(0)) g.dispose();
  vi.restoreAllMocks();
});

function headless(options: Parameters<typeof createGame>[0] = {}): Game {
  const game = createGame({ mode: 'headless', saves: memoryRunSaveStore(), logger: new RecordingLogger(), ...options });
  games.push(game);
  return game;
}

async function humanTurn(game: Game, start: Parameters<Game['run']['startNewRun']>[1] = {}) {
  await game.run.startNewRun(game.state, { tableMode: 'duel_1v1', seed: 'FAULTS', ...start });
  expect(await game.driver!.waitForHuman()).toBe(true);
  return game.state.getLocalPlayer()!;
}

describe('faults of the first core', () => {
  it('keeps the human\'s seals through every merge of an engine result', async () => {
    const game = headless();
    const human = await humanTurn(game);
    // Seal every card of the run deck, as the shop would, then let the engine rebuild the hand.
    for (const card of game.run.runDeck) card.prankAffix = 'banana';
    for (const card of human.hand) game.run.refreshCardSeals(card);
    expect(await game.state.playMovementCard('p1', human.hand[0]!.id)).toBe(true);
    const inDeck = new Set(game.run.runDeck.map((c) => c.id));
    const handFromDeck = human.hand.filter((c) => inDeck.has(c.id));
    expect(handFromDeck.length).toBeGreaterThan(0);
    expect(handFromDeck.map((c) => c.prankAffix)).toEqual(handFromDeck.map(() => 'banana'));
  });

  it('speaks the turn flow\'s texts in the chosen language', async () => {
    const floats: string[] = [];
    await loadDictionary('es');
    const game = headless({
      hooks: { text: (key, params) => translateIn('es', key, params), floatText: (text) => { floats.push(text); } },
    });
    const human = await humanTurn(game);
    game.run.fateNudgesRemaining = 1;
    expect(game.run.setPendingStepDelta(1)).toBe(true);
    expect(await game.state.playMovementCard('p1', human.hand[0]!.id)).toBe(true);
    expect(floats).toContain('🧭 ¡Brújula del destino +1 paso! ¡Destino torcido!');
  });

  it('launches an act through the board lifecycle: first frame awaited, board and mode handed to the engine', async () => {
    const waits = vi.fn(() => Promise.resolve());
    const game = headless({ awaitFirstFrame: waits });
    const calls: string[] = [];
    const spyEngine = (engine: EngineLike) => {
      for (const name of ['set_board', 'set_game_mode'] as const) {
        const orig = (engine[name] as (...a: unknown[]) => unknown).bind(engine);
        (engine as unknown as Record<string, unknown>)[name] = (...args: unknown[]) => {
          calls.push(name === 'set_game_mode' ? `${name}:${String(args[0])}` : name);
          return orig(...args);
        };
      }
    };
    const ensure = game.bridge.ensureEngineInitialized.bind(game.bridge);
    vi.spyOn(game.bridge, 'ensureEngineInitialized').mockImplementation(async (s) => {
      const had = s.engine;
      const engine = await ensure(s);
      if (engine && !had) spyEngine(engine);
      return engine;
    });
    await game.run.startNewRun(game.state, { tableMode: 'duel_1v1' });
    expect(waits).toHaveBeenCalledTimes(1);
    expect(calls.slice(0, 2)).toEqual(['set_board', 'set_game_mode:casual']);
    expect(game.state.currentTopologyId).toBe(game.run.currentAct.topologyId);
  });

  it('checks for a boss knock-out right after a fork is chosen', async () => {
    const game = headless();
    const human = await humanTurn(game);
    const boss = game.run.getBossPlayer(game.state)!;
    game.run.cardsPlayedThisAct = 1;
    boss.money = 0;
    const next = game.state.board.find((s) => s.id === human.position)!.nextNodes?.[0] ?? game.state.board[1]!.id;
    const action: PendingAction = { type: 'chooseDirection', playerId: 'p1', availablePaths: [[next]], amount: 1 };
    game.state.setPlayerPendingAction('p1', action, true);
    await game.state.resolvePathSelection(0, false, game.state.getPlayerPendingAction('p1'));
    expect(game.run.phase).toBe('act_victory');
    expect(game.run.lastSettlement?.reason).toBe('boss_ko');
  });

  it('counts relics only while a run is active, and a new run forgets the last one\'s headline and toggles', async () => {
    const previous: Array<string | null> = [];
    const game = headless({
      hooks: { pickHeadline: (_run, prev) => { previous.push(prev); return { id: 'midnight_tarot_craze' }; } },
    });
    await humanTurn(game);
    game.run.relics.push('deck_alchemist');
    expect(game.run.hasRelic('deck_alchemist')).toBe(true);
    game.run.noteReversedToggle();
    game.run.active = false;
    expect(game.run.hasRelic('deck_alchemist')).toBe(false);
    await game.run.startNewRun(game.state, { tableMode: 'duel_1v1' });
    expect(previous).toEqual([null, null]);
    expect(game.run.reversedToggledCount).toBe(0);
  });

  it('previews a hovered card with the step delta it is given', async () => {
    const game = headless();
    const human = await humanTurn(game);
    // A walk that does not stop at a fork either way (a fork cuts the path short).
    const walks = human.hand.filter((c) => (c.rankedMode.effects[0] as { type?: string })?.type === 'Walk');
    const card = walks.find((c) => [0, 1].every((d) => game.run.computeLandingPreview(game.state, c, false, d)?.stopsAtFork === false))
      ?? walks[0] ?? human.hand[0]!;
    const plain = game.run.computeLandingPreview(game.state, card, false, 0)!.path.length;
    expect(game.run.computeLandingPreview(game.state, card, false, 1)!.path.length).toBe(plain + 1);
  });

  it('draws bot cards from the table\'s seeded source, not the shared one', async () => {
    const dealt = async () => {
      const game = headless();
      await humanTurn(game, { seed: 'BOTDRAW' });
      const bot = game.run.getBossPlayer(game.state)!;
      bot.deck = [];
      bot.discardPile = [];
      bot.hand = [];
      game.run.drawCardsToHand(bot, 3, game.state);
      return bot.hand.map((c) => c.cardId);
    };
    const first = await dealt();
    Math.random();
    expect(await dealt()).toEqual(first);
  });
});

describe('quotes of one table', () => {
  it('share one copy of the seats, and a command sent meanwhile makes the next quote read the table again', async () => {
    const game = headless();
    const human = await humanTurn(game);
    const engine = game.state.engine!;
    const seen: unknown[] = [];
    const quote = engine.quote_command!.bind(engine);
    engine.quote_command = (players, id, command) => { seen.push(players); return quote(players, id, command); };
    const card = human.hand[0]!;
    const plain = game.run.computeLandingPreview(game.state, card, false, 0);
    withQuotesOnOneTable(game.state, () => {
      expect(game.run.computeLandingPreview(game.state, card, false, 0)).toEqual(plain);
      game.run.computeLandingPreview(game.state, card, true, 0);
      game.bridge.dispatchWasmCommand(game.state, 'p1', 'EndTurnCountdown');
      game.run.computeLandingPreview(game.state, card, false, 0);
    });
    expect(seen).toHaveLength(4);
    expect(seen[2]).toBe(seen[1]);
    expect(seen[3]).not.toBe(seen[2]);
    expect(seen[1]).not.toBe(seen[0]);
  });
});
