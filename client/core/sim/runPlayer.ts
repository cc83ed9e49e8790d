// Plays one whole run headless with the real engine: start, every act, the shops between them, to the
// run's victory or defeat. A policy decides the human's moves; the bots are the engine's own.
import { createGame, type Game } from '../createGame';
import type { GameHooks } from '../hooks/GameHooks';
import { buildRunFile, type RunFile } from '../journal/runFile';
import type { CampaignMode, RunHandle as RoguelikeRunStore, TableMode } from '../run/types';
import { hashSeed, seededRandom } from '../run/seed';
import { memoryRunSaveStore } from '../run/snapshot';
import type { GameState } from '../state/GameState';
import type { PendingAction } from '../state/types';
import { RecordingLogger } from '../turn/logger';
import { heatOf, normalizeHeatIds } from '../run/data/heat';
import { carefulPolicy, createTwinEngine, type TwinEngine } from './careful';
import { greedyPolicy, passivePolicy, randomPolicy, type Policy, type PolicyName } from './policies';

export interface RunPlayOptions {
  seed: string;
  deckId?: string;
  ascensionLevel?: number;
  campaignMode?: CampaignMode;
  tableMode?: TableMode;
  policy?: PolicyName;
  /** Heat modifier ids (none: the plain game). */
  heat?: readonly string[];
  /** Plays with the run's rules (relics, headlines, boss traits, surreal layer, pranks); default true. */
  rules?: boolean;
  /** Further hooks registered on the table (not a second set of run rules: those are installed already). */
  hooks?: Partial<GameHooks>;
  /** Ticks the driver may wait for the human before the run counts as stalled. */
  maxTicks?: number;
  /** Human moves per act before giving up (a safety net, far above any act's length). */
  maxStepsPerAct?: number;
  /** Plays endless acts after a won campaign, up to this many. */
  endlessActs?: number;
  /** Starts the run at this 0-based act with this cash (late-game soaks); default act 0. */
  startAct?: number;
  startCash?: number;
  /** Game options for tests (e.g. a shared save store). */
  game?: Parameters<typeof createGame>[0];
  /** Keeps the run's file (setup and every decision) in the record, for `--journal`. */
  keepRunFile?: boolean;
}

export interface ActRecord {
  actNumber: number;
  reason: string | null;
  /** Cards the human played in the act. */
  turnsUsed: number;
  netWorth: number;
}

export interface RunRecord {
  seed: string;
  deckId: string;
  ascensionLevel: number;
  campaignMode: CampaignMode;
  tableMode: TableMode;
  policy: PolicyName;
  /** The run's heat and its modifiers. */
  heat: number;
  heatModifiers: string[];
  acts: ActRecord[];
  actsCleared: number;
  bossKnockOuts: number;
  victory: boolean;
  peakNetWorth: number;
  /** Seat turns played by everyone (for per-turn costs). */
  seatTurns: number;
  stalled: boolean;
  /** What the table looked like when it stalled (for the soak's message). */
  stallInfo: string | null;
  failure: string | null;
  /** Seats seen with negative or non-numeric money at an act's end (should stay empty). */
  badMoney: string[];
  finalPhase: string;
  /** Relics held when the run ended. */
  relics: string[];
  /** The run's file when asked for (`keepRunFile`): replaying it gives the same run. */
  runFile?: RunFile;
}

async function answer(state: GameState, action: PendingAction, choice: { accept: boolean; pathIndex: number; outcome: number }) {
  switch (action.type) {
    case 'chooseDirection': return state.resolvePathSelection(choice.pathIndex, false, action);
    case 'spaceEventDialog': return state.resolveSpaceEvent(false, action);
    case 'playEvent': return state.resolveEvent(choice.outcome, false, action);
    default: return state.resolvePendingAction(choice.accept, false, undefined, action);
  }
}

/** Plays the current act until it settles; false when the table stalled. */
async function playAct(game: Game, policy: Policy, maxTicks: number, maxSteps: number): Promise<boolean> {
  const { state, run } = game;
  const driver = game.driver!;
  for (let step = 0; step < maxSteps && run.phase === 'playing'; step++) {
    if (!(await driver.waitForHuman(maxTicks))) return false;
    if (run.phase !== 'playing') break;
    const expectation = driver.awaitingHuman();
    if (expectation === 'card') {
      const human = state.getLocalPlayer()!;
      const choice = policy.chooseCard(state, run, human.hand);
      if (choice?.stepDelta) run.setPendingStepDelta(choice.stepDelta);
      const ok = choice ? await state.playMovementCard(human.id, choice.card.id, 1, false, false, choice.reversed) : false;
      if (!ok) {
        // A refused play (or an empty hand) passes the turn, as the hand view's pass button does.
        state.hasActedThisTurn = true;
        state.checkAutoEndTurn();
      }
    } else if (expectation === 'prompt') {
      const action = state.actionQueue.activeVisualPrompt ?? state.pendingAction;
      if (action) await answer(state, action, policy.answer(state, run, action));
    }
  }
  await driver.runUntil(() => driver.isQuiet(), 2000);
  return run.phase !== 'playing';
}

