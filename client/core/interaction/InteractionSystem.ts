// Turns every answer to a pending interaction into its engine command, merges the result and applies the
// client-side rebates, logs and run hooks.
import { toRaw } from 'vue';
import type { Space } from '../board/types';
import { buffRebate, getActiveDailyBuff, type RebateKind } from '../economy/dailyBuff';
import { holdsSpace, stakeEntries } from '../economy/stakes';
import { handleWasmCommandResult, WasmBridge } from '../engine';
import type { EngineBridge } from '../engine/WasmBridge';
import type { GameHooks } from '../hooks/GameHooks';
import type { CommandResult, GameCommand, InvestmentAction } from '../engine/types';
import type { QueuedAction } from '../queue/types';
import type { GameState } from '../state/GameState';
import type { ClientPlayer, PendingAction } from '../state/types';
import { interactionTexts } from './texts';
import { quoteFor } from './decisionQuotes';

export type InteractionType =
  | 'chooseDirection' | 'selectTarget' | 'playEvent' | 'spaceEventDialog'
  | 'buyPropertyDialog' | 'upgradePropertyDialog' | 'investmentDialog' | 'landmarkDispute';

/** A tarot event reaches the player as either prompt type; both are answered with `ResolveEvent`. */
function isOfType(action: PendingAction, type: InteractionType): boolean {
  return action.type === type || (type === 'playEvent' && action.type === 'tarotEventDialog');
}

export interface ResolveExtra {
  targetAction?: PendingAction | null;
  playerId?: string;
  pathIndex?: number;
  targetId?: string;
  outcome?: number;
  investmentAction?: InvestmentAction;
  [key: string]: unknown;
}

/** Hooks given to the constructor; `installInteractionSystem` registers them on the table's hook surface. */
export type InteractionHooks = Partial<GameHooks>;

const TAG = '[InteractionSystem]';
/** How many answered `_seqId`s are remembered (far more than can be open at once). */
const ANSWERED_MEMORY = 512;
const NO_ACTION = `${TAG} Attempted to resolve a pending action, but none exists.`;
const SPACE_TARGET_WORDS = ['space', 'tile', 'node', 'property'];

function isNum(v: unknown): v is number {
  return typeof v === 'number' && Number.isFinite(v);
}

/** Targets of this action are spaces (else players). */
export function isSpaceTarget(action: PendingAction): boolean {
  const kind = String(action.targetType ?? '').toLowerCase();
  if (SPACE_TARGET_WORDS.some((w) => kind.includes(w))) return true;
  return (action.effectOnTarget as { type?: string } | null | undefined)?.type === 'Teleport';
}

/** The rival who holds a property: its owner above level 0, else the largest other stake (first on a tie). */
export function getRivalPropertyOwnerId(space: Space | undefined | null, playerId: string): string | null {
  if (!space || space.type !== 'property') return null;
  if (space.ownerId && space.ownerId !== playerId && (space.level ?? 0) > 0) return space.ownerId;
  let best: string | null = null;
  let bestStake = 0;
  for (const [id, n] of stakeEntries(space)) {
    if (id !== playerId && n > bestStake) { best = id; bestStake = n; }
  }
  return best;
}

function otherSolvent(state: GameState, ownerId: string): ClientPlayer[] {
  return state.players.filter((p) => p.id !== ownerId && !p.isBankrupt);
}

interface Outcome {
  invested: number;
  payout: number;
  rebate: number;
  deferred: Array<() => void>;
}

/** What an investment choice would cost the player, as the engine quotes it (0 when nothing happens). */
function quotedCost(state: GameState, playerId: string, spaceId: string, action: InvestmentAction): number {
  const quote = quoteFor(state, playerId, { ResolveInvestment: { space_id: spaceId, action } });
  const change = quote?.outcomes[0]?.money.find((m) => m.playerId === playerId)?.amount ?? 0;
  return Math.max(0, -change);
}

