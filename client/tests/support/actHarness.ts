// Plays one act headless through the real engine with a scripted human, checking the table after every
// engine command. Shared by the whole-act tests and the soak.
import { BoardStore } from '../../core/board/boardStore';
import type { Space } from '../../core/board/types';
import { ensureEngineInitialized } from '../../core/engine';
import type { CommandResult, EngineLike } from '../../core/engine/types';
import { createRoguelikeRunState, installRun, type RoguelikeRunStore, type TableMode } from '../../core/run';
import { DeterministicRngSource } from '../../core/state/DeterministicRng';
import { GameState } from '../../core/state/GameState';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import type { PendingAction } from '../../core/state/types';
import { HeadlessDriver } from '../../core/turn/HeadlessDriver';
import { RecordingLogger } from '../../core/turn/logger';

export function lcg(seed: number): () => number {
  let s = seed >>> 0;
  return () => { s = (Math.imul(1664525, s) + 1013904223) >>> 0; return s / 4294967296; };
}

/** The fields of a space that the client and the engine must agree on. */
function economicView(space: Space): Record<string, unknown> {
  const shares = Object.entries(space.investorShares ?? {}).filter(([, n]) => Number(n) !== 0).sort();
  return {
    id: space.id, ownerId: space.ownerId ?? null, level: space.level, price: space.price, baseRent: space.baseRent,
    investmentPool: space.investmentPool ?? 0, investorShares: shares, isGiantLandmark: space.isGiantLandmark === true,
  };
}

/**
 * The engine's board as it must be: what the client last pushed with `set_board`, changed by the spaces
 * every command result reports.
 */
class EngineBoardMirror {
  private spaces = new Map<string, Space>();
  mismatches: string[] = [];
  commands = 0;
  engineMs = 0;
  compareMs = 0;
  private readonly origSend: EngineLike['send_command'];
  private readonly origSetBoard: EngineLike['set_board'];

  constructor(private readonly state: GameState, engine: EngineLike, private readonly onCommand: () => void) {
    this.origSend = engine.send_command.bind(engine);
    this.origSetBoard = engine.set_board.bind(engine);
    engine.set_board = (board: unknown[]) => {
      this.origSetBoard(board);
      this.spaces = new Map((board as Space[]).map((s) => [s.id, JSON.parse(JSON.stringify(s)) as Space]));
    };
    for (const method of ['compute_bot_turn', 'compute_bot_pending_action'] as const) {
      const orig = (engine[method] as (...a: unknown[]) => unknown).bind(engine);
      (engine as unknown as Record<string, unknown>)[method] = (...args: unknown[]) => {
        const t0 = performance.now();
        try {
          return orig(...args);
        } finally {
          this.engineMs += performance.now() - t0;
        }
      };
    }
    engine.send_command = (players: unknown[], playerId: string, command: unknown) => {
      this.compare(`before ${JSON.stringify(command)}`);
      const t0 = performance.now();
      const result = this.origSend(players, playerId, command) as CommandResult;
      this.engineMs += performance.now() - t0;
      this.commands += 1;
      for (const s of (result?.mutatedSpaces ?? []) as Space[]) this.spaces.set(s.id, JSON.parse(JSON.stringify(s)) as Space);
      queueMicrotask(() => { this.compare(`after ${JSON.stringify(command)}`); this.onCommand(); });
      return result;
    };
  }

  compare(when: string): void {
    const t0 = performance.now();
    try {
      this.compareBoards(when);
    } finally {
      this.compareMs += performance.now() - t0;
    }
  }

  private compareBoards(when: string): void {
    if (this.mismatches.length >= 5) return;
    for (const space of this.state.board) {
      const mirror = this.spaces.get(space.id);
      if (!mirror) { this.mismatches.push(`${when}: engine has no space ${space.id}`); return; }
      const a = JSON.stringify(economicView(space));
      const b = JSON.stringify(economicView(mirror));
      if (a !== b) { this.mismatches.push(`${when}: client ${a} engine ${b}`); return; }
    }
  }
}

export interface ActOutcome {
  seed: number;
  tableMode: TableMode;
  reason: string | null;
  phase: string;
  stalled: boolean;
  cardsPlayed: number;
  rounds: number;
  engineCommands: number;
  mismatches: string[];
  negativeMoney: string[];
  wallMs: number;
  /** Client-side CPU per seat turn: process CPU minus the engine's calls and the test's own board checks. */
  cpuMsPerTurn: number;
  engineMs: number;
  checkMs: number;
  turns: number;
  humanPrompts: number;
  landmarkUpgrades: number;
  settlement: RoguelikeRunStore['lastSettlement'];
}

