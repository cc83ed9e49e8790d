// Plays journal entries back through the same calls the screens make, at full speed: presentation waits
// shrink to zero and every hop is answered at once while it runs. Used by the resume, the replay viewer
// and the headless replay command.
import type { RunHandle as RoguelikeRunStore } from '../run/types';
import type { GameState } from '../state/GameState';
import { getTurnFlow } from '../turn/TurnFlow';
import { type JournalEntry, OUTCOME_KINDS, PROMPT_KINDS, SHOP_KINDS } from './entries';

export interface ReplayOptions {
  /** Called after each entry with the count done and the total (a long replay shows progress). */
  onProgress?(done: number, total: number): void;
  /** Waits for a table that never asks for the next entry give up after this many turns of the event loop. */
  maxTicks?: number;
  /** Keeps the table's own pace (the viewer's 1×/4×/16×); default false: full speed. */
  paced?: boolean;
  /** Awaited before each entry (the viewer's pause and pace); default nothing. */
  beforeEntry?(index: number): Promise<void>;
  /**
   * How long the table may keep asking the local player for another kind of decision than the next entry
   * before the replay stops as diverged (ms, default 15 000): a paced replay would otherwise wait for good.
   */
  mismatchMs?: number;
}

export interface ReplayResult {
  /** Entries that were accepted, in order from the first. */
  applied: number;
  /** Why the replay stopped early (null when every entry was accepted). */
  error: string | null;
}

const nextTask: () => Promise<void> = typeof setImmediate === 'function'
  ? () => new Promise<void>((resolve) => setImmediate(resolve))
  : typeof MessageChannel === 'function'
    ? () => new Promise<void>((resolve) => {
      // A message port turns faster than a zero timeout, which browsers clamp once timers nest.
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { channel.port1.close(); resolve(); };
      channel.port2.postMessage(0);
    })
    : () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/** What the table asks of the local player now. */
export function awaitedInput(state: GameState, run: RoguelikeRunStore): 'card' | 'prompt' | 'outcome' | 'shop' | null {
  if (run.phase === 'shop') return 'shop';
  if (run.phase === 'act_victory' || run.phase === 'run_victory') return 'outcome';
  if (run.phase !== 'playing' || run.settlementPending) return null;
  const q = state.actionQueue;
  const localId = state.getLocalPlayerId();
  if (q.activeVisualPrompt?.playerId === localId) return 'prompt';
  if (q.queue.length === 0 && !q.isProcessing && state.pendingAction) return 'prompt';
  if (state.phase === 'WAITING_FOR_INPUT' && state.currentPlayer?.id === localId && !state.hasActedThisTurn) return 'card';
  return null;
}

/** Whether the table stands where this entry was made. */
function readyFor(entry: JournalEntry, awaited: ReturnType<typeof awaitedInput>): boolean {
  if (PROMPT_KINDS.has(entry.k)) return awaited === 'prompt';
  if (entry.k === 'next') return awaited === 'shop' || awaited === 'outcome';
  if (SHOP_KINDS.has(entry.k)) return awaited === 'shop';
  if (OUTCOME_KINDS.has(entry.k)) return awaited === 'outcome';
  if (entry.k === 'card' || entry.k === 'discard') return awaited === 'card';
  return awaited !== null;
}