export class InteractionSystem {
  /** Registered on the table at installation; the system itself reads `state.hooks.view`. */
  readonly hooks: InteractionHooks;
  /** Engine bridge (default: the page's `WasmBridge`). */
  readonly bridge: EngineBridge;

  constructor(hooks: InteractionHooks = {}, bridge: EngineBridge = WasmBridge) {
    this.hooks = hooks;
    this.bridge = bridge;
  }

  /** `_seqId`s of the actions answered so far (bounded); a second answer to one of them is refused. */
  private readonly answeredSeq = new Set<number>();
  private readonly answeredObjects = new WeakSet<object>();

  private now(state: GameState): number {
    return state.hooks.view.now?.() ?? Date.now();
  }

  // ---- finding the action -----------------------------------------------------------------------

  private findAction(state: GameState, explicit: PendingAction | null | undefined, extra: ResolveExtra | undefined,
    type: InteractionType | null): PendingAction | null {
    if (explicit) return explicit;
    if (!type && extra?.targetAction) return extra.targetAction;
    if (extra?.playerId) {
      const own = state.getPlayerPendingAction(extra.playerId);
      if (own) return own;
    }
    const localId = state.getLocalPlayerId();
    const prompt = state.actionQueue.activeVisualPrompt;
    if (prompt && prompt.playerId === localId && (!type || isOfType(prompt, type))) return prompt;
    const local = state.getPlayerPendingAction(localId);
    if (local) return local;
    if (type) {
      const currentId = state.currentPlayer?.id;
      const current = currentId ? state.getPlayerPendingAction(currentId) : null;
      if (current) return current;
    }
    return prompt ?? state._pendingAction ?? null;
  }

  /** The seated owner of the action; a stale action is cleared and null returned. */
  private ownerOf(state: GameState, action: PendingAction): ClientPlayer | null {
    const ownerId = action.playerId ?? state.getLocalPlayerId();
    const owner = state.getPlayer(ownerId);
    if (owner) return owner;
    console.warn(`${TAG} Stale pending action for unmounted player ${ownerId}; clearing prompt.`);
    state.setPlayerPendingAction(ownerId, null, true);
    const prompt = state.actionQueue.activeVisualPrompt;
    if (prompt === action || prompt?.playerId === ownerId) state.actionQueue.activeVisualPrompt = null;
    state.actionQueue.resume();
    return null;
  }

  private locate(state: GameState, explicit: PendingAction | null | undefined, extra: ResolveExtra | undefined,
    type: InteractionType | null): { action: PendingAction; owner: ClientPlayer } | null {
    const action = this.findAction(state, explicit, extra, type);
    if (!action) {
      console.warn(NO_ACTION);
      return null;
    }
    if (type && !isOfType(action, type)) return null;
    if (this.wasAnswered(action)) {
      console.warn(`${TAG} Refused a second answer to ${action.type} #${String(action._seqId ?? '?')}.`);
      return null;
    }
    const owner = this.ownerOf(state, action);
    if (!owner) return null;
    this.markAnswered(action);
    return { action, owner };
  }

  /** True when this decision (same `_seqId`, or the same object) was answered already. */
  wasAnswered(action: PendingAction): boolean {
    if (typeof action._seqId === 'number' && this.answeredSeq.has(action._seqId)) return true;
    return this.answeredObjects.has(toRaw(action));
  }

  private markAnswered(action: PendingAction): void {
    this.answeredObjects.add(toRaw(action));
    if (typeof action._seqId !== 'number') return;
    this.answeredSeq.add(action._seqId);
    if (this.answeredSeq.size > ANSWERED_MEMORY) {
      const oldest = this.answeredSeq.values().next().value;
      if (oldest !== undefined) this.answeredSeq.delete(oldest);
    }
  }

  // ---- the common frame -------------------------------------------------------------------------