/** The scripted answer: accept what it can afford (the interaction system declines the rest), first path, outcome 1. */
async function answer(state: GameState, action: PendingAction): Promise<void> {
  switch (action.type) {
    case 'chooseDirection': await state.resolvePathSelection(0, false, action); break;
    case 'spaceEventDialog': await state.resolveSpaceEvent(false, action); break;
    case 'playEvent': await state.resolveEvent(1, false, action); break;
    default: await state.resolvePendingAction(true, false, undefined, action);
  }
}

export interface PlayActOptions {
  /** 0-based act to play (later acts are launched right after the run starts). */
  actIndex?: number;
  maxSteps?: number;
}

/** Every fourth card the scripted human first buys a landmark step on a property it holds, when cheap enough. */
function maybeUpgradeLandmark(state: GameState, run: RoguelikeRunStore): boolean {
  if (run.turnsRemaining % 4 !== 0) return false;
  const human = state.getPlayer('p1')!;
  const held = state.board.find((s) => s.type === 'property' && (s.ownerId === 'p1' || (s.investorShares?.p1 ?? 0) > 0)
    && s.level < 5 && Math.floor((s.price || 200) * 0.5 * Math.max(1, s.level)) <= human.money / 3);
  return held ? state.upgradeLandmark('p1', state.currentTopologyId, held.id) === true : false;
}

export async function playAct(seed: number, tableMode: TableMode, options: PlayActOptions = {}): Promise<ActOutcome> {
  const maxSteps = options.maxSteps ?? 400;
  const started = performance.now();
  const cpuStart = process.cpuUsage();
  const state = new GameState({
    boardStore: new BoardStore(), timers: new NamedTimerRegistry(), rng: new DeterministicRngSource(seed),
  });
  const driver = new HeadlessDriver(state, { startWatchdog: false, logger: new RecordingLogger() });
  const run = createRoguelikeRunState({ random: lcg(seed) });
  installRun(state, run);
  const negativeMoney: string[] = [];
  const checkMoney = () => {
    for (const p of state.players) if (!(p.money >= 0)) negativeMoney.push(`${p.id}: ${p.money}`);
  };
  const engine = (await ensureEngineInitialized(state))!;
  engine.set_seed?.(BigInt(seed));
  const mirror = new EngineBoardMirror(state, engine, checkMoney);

  await run.startNewRun(state, { tableMode });
  if (options.actIndex) await run.launchAct(state, options.actIndex, 1500);
  let upgrades = 0;
  let stalled = false;
  let humanPrompts = 0;
  for (let step = 0; step < maxSteps && run.phase === 'playing'; step++) {
    const moved = await driver.waitForHuman(50000);
    if (!moved) { stalled = true; break; }
    if (run.phase !== 'playing') break;
    const expectation = driver.awaitingHuman();
    if (expectation === 'card') {
      const human = state.getPlayer('p1')!;
      if (maybeUpgradeLandmark(state, run)) upgrades += 1;
      const card = human.hand[0];
      if (!card) { stalled = true; break; }
      const ok = await state.playMovementCard('p1', card.id, 1, false, false, false);
      if (!ok) {
        // A refused play would leave the human stuck: end the turn the way the hand view's pass does.
        state.hasActedThisTurn = true;
        state.checkAutoEndTurn();
      }
    } else if (expectation === 'prompt') {
      const action = state.actionQueue.activeVisualPrompt ?? state.pendingAction;
      if (action) {
        humanPrompts += 1;
        await answer(state, action);
      }
    }
  }
  await driver.runUntil(() => driver.isQuiet(), 2000);
  mirror.compare('at the end');
  checkMoney();
  const cpu = process.cpuUsage(cpuStart);
  const rounds = state.currentTurnCount;
  const turns = Math.max(1, rounds * state.players.length);
  const outcome: ActOutcome = {
    seed, tableMode, reason: run.lastSettlement?.reason ?? null, phase: run.phase, stalled,
    cardsPlayed: run.cardsPlayedThisAct, rounds, engineCommands: mirror.commands, mismatches: mirror.mismatches,
    negativeMoney, wallMs: performance.now() - started,
    cpuMsPerTurn: ((cpu.user + cpu.system) / 1000 - mirror.engineMs - mirror.compareMs) / turns,
    engineMs: mirror.engineMs, checkMs: mirror.compareMs, turns,
    humanPrompts, landmarkUpgrades: upgrades, settlement: run.lastSettlement,
  };
  driver.dispose();
  state.engine?.free();
  state.engine = null;
  return outcome;
}
