// One small table for the relic, headline and boss-trait tests: a duel run in act 1 on the real engine,
// the human holding two estates, the boss with cash and a shield.
import { BoardStore } from '../../core/board/boardStore';
import type { Space } from '../../core/board/types';
import { ensureEngineInitialized } from '../../core/engine';
import { installRelics, RelicSystem, type RelicPorts } from '../../core/relics';
import { createRoguelikeRunState, type RoguelikeRunStore } from '../../core/run';
import { createRunCardInstance } from '../../core/run/runCards';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { GameState } from '../../core/state/GameState';
import { createInertActionQueue } from '../../core/state/inertActionQueue';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import type { CardInstance, ClientPlayer } from '../../core/state/types';
import { lcg } from '../support/actHarness';

export interface RelicTable {
  state: GameState;
  run: RoguelikeRunStore;
  relics: RelicSystem;
  human: ClientPlayer;
  boss: ClientPlayer;
  estates: Space[];
  /** The table's hook surface (what the interactions and the turn flow call). */
  hooks: GameState['hooks']['view'];
  /** Plays a card through the run store's hook (turn accounting, then the relic scoring). */
  play(cardId: string, options?: { reversed?: boolean; golden?: boolean; prank?: string; path?: string[] }): CardInstance;
}

export async function relicTable(options: { act?: number; ports?: RelicPorts; headline?: string } = {}): Promise<RelicTable> {
  const state = new GameState({
    boardStore: new BoardStore(), actionQueue: createInertActionQueue(), timers: new NamedTimerRegistry(),
    rng: new DeterministicRngSource(3),
  });
  const relics = new RelicSystem({ detectPassStart: true, ...options.ports });
  const run = createRoguelikeRunState({ random: lcg(11) });
  state.hooks.register(run.hookEntries());
  installRelics(state, run, relics);
  await ensureEngineInitialized(state);
  await run.startNewRun(state, { tableMode: 'duel_1v1' });
  if (options.act || options.headline) await run.launchAct(state, (options.act ?? 1) - 1, 1500, false, options.headline ?? null);
  run.activeHeadline = options.headline ? run.activeHeadline : null;
  run.relics = [];
  const human = state.getPlayer('p1')!;
  const boss = run.getBossPlayer(state)!;
  human.money = 1000;
  human.shields = 0;
  boss.money = 5000;
  boss.shields = 1;
  const estates = state.board.filter((s) => s.type === 'property').slice(0, 2);
  for (const s of estates) {
    s.ownerId = 'p1';
    s.level = 1;
    s.investmentPool = 1000;
    s.investorShares = { p1: 1000 };
  }
  // Keep the boss's own landmarks out of the human's way.
  for (const s of state.board) if (!estates.includes(s) && s.investorShares?.p1) delete s.investorShares.p1;
  run.refreshTurfChains(state);
  return {
    state, run, relics, human, boss, estates, get hooks() { return state.hooks.view; },
    play(cardId, o = {}) {
      const card = createRunCardInstance(cardId, o.golden ? 'golden_2x' : null);
      if (o.prank) card.prankAffix = o.prank;
      run.onCardPlayed(state, human, card, o.reversed ?? false, o.path ?? [human.position]);
      return card;
    },
  };
}