  /** Removes the owner's pending action, its prompt and its queued prompts. */
  private clearOwnerPrompt(state: GameState, ownerId: string): void {
    state.setPlayerPendingAction(ownerId, null, true);
    const q = state.actionQueue;
    if (q.activeVisualPrompt?.playerId === ownerId) q.activeVisualPrompt = null;
    const control = q as typeof q & { removeQueuedPrompts?(playerId: string): void };
    if (typeof control.removeQueuedPrompts === 'function') {
      control.removeQueuedPrompts(ownerId);
      return;
    }
    const list = q.queue as QueuedAction[];
    for (let i = list.length - 1; i >= 0; i--) {
      const a = list[i]!;
      const p = a.payload as PendingAction | undefined;
      if (a.type === 'PROMPT' && (a.playerId ?? p?.playerId) === ownerId) list.splice(i, 1);
    }
  }

  /** Sends one command; an engine failure is logged and read as "no result". */
  private send(state: GameState, owner: ClientPlayer, command: GameCommand): CommandResult | null {
    try {
      const result = this.bridge.dispatchWasmCommand(state, owner.id, command);
      if (result) handleWasmCommandResult(state, result, owner.id, command);
      return result;
    } catch (error) {
      console.warn(`[Interaction] ${Object.keys(command)[0]} failed for ${owner.id}:`, error);
      return null;
    }
  }

  /**
   * Holds one async lock while the command runs; the owner's prompt goes first and the queue and turn
   * flow continue at the end.
   */
  private async frame(state: GameState, owner: ClientPlayer, build: () => GameCommand | null,
    after: (result: CommandResult | null) => void): Promise<CommandResult | null> {
    state.asyncLocks += 1;
    let result: CommandResult | null = null;
    try {
      this.clearOwnerPrompt(state, owner.id);
      if (!state.engine) await this.bridge.ensureEngineInitialized(state);
      const command = build();
      if (command) result = this.send(state, owner, command);
      after(result);
    } finally {
      state.sync();
      state.asyncLocks -= 1;
      state.actionQueue.resume();
      state.checkAutoEndTurn();
    }
    return result;
  }

  // ---- specialised resolvers --------------------------------------------------------------------

  async resolvePathSelection(state: GameState, index: number, _fromRemote = false,
    explicit?: PendingAction | null): Promise<boolean> {
    const found = this.locate(state, explicit, undefined, 'chooseDirection');
    if (!found) return false;
    return this.choosePath(state, found.action, found.owner, index);
  }

  private async choosePath(state: GameState, action: PendingAction, owner: ClientPlayer, index: number): Promise<boolean> {
    const paths = action.availablePaths ?? [];
    if (paths.length === 0) return false;
    const path = paths[index] ?? paths[0]!;
    const result = await this.frame(state, owner, () => ({
      ResolvePath: {
        next_node_id: path[0] ?? '',
        remaining_steps: isNum(action.amount) ? action.amount : 1,
        multiplier: Math.max(1, Math.round(action.multiplier ?? 1)),
        is_backwards: action.isBackwards === true,
      },
    }), () => {});
    // A choice the engine did not take is no crossroads passed.
    if (result && !owner.isBot) {
      const run = state.hooks.view.activeRun?.();
      run?.onCrossroadsChosen(state, owner);
      // The fork may have led onto a payout that knocks the boss out.
      run?.updatePeakAndCheckVictory(state);
    }
    return result !== null;
  }

  async resolveTarget(state: GameState, targetId: string, _fromRemote = false,
    explicit?: PendingAction | null): Promise<boolean> {
    const found = this.locate(state, explicit, undefined, 'selectTarget');
    if (!found) return false;
    return this.chooseTarget(state, found.action, found.owner, targetId);
  }

  /** Reads a target id the way the card needs it (a space or a player). */
  resolveTargetId(state: GameState, action: PendingAction, ownerId: string, targetId: string | undefined): string {
    const id = targetId ?? '';
    if (isSpaceTarget(action)) {
      if (state.getSpace(id)) return id;
      const player = state.getPlayer(id);
      if (player) return player.position;
      return state.board[0]?.id ?? id;
    }
    if (state.getPlayer(id)) return id;
    const others = otherSolvent(state, ownerId);
    const onSpace = others.find((p) => p.position === id || state.getSpace(id)?.ownerId === p.id);
    return (onSpace ?? others[0])?.id ?? id;
  }

