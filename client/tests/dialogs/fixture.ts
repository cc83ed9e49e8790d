// A table for dialog tests: the real game state and run store with three seats, no engine; the answers a
// dialog sends are recorded instead of reaching the engine.
import { vi } from 'vitest';
import { BoardStore } from '../../core/board/boardStore';
import type { Space } from '../../core/board/types';
import { createRoguelikeRunState } from '../../core/run';
import { GameState } from '../../core/state/GameState';
import { createSeat } from '../../core/state/PlayerStore';
import type { PendingAction } from '../../core/state/types';
import type { DialogGame, DialogMeta } from '../../ui/dialogs/parts/context';

export function makeTable(cash: Record<string, number> = { p1: 2000, b1: 3000, b2: 900 }) {
  const state = new GameState({ boardStore: new BoardStore() });
  state.playerStore.setPlayers(Object.entries(cash).map(([id, money], i) =>
    createSeat({ id, name: id === 'p1' ? 'Tycoon' : `Rival ${i}`, isBot: id !== 'p1', modelId: i, money })));
  const run = createRoguelikeRunState({ random: () => 0.5 });
  const calls = {
    pending: vi.spyOn(state, 'resolvePendingAction').mockImplementation(() => undefined),
    target: vi.spyOn(state, 'resolveTarget').mockImplementation(() => undefined),
    event: vi.spyOn(state, 'resolveEvent').mockImplementation(() => undefined),
    spaceEvent: vi.spyOn(state, 'resolveSpaceEvent').mockImplementation(() => undefined),
  };
  return { state, run, calls };
}

export function property(state: GameState, patch: Partial<Space> = {}): Space {
  const space = state.board.find((s) => s.type === 'property')!;
  Object.assign(space, { ownerId: null, level: 0, investmentPool: 0, investorShares: {}, ...patch });
  return space;
}

export function game(t: ReturnType<typeof makeTable>, meta: Partial<DialogMeta> | null = null): DialogGame {
  return {
    state: t.state, run: t.run, meta: meta as DialogMeta | null, history: null,
    ui: {
      showTreeOfLife: false, showRealms: false, showQuickFeedback: false, quickFeedbackEntry: 'menu', showRunHistory: false,
      showDeckViewer: false, showRunSetup: false, showAchievements: false, showThoughtCabinet: false,
    },
  };
}

export function prompt(p: Partial<PendingAction> & { type: string }): PendingAction {
  return { playerId: 'p1', ...p } as PendingAction;
}
