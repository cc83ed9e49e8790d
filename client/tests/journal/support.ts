// A headless game with the run's rules, a scripted player and a fingerprint of the whole table.
import { toRaw } from 'vue';
import { createGame, type Game } from '../../core/createGame';
import { WasmBridge } from '../../core/engine';
import type { RunSaveStore } from '../../core/run/snapshot';
import { greedyPolicy, randomPolicy } from '../../core/sim/policies';
import { hashSeed, seededRandom } from '../../core/run/seed';

export async function newGame(saves: RunSaveStore, options: { tracked?: boolean } = {}): Promise<Game> {
  await WasmBridge.loadBoardEngine();
  const game = createGame({ mode: 'headless', saves, ...options });
  await game.bridge.ensureEngineInitialized(game.state);
  return game;
}

/** Everything a player could see or a rule could read: seats, hands, board, run counters, the open prompt. */
export function fingerprint(game: Game): string {
  const { state, run } = game;
  const prompt = state.actionQueue.activeVisualPrompt ?? state.pendingAction;
  const shopRun = () => ({
    phase: run.phase, act: run.actIndex, relics: [...run.relics], cash: state.getLocalPlayer()?.money,
    deck: run.runDeck.map((c) => [c.id, c.cardId, c.prankAffix ?? null, c.goldenSeal ?? false]), charges: run.lexicalCharges,
    thoughts: JSON.stringify(run.thoughtCabinetSlots), rerolls: run.shopRerollCount,
    shop: JSON.stringify([run.shopRelics, run.shopCards.map((o) => [o.offerId, o.card.cardId, o.sold])]),
  });
  // Between acts only the run counts: the next act is dealt on a fresh board.
  if (run.phase === 'shop') return JSON.stringify({ shop: shopRun() });
  return JSON.stringify({
    players: state.players.map((p) => ({
      id: p.id, money: p.money, position: p.position, shields: p.shields, properties: [...(p.properties ?? [])],
      hand: p.hand.map((c) => [c.id, c.cardId, c.prankAffix ?? null, c.goldenSeal ?? false]),
      deck: (p.deck ?? []).map((c) => c.id), discard: (p.discardPile ?? []).map((c) => c.id),
      modifiers: JSON.parse(JSON.stringify(toRaw(p.modifiers ?? []))),
    })),
    board: state.board.map((s) => [s.id, s.ownerId ?? null, s.level ?? 0, s.investmentPool ?? 0, JSON.stringify(s.investorShares ?? {})]),
    turn: [state.currentTurnIndex, state.currentTurnCount],
    prompt: prompt ? [prompt.type, prompt.playerId] : null,
    run: {
      phase: run.phase, act: run.actIndex, turns: run.turnsRemaining, discards: run.discardsRemaining, nudges: run.fateNudgesRemaining,
      relics: [...run.relics], deck: run.runDeck.map((c) => [c.id, c.cardId, c.prankAffix ?? null, c.goldenSeal ?? false]),
      headline: run.activeHeadline?.id ?? null, peak: run.peakNetWorth, charges: run.lexicalCharges,
      thoughts: JSON.stringify(run.thoughtCabinetSlots), surreal: JSON.stringify(run.surrealWorld ?? null),
      shop: JSON.stringify([run.shopRelics, run.shopCards.map((o) => [o.offerId, o.card.cardId, o.sold])]),
    },
  });
}

export type Stop = (game: Game, inputs: number) => boolean;

/**
 * Plays with a seeded random policy (greedy in the shop) through the calls a screen makes, until `stop`
 * holds; returns the fingerprint after each input.
 */
export async function playUntil(game: Game, seed: string, stop: Stop, maxInputs = 400): Promise<string[]> {
  const { state, run } = game;
  const driver = game.driver!;
  const policy = randomPolicy(seededRandom(hashSeed(seed, 'test-policy')));
  const shopper = greedyPolicy();
  const prints: string[] = [];
  if (run.phase === 'inactive') await run.startNewRun(state, { seed, deckId: 'wall_st_standard', campaignMode: 'demo_3' });
  for (let inputs = 0; inputs < maxInputs && !stop(game, inputs); inputs++) {
    const before = run.journal.length;
    if (run.phase === 'playing') {
      await driver.waitForHuman(50000);
      if (stop(game, inputs)) break;
      const expectation = driver.awaitingHuman();
      if (expectation === 'card') {
        const human = state.getLocalPlayer()!;
        const choice = policy.chooseCard(state, run, human.hand);
        if (choice) await state.playMovementCard(human.id, choice.card.id, 1, false, false, choice.reversed);
      } else if (expectation === 'prompt') {
        const action = state.actionQueue.activeVisualPrompt ?? state.pendingAction;
        const a = action ? policy.answer(state, run, action) : null;
        if (action && a) {
          if (action.type === 'chooseDirection') await state.resolvePathSelection(a.pathIndex, false, action);
          else if (action.type === 'spaceEventDialog') await state.resolveSpaceEvent(false, action);
          else if (action.type === 'playEvent') await state.resolveEvent(a.outcome, false, action);
          else await state.resolvePendingAction(a.accept, false, undefined, action);
        }
      }
    } else if (run.phase === 'act_victory') {
      run.openBlackMarket(state);
    } else if (run.phase === 'shop') {
      // One purchase or one reroll per visit, then the shop's greedy spending and the next act.
      const visit = run.journal.slice(run.journalFrom);
      const relic = run.shopRelics.find((o) => !o.sold);
      if (relic && visit.length === 0 && !run.buyRelic(state, relic.relic)) run.rerollShop(state);
      if (run.journal.length === before) shopper.shop(state, run, game.hooks.view.relicCatalog?.() ?? []);
      if (run.journal.length === before) await run.proceedToNextAct(state);
    } else {
      break;
    }
    if (run.journal.length !== before) prints.push(fingerprint(game));
  }
  return prints;
}

/** The first place where two fingerprints differ (a short message instead of two whole tables). */
export function firstDifference(a: string, b: string): string | null {
  const walk = (x: unknown, y: unknown, path: string): string | null => {
    if (JSON.stringify(x) === JSON.stringify(y)) return null;
    if (x && y && typeof x === 'object' && typeof y === 'object') {
      for (const key of new Set([...Object.keys(x), ...Object.keys(y)])) {
        const d = walk((x as Record<string, unknown>)[key], (y as Record<string, unknown>)[key], `${path}.${key}`);
        if (d) return d;
      }
    }
    return `${path}: ${JSON.stringify(x)?.slice(0, 300)} vs ${JSON.stringify(y)?.slice(0, 300)}`;
  };
  return walk(JSON.parse(a), JSON.parse(b), '');
}