  private async chooseTarget(state: GameState, action: PendingAction, owner: ClientPlayer,
    targetId: string | undefined): Promise<boolean> {
    const target = this.resolveTargetId(state, action, owner.id, targetId);
    const result = await this.frame(state, owner, () => ({
      ResolveTarget: {
        card_id: action.cardId ?? '',
        target_id: target,
        multiplier: Math.max(1, Math.round(action.multiplier ?? 1)),
      },
    }), () => {});
    return result !== null;
  }

  async resolveEvent(state: GameState, outcome: number, _fromRemote = false,
    explicit?: PendingAction | null): Promise<boolean> {
    const found = this.locate(state, explicit, undefined, 'playEvent');
    if (!found) return false;
    return this.answerEvent(state, found.action, found.owner, outcome);
  }

  private async answerEvent(state: GameState, action: PendingAction, owner: ClientPlayer, outcome: number): Promise<boolean> {
    const result = await this.frame(state, owner, () => ({
      ResolveEvent: { card_id: action.cardId ?? '', event_type: action.eventType ?? '', outcome: Math.round(outcome) },
    }), () => {});
    return result !== null;
  }

  async resolveSpaceEvent(state: GameState, _fromRemote = false, explicit?: PendingAction | null): Promise<boolean> {
    const found = this.locate(state, explicit, undefined, 'spaceEventDialog');
    if (!found) return false;
    return this.acknowledgeSpaceEvent(state, found.action, found.owner);
  }

  private async acknowledgeSpaceEvent(state: GameState, action: PendingAction, owner: ClientPlayer): Promise<boolean> {
    const result = await this.frame(state, owner, () => ({
      ResolveSpaceEvent: { space_id: action.spaceId || owner.position || 'start' },
    }), () => {});
    if (owner.isBot) state.hooks.view.tryBotPrank?.(state, owner);
    return result !== null;
  }

  // ---- the general resolver ---------------------------------------------------------------------

  /** A default target when the answer names none: a free property, any property or the first space. */
  private defaultTarget(state: GameState, action: PendingAction, ownerId: string): string | undefined {
    if (isSpaceTarget(action)) {
      const props = state.board.filter((s) => s.type === 'property');
      const free = props.find((s) => !s.ownerId && !(s.investmentPool && s.investmentPool > 0));
      return (free ?? props[0] ?? state.board[0])?.id;
    }
    return otherSolvent(state, ownerId)[0]?.id;
  }

  async resolvePendingAction(state: GameState, accept: boolean, _fromRemote = false, extra?: ResolveExtra,
    explicit?: PendingAction | null): Promise<boolean> {
    const found = this.locate(state, explicit, extra, null);
    if (!found) return false;
    const { action, owner } = found;
    let ok: boolean;
    switch (action.type) {
      case 'chooseDirection':
        ok = await this.choosePath(state, action, owner, extra?.pathIndex ?? 0);
        break;
      case 'selectTarget':
        ok = await this.chooseTarget(state, action, owner, extra?.targetId ?? this.defaultTarget(state, action, owner.id));
        break;
      case 'playEvent':
      case 'tarotEventDialog':
        ok = await this.answerEvent(state, action, owner, extra?.outcome ?? (accept ? 1 : 0));
        break;
      case 'spaceEventDialog':
        ok = await this.acknowledgeSpaceEvent(state, action, owner);
        break;
      default:
        ok = await this.resolveEconomic(state, action, owner, accept, extra);
    }
    state.hooks.view.onLocalActionSettled?.(state);
    return ok;
  }

  private spaceOf(state: GameState, action: PendingAction, owner: ClientPlayer): Space | undefined {
    const record = action.space as Partial<Space> | undefined;
    const id = (record && typeof record.id === 'string' ? record.id : undefined) ?? action.spaceId ?? owner.position;
    return state.getSpace(id) ?? (record as Space | undefined);
  }