/** The table's turn state in one line. */
export function describeTable(game: Game): string {
  const { state, run } = game;
  const q = state.actionQueue;
  return JSON.stringify({
    act: run.currentAct.actNumber, runPhase: run.phase, settling: run.settlementPending, turnsLeft: run.turnsRemaining,
    round: state.currentTurnCount, current: state.currentPlayer?.id, phase: state.phase, acted: state.hasActedThisTurn,
    locks: state.asyncLocks, queue: q.queue.map((a) => `${a.type}:${a.playerId ?? ''}`), processing: q.isProcessing,
    prompt: q.activeVisualPrompt ? `${q.activeVisualPrompt.type}:${q.activeVisualPrompt.playerId}` : null,
    pending: Object.entries(state.pendingActionsByPlayer).map(([id, a]) => `${id}:${a.type}`),
    moving: Object.entries(q.activeMoveByPlayer).filter(([, a]) => !!a).map(([id]) => id),
    botBusy: game.flow.bots._isProcessingAI, timers: state.timers.getActiveTimerKeys(),
  });
}

function record(run: RoguelikeRunStore): ActRecord {
  const s = run.lastSettlement;
  return { actNumber: s?.actNumber ?? run.currentAct.actNumber, reason: s?.reason ?? null, turnsUsed: run.cardsPlayedThisAct, netWorth: s?.netWorth ?? 0 };
}

function choosePolicy(name: PolicyName, seed: string, twin: TwinEngine | null): Policy {
  switch (name) {
    case 'random': return randomPolicy(seededRandom(hashSeed(seed, 'policy')));
    case 'passive': return passivePolicy();
    case 'careful':
      if (!twin) throw new Error('[Simulate] the careful policy needs the engine module');
      return carefulPolicy(twin);
    default: return greedyPolicy();
  }
}

export async function playRun(options: RunPlayOptions): Promise<RunRecord> {
  const policyName = options.policy ?? 'greedy';
  const game = createGame({
    mode: 'headless', saves: memoryRunSaveStore(), logger: new RecordingLogger(), rules: options.rules !== false, ...options.game,
  });
  if (options.hooks) game.hooks.register(options.hooks);
  const { state, run } = game;
  const heatModifiers = normalizeHeatIds(options.heat ?? []);
  let twin: TwinEngine | null = null;
  const result: RunRecord = {
    seed: options.seed, deckId: options.deckId ?? 'wall_st_standard', ascensionLevel: options.ascensionLevel ?? 0,
    campaignMode: options.campaignMode ?? 'world_tour_8', tableMode: options.tableMode ?? 'party_4', policy: policyName,
    heat: heatOf(heatModifiers), heatModifiers,
    acts: [], actsCleared: 0, bossKnockOuts: 0, victory: false, peakNetWorth: 0, seatTurns: 0, stalled: false,
    stallInfo: null, failure: null, badMoney: [], finalPhase: 'inactive', relics: [],
  };
  const maxTicks = options.maxTicks ?? 50000;
  const maxSteps = options.maxStepsPerAct ?? 400;
  let endlessLeft = options.endlessActs ?? 0;
  try {
    const engine = await game.bridge.ensureEngineInitialized(state);
    // Simulations replay: the engine's rules generator and its bots' noise follow the seed too (a
    // played run keeps the operating system's noise).
    engine?.set_seed?.(BigInt(hashSeed(options.seed, 'engine')));
    engine?.set_bot_noise_seed?.(BigInt(hashSeed(options.seed, 'bots')));
    const mod = game.bridge.getWasmModule();
    if (policyName === 'careful' && mod) twin = createTwinEngine(mod, options.seed);
    const policy = choosePolicy(policyName, options.seed, twin);
    await run.startNewRun(state, {
      seed: options.seed, deckId: options.deckId, ascensionLevel: options.ascensionLevel,
      campaignMode: options.campaignMode, tableMode: options.tableMode, heat: heatModifiers,
    });
    if (options.startAct) await run.launchAct(state, options.startAct, options.startCash ?? 1500);
    for (;;) {
      if (run.phase === 'playing') {
        const settled = await playAct(game, policy, maxTicks, maxSteps);
        result.seatTurns += state.currentTurnCount * state.players.length;
        for (const p of state.players) if (!(p.money >= 0)) result.badMoney.push(`act ${run.currentAct.actNumber} ${p.id}: ${p.money}`);
        if (!settled) { result.stalled = true; result.stallInfo = describeTable(game); break; }
        result.acts.push(record(run));
        continue;
      }
      if (run.phase === 'act_victory' || (run.phase === 'run_victory' && endlessLeft > 0)) {
        if (run.phase === 'run_victory') { endlessLeft -= 1; run.enterEndlessMode(state); } else run.openBlackMarket(state);
        policy.shop(state, run, game.hooks.view.relicCatalog?.() ?? []);
        await run.proceedToNextAct(state);
        continue;
      }
      if (run.phase === 'shop') {
        await run.proceedToNextAct(state);
        continue;
      }
      break;
    }
  } catch (error) {
    result.failure = error instanceof Error ? `${error.message}` : String(error);
  } finally {
    result.finalPhase = run.phase;
    result.victory = run.phase === 'run_victory' || run.isEndlessMode;
    result.actsCleared = result.acts.filter((a) => a.reason === 'quota_met' || a.reason === 'boss_ko').length;
    result.bossKnockOuts = run.bossesBankrupted;
    result.peakNetWorth = run.peakNetWorth;
    result.relics = [...run.relics];
    if (options.keepRunFile) result.runFile = buildRunFile(run);
    twin?.free();
    game.dispose();
  }
  return result;
}