/** Makes the call the screen made for this entry; the run journals it again when it is accepted. */
async function apply(state: GameState, run: RoguelikeRunStore, entry: JournalEntry): Promise<unknown> {
  const action = state.actionQueue.activeVisualPrompt ?? state.pendingAction ?? undefined;
  switch (entry.k) {
    case 'card': {
      run.setPendingStepDelta(entry.nudge);
      const result = await state.playMovementCard(state.getLocalPlayerId(), entry.card, 1, false, false, entry.rev);
      if (!result) run.setPendingStepDelta(0);
      return result;
    }
    case 'discard': return run.discardCardsFromHand(state, entry.cards);
    case 'path': return state.resolvePathSelection(entry.i, false, action);
    case 'answer':
      return state.resolvePendingAction(entry.accept, false, entry.invest === undefined ? undefined : { investmentAction: entry.invest }, action);
    case 'target': return state.resolveTarget(entry.id, false, action);
    case 'event': return state.resolveEvent(entry.outcome, false, action);
    case 'spaceEvent': return state.resolveSpaceEvent(false, action);
    case 'upgrade': return state.upgradeLandmark(state.getLocalPlayerId(), state.currentTopologyId, entry.space);
    case 'cashOut': return run.cashOutActEarly(state);
    case 'market': return run.openBlackMarket(state);
    case 'endless': return run.enterEndlessMode(state);
    case 'next': return run.proceedToNextAct(state);
    case 'reroll': return run.rerollShop(state);
    case 'buyRelic': return run.buyRelic(state, entry.id);
    case 'sellRelic': return run.sellRelic(state, entry.id);
    case 'buyCard': return run.buyCard(state, entry.offer);
    case 'seal': return run.enchantCardInDeck(state, entry.card, entry.seal as Parameters<RoguelikeRunStore['enchantCardInDeck']>[2]);
    case 'destroy': return run.destroyCardInDeck(state, entry.card);
    case 'awaken': return run.awakenMinorCardInDeck(state, entry.card);
    default: return state.hooks.view.ruleInput?.(state, run, entry) ?? false;
  }
}

/** Lets the table run (full speed unless paced) while `work` goes on; restores its pace afterwards. */
export async function withFullSpeed<T>(state: GameState, work: () => Promise<T>): Promise<T> {
  const flow = getTurnFlow(state);
  if (!flow) return work();
  const pace = flow.delayScale;
  flow.delayScale = 0;
  const stop = flow.queue.onHopWait((playerId) => flow.queue.notifyHopComplete(playerId));
  try {
    return await work();
  } finally {
    stop();
    flow.delayScale = pace;
  }
}

const clock = () => (typeof performance !== 'undefined' ? performance.now() : Date.now());

/**
 * Waits until the table asks for this entry. Null when it does; otherwise why not: it never asked within
 * `maxTicks`, or it has been asking the local player for another kind of decision for `mismatchMs`.
 */
async function waitFor(state: GameState, run: RoguelikeRunStore, entry: JournalEntry, maxTicks: number,
  mismatchMs: number): Promise<string | null> {
  let other: ReturnType<typeof awaitedInput> = null;
  let since = 0;
  for (let i = 0; i < maxTicks; i++) {
    const awaited = awaitedInput(state, run);
    if (readyFor(entry, awaited)) return null;
    if (awaited !== other) {
      other = awaited;
      since = clock();
    } else if (awaited !== null && clock() - since >= mismatchMs) {
      return `the table asks for a ${awaited} instead`;
    }
    await nextTask();
  }
  return readyFor(entry, awaitedInput(state, run)) ? null : 'the table never asked for it';
}

/**
 * Applies the entries in order, each once the table asks for its kind of decision. Stops at the first
 * entry the table refuses or never asks for (a damaged or foreign journal).
 */
export async function replayEntries(state: GameState, run: RoguelikeRunStore, entries: readonly JournalEntry[],
  options: ReplayOptions = {}): Promise<ReplayResult> {
  const maxTicks = options.maxTicks ?? 200000;
  const mismatchMs = options.mismatchMs ?? 15_000;
  const play = async (): Promise<ReplayResult> => {
    for (let i = 0; i < entries.length; i++) {
      const entry = entries[i]!;
      await options.beforeEntry?.(i);
      const missed = await waitFor(state, run, entry, maxTicks, mismatchMs);
      if (missed) return { applied: i, error: `entry ${i} (${entry.k}): ${missed}` };
      const before = run.journal.length;
      await apply(state, run, entry);
      if (run.journal.length !== before + 1) return { applied: i, error: `entry ${i} (${entry.k}) was refused` };
      options.onProgress?.(i + 1, entries.length);
    }
    // The rivals' turns after the last decision run at full speed too, up to the player's next decision.
    for (let i = 0; i < maxTicks && entries.length > 0 && awaitedInput(state, run) === null && run.phase === 'playing'; i++) await nextTask();
    return { applied: entries.length, error: null };
  };
  return options.paced ? play() : withFullSpeed(state, play);
}