  private async resolveEconomic(state: GameState, action: PendingAction, owner: ClientPlayer, accept: boolean,
    extra: ResolveExtra | undefined): Promise<boolean> {
    const space = this.spaceOf(state, action, owner);
    const spaceId = space?.id ?? action.spaceId ?? owner.position;
    const spaceName = space ? (state.hooks.view.localizeSpaceName?.(space.name) ?? space.name) : spaceId;
    const moneyBefore = owner.money;
    const shieldsBefore = owner.shields;
    const buff = getActiveDailyBuff(owner, this.now(state));
    const texts = interactionTexts(state.hooks.view.text);
    const out: Outcome = { invested: 0, payout: 0, rebate: 0, deferred: [] };
    const listed = (r: CommandResult | null) => {
      const list = (r?.mutatedSpaces ?? (r as Record<string, unknown> | null)?.mutated_spaces) as Space[] | null | undefined;
      return Array.isArray(list) && list.some((s) => s && s.id === spaceId);
    };
    const rebate = (kind: RebateKind, amount: number) => { out.rebate += buffRebate(buff, kind, amount); };
    const cost = isNum(action.amount) ? action.amount : (space?.price ?? 0);
    let command: GameCommand;
    let onSuccess: (r: CommandResult | null) => void;

    switch (action.type) {
      case 'buyPropertyDialog': {
        const ok = accept && owner.money >= cost;
        command = { ResolveBuyProperty: { space_id: spaceId, accept: ok } };
        onSuccess = (r) => {
          if (!ok || !listed(r)) return;
          out.invested = cost;
          rebate('purchase', cost);
          state.addLog('log_bought_property', { player: owner.name, space: spaceName, price: cost });
        };
        break;
      }
      case 'upgradePropertyDialog': {
        const ok = accept && owner.money >= cost;
        const oldLevel = space?.level ?? 0;
        command = { ResolveUpgradeProperty: { space_id: spaceId, accept: ok } };
        onSuccess = (r) => {
          if (!ok || !listed(r)) return;
          out.invested = cost;
          rebate('upgrade', cost);
          state.addLog('log_upgraded_property', { player: owner.name, space: spaceName, level: oldLevel + 1 });
        };
        break;
      }
      case 'landmarkDispute': {
        const ok = accept && owner.money >= cost;
        command = { ResolveLandmarkDispute: { space_id: spaceId, accept: ok } };
        onSuccess = (r) => {
          if (!ok || !listed(r)) return;
          rebate('landmarkBuyout', cost);
          state.addLog('eco_msg_landmark_invested', { player: owner.name, space: spaceName, amount: cost });
        };
        break;
      }
      case 'investmentDialog': {
        const amount = action.investAmount ?? action.amount ?? space?.price ?? 0;
        const rival = getRivalPropertyOwnerId(space, owner.id);
        const coInvestors = (action.totalShares ?? 0) > (action.playerShares ?? 0);
        const heldNothing = !space || !holdsSpace(space, owner.id);
        const othersStaked = !!space && stakeEntries(space).some(([id, n]) => id !== owner.id && n > 0);
        let choice: InvestmentAction = extra?.investmentAction ?? (accept ? 'invest' : 'skip');
        if (choice === 'invest' && owner.money < amount) choice = 'skip';
        // The takeover's price is the engine's: it charges nothing when the buyer cannot pay.
        const takeoverCost = choice === 'hostileTakeover' ? quotedCost(state, owner.id, spaceId, 'hostileTakeover') : 0;
        if (choice === 'hostileTakeover' && takeoverCost <= 0) choice = 'skip';
        command = { ResolveInvestment: { space_id: spaceId, action: choice } };
        onSuccess = (r) => {
          const ok = listed(r);
          if (choice === 'invest' && ok) {
            out.invested = amount;
            rebate('invest', amount);
            state.addLog('log_invested_project', { player: owner.name, space: spaceName, amount });
          } else if (choice === 'redeem' && ok) {
            out.payout = action.redeemAmount ?? (space?.price || 200);
            rebate('redeem', out.payout);
            if (coInvestors) state.addLog('log_system', { msg: texts.rugPull(owner.name, out.payout, spaceName) });
            else state.addLog('log_redeemed_project', { player: owner.name, space: spaceName, amount: action.redeemAmount });
          } else if (choice === 'shortAttack' && r) {
            // Only an attack the engine carried out strikes the tower and leaves a peel behind.
            out.deferred.push(() => {
              const gain = owner.money - moneyBefore;
              state.emitVisualEvent('tower_strike', { spaceId, playerId: owner.id, targetId: rival });
              const next = space?.nextNodes?.[0];
              if (next) state.hooks.view.plantStreetTrap?.(state, next, 'banana_trap', owner.id);
              if (ok) state.addLog('log_system', { msg: texts.raccoonRaid(owner.name, spaceName, gain) });
              else if (gain > 0) {
                const rivalName = (rival && state.getPlayer(rival)?.name) || texts.rivalFallback();
                state.addLog('log_system', { msg: texts.shieldCracked(owner.name, rivalName, gain) });
              }
            });
          } else if (choice === 'hostileTakeover' && ok) {
            out.invested = takeoverCost;
            out.deferred.push(() => {
              state.emitVisualEvent('tower_strike', { spaceId, playerId: owner.id, targetId: rival });
              state.addLog('log_system', { msg: texts.blimpBuyout(owner.name, takeoverCost, spaceName) });
            });
          } else if (choice === 'skip' && heldNothing && (coInvestors || othersStaked)) {
            out.deferred.push(() => {
              const loss = moneyBefore - owner.money;
              if (loss > 0) state.addLog('log_system', { msg: texts.bouncerCover(owner.name, spaceName, loss) });
              else if (owner.shields < shieldsBefore) state.addLog('log_system', { msg: texts.fakeBadge(owner.name, spaceName) });
            });
          }
        };
        break;
      }
      default:
        console.warn(`${TAG} Unknown pending action type ${action.type}; declining.`);
        this.clearOwnerPrompt(state, owner.id);
        state.actionQueue.resume();
        state.checkAutoEndTurn();
        return false;
    }

    const result = await this.frame(state, owner, () => command, (r) => {
      onSuccess(r);
      this.afterEffects(state, owner, spaceId, out);
    });
    return result !== null;
  }

  /** Deferred logs, then the rebate, then the run's hooks. */
  private afterEffects(state: GameState, owner: ClientPlayer, spaceId: string, out: Outcome): void {
    for (const step of out.deferred) step();
    if (out.rebate > 0) owner.money += out.rebate;
    if (!owner.isBot) {
      const run = state.hooks.view.activeRun?.();
      if (out.invested > 0) run?.onPropertyInvested(state, owner, spaceId, out.invested);
      if (out.payout > 0) run?.onCashPayout(state, owner, out.payout);
      run?.updatePeakAndCheckVictory(state);
    } else {
      state.hooks.view.activeRun?.()?.onRivalLandedOnProperty(state, owner, spaceId);
    }
  }
}

/**
 * Makes the game state's interaction entry points (and the landmark upgrade) use this system. Only the
 * delegate slots are filled; the state object itself is not changed.
 */
export function installInteractionSystem(state: GameState, system: InteractionSystem): InteractionSystem {
  if (Object.keys(system.hooks).length > 0) state.hooks.register(system.hooks);
  const d = state.delegates;
  d.resolvePendingAction = (s, accept, fromRemote, extra, action) =>
    system.resolvePendingAction(s, accept, fromRemote, extra as ResolveExtra | undefined, action);
  d.resolvePathSelection = (s, index, fromRemote, action) => system.resolvePathSelection(s, index, fromRemote, action);
  d.resolveTarget = (s, targetId, fromRemote, action) => system.resolveTarget(s, targetId, fromRemote, action);
  d.resolveEvent = (s, outcome, fromRemote, action) => system.resolveEvent(s, outcome, fromRemote, action);
  d.resolveSpaceEvent = (s, fromRemote, action) => system.resolveSpaceEvent(s, fromRemote, action);
  return system;
}
