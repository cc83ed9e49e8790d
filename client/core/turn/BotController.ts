// Plays the computer seats: engine decisions for card plays and interactions, fixed answers when it gives none.
import { toRaw } from 'vue';
import { commandName } from '../engine/merge';
import { handleWasmCommandResult } from '../engine/merge';
import { engineData, sanitizePlayersForWasm } from '../engine/sanitize';
import type { GameCommand, InvestmentAction } from '../engine/types';
import type { GameState } from '../state/GameState';
import type { ClientPlayer, PendingAction } from '../state/types';
import { turnText } from './texts';
import { BOT_SAFETY_MIN_MS, WAITS, pickSpeed } from './timing';
import type { TurnFlowPort as TurnFlow } from './flowPort';

const PERSONA = 'aggressive';
const EARLY_INVEST_LAST_ROUND = 6;
const EARLY_INVEST_MIN_MONEY = 100;
const DEFAULT_INVEST_COST = 150;
const SPACE_TARGET_WORDS = ['space', 'tile', 'node', 'property'];

type Raw = Record<string, unknown>;

function bodyOf(command: GameCommand): Raw {
  if (typeof command === 'string') return {};
  const body = Object.values(command)[0];
  return body && typeof body === 'object' ? (body as Raw) : {};
}

function isNum(v: unknown): v is number {
  return typeof v === 'number' && Number.isFinite(v);
}

function asCommand(value: unknown): GameCommand | null {
  if (typeof value === 'string' && value !== '') return value as GameCommand;
  if (value && typeof value === 'object' && Object.keys(value).length === 1) return value as GameCommand;
  return null;
}

/** A target answer wants a space when the target kind names one or the effect teleports. */
export function isSpaceTarget(action: PendingAction): boolean {
  const kind = String(action.targetType ?? '').toLowerCase();
  if (SPACE_TARGET_WORDS.some((w) => kind.includes(w))) return true;
  const effect = action.effectOnTarget as { type?: string } | null | undefined;
  return effect?.type === 'Teleport';
}

/** The deterministic target of a bot that got no engine answer. */
export function fallbackTarget(state: GameState, bot: ClientPlayer, action: PendingAction): string {
  if (isSpaceTarget(action)) {
    const property = state.board.find((s) => s.type === 'property' && ((s.price ?? 0) > 0 || s.isGiantLandmark));
    return property?.id ?? state.board[0]?.id ?? 'start';
  }
  const other = state.players.find((p) => p.id !== bot.id && !p.isBankrupt);
  return other?.id ?? bot.id;
}

/** Early in an act a bot that can afford it invests instead of skipping. */
export function normalizeEarlyTurnInvestmentAction(action: string, round: number, money: number,
  cost: number): string {
  if (action !== 'skip') return action;
  if (round < 1 || round > EARLY_INVEST_LAST_ROUND) return action;
  return money >= Math.max(EARLY_INVEST_MIN_MONEY, Math.floor(cost)) ? 'invest' : action;
}

function investmentCost(state: GameState, action: PendingAction): number {
  if (isNum(action.investAmount)) return action.investAmount;
  if (isNum(action.amount)) return action.amount;
  const spaceId = action.spaceId;
  const price = spaceId ? state.getSpace(spaceId)?.price : undefined;
  return isNum(price) && price > 0 ? price : DEFAULT_INVEST_COST;
}

/** The pending action as the engine reads it: the client's bookkeeping fields left out. */
function wireAction(action: PendingAction, botId: string): Raw {
  // The bookkeeping fields are left out before the copy, so their contents are never copied.
  const raw = toRaw(action) as unknown as Raw;
  const shallow: Raw = {};
  for (const key of Object.keys(raw)) if (!key.startsWith('_')) shallow[key] = raw[key];
  const copy = engineData(shallow);
  copy.player_id = botId;
  copy.playerId = botId;
  return copy;
}

export class BotController {
  /** One bot turn at a time. */
  _isProcessingAI = false;
  /** Interactions already handled: `<botId>:<round>:<type>:<space or card>` → sequence number of the one answered. */
  readonly _activePendingKeys = new Map<string, number | undefined>();
  private safetyKey: string | null = null;
  /** Session of the bot turn in flight; a flag left over from an earlier act does not block this one. */
  private processingEpoch = -1;
  /** Identifies the bot turn in flight, so a late finish of an abandoned one clears nothing. */
  private turnToken = 0;
  /** A bot turn was asked for while another bot's work was still unwinding. */
  private startWhenIdle = false;

  constructor(private readonly flow: TurnFlow) {}

  cancelAll(): void {
    this._isProcessingAI = false;
    this.startWhenIdle = false;
    this.turnToken += 1;
    this._activePendingKeys.clear();
    if (this.safetyKey) this.flow.state.timers.clear(this.safetyKey);
    this.safetyKey = null;
  }

  normalizeEarlyTurnInvestmentAction(action: string, round: number, money: number, cost: number): string {
    return normalizeEarlyTurnInvestmentAction(action, round, money, cost);
  }

  // ---- bot turns ----------------------------------------------------------------------------------

  processAI(state: GameState): void {
    const bot = state.currentPlayer;
    if (!bot?.isBot || state.hasActedThisTurn) return;
    if (this._isProcessingAI && this.processingEpoch === state.sessionEpoch) {
      // The previous bot's turn ended inside its own work (no play, or a lost turn): start this one
      // as soon as that work has unwound, instead of waiting for the watchdog.
      this.startWhenIdle = true;
      return;
    }
    const flow = this.flow;
    this._isProcessingAI = true;
    this.processingEpoch = state.sessionEpoch;
    const token = ++this.turnToken;
    flow.watchdog.ping();
    const epoch = state.sessionEpoch;
    const round = state.currentTurnCount;
    const index = state.currentTurnIndex;
    const thinking = pickSpeed(WAITS.botThinking, flow.isFast());
    const safetyKey = `bot_safety_${bot.id}_${round}`;
    this.safetyKey = safetyKey;
    state.timers.schedule(`bot_thinking_${bot.id}_${round}`, flow.scaled(thinking), () => {
      if (state.sessionEpoch !== epoch || !state.getPlayer(bot.id)) {
        this.finishTurnWork(token, safetyKey);
        return;
      }
      void this.runTurn(state, bot.id, epoch, round, index, token)
        .catch((error) => flow.logger.error(`[BotAI] bot turn of ${bot.id} failed:`, error))
        .finally(() => this.finishTurnWork(token, safetyKey));
    });
    state.timers.schedule(safetyKey, Math.max(3 * flow.scaled(thinking), BOT_SAFETY_MIN_MS), () => {
      if (state.sessionEpoch === epoch && this._isProcessingAI && this.turnToken === token) {
        flow.logger.warn(`[BotAI] SAFETY: _isProcessingAI stuck true for ${bot.id}. Force-resetting.`);
        this._isProcessingAI = false;
      }
    });
  }

  private finishTurnWork(token: number, safetyKey: string): void {
    this.flow.state.timers.clear(safetyKey);
    if (token !== this.turnToken) return;
    this._isProcessingAI = false;
    if (this.safetyKey === safetyKey) this.safetyKey = null;
    if (this.startWhenIdle) {
      this.startWhenIdle = false;
      this.processAI(this.flow.state);
    }
  }

  private async runTurn(state: GameState, botId: string, epoch: number, round: number, index: number,
    token: number): Promise<void> {
    const flow = this.flow;
    const movedOn = () => state.sessionEpoch !== epoch || state.currentTurnIndex !== index
      || state.currentTurnCount !== round || token !== this.turnToken;
    const bot = state.getPlayer(botId);
    if (!bot) return;
    if (!bot.hand || bot.hand.length === 0) {
      state.endCurrentTurn(botId);
      return;
    }
    const engine = await flow.ensureEngine();
    if (movedOn()) return;

    let decision: GameCommand | null = null;
    if (engine) {
      try {
        decision = asCommand(flow.bridge.callEngine(engine, 'compute_bot_turn', sanitizePlayersForWasm(state.players),
          botId, PERSONA));
      } catch (error) {
        flow.logger.warn(`[BotAI] compute_bot_turn failed for ${botId}, ending bot turn safely:`, error);
      }
    }
    if (movedOn()) {
      flow.logger.warn(`[BotAI] Discarding stale AI thought for ${botId}. Turn has already advanced.`);
      return;
    }
    if (commandName(decision) !== 'PlayCard') {
      state.endCurrentTurn(botId);
      return;
    }
    const blocked = flow.safeHook('botPreMoveWordplay', () => flow.hooks.botPreMoveWordplay?.(state, bot));
    if (blocked?.blockedByEnterWait) {
      state.hasActedThisTurn = true;
      state.addLog('log_system', { msg: turnText('treadmill_lost_turn', { name: bot.name }, state.hooks.view.text) });
      state.endCurrentTurn(botId);
      return;
    }
    state.hasActedThisTurn = true;
    const cardId = String(bodyOf(decision!).card_id ?? '');
    const card = bot.hand.find((c) => c.id === cardId) ?? bot.hand.find((c) => c.cardId === cardId);
    const name = card ? flow.cardName(card) : turnText('a_card', {}, state.hooks.view.text);
    state.actionQueue.push({ type: 'CARD_EFFECT', playerId: botId, payload: { card }, description: `Bot plays ${name}` });
    state.actionQueue.push({ type: 'SYSTEM_MSG', playerId: botId,
      description: turnText('bot_plays', { name: bot.name, card: name }, state.hooks.view.text) });
    await flow.turns.playMovementCard(botId, cardId);
  }

  // ---- interactions -------------------------------------------------------------------------------

  /** Answers an interaction a bot owes, once per round and interaction. */
  async handlePendingAction(state: GameState, action: PendingAction): Promise<void> {
    const flow = this.flow;
    const owner = action.playerId ? state.getPlayer(action.playerId) : undefined;
    if (!owner?.isBot) return;
    const round = state.currentTurnCount;
    const key = `${owner.id}:${round}:${action.type}:${action.spaceId ?? action.cardId ?? ''}`;
    // The same interaction is answered once; a new one of the same kind (another sequence number) is not a repeat.
    if (this._activePendingKeys.has(key) && this._activePendingKeys.get(key) === action._seqId) return;
    this.rememberKey(key, round, action._seqId);

    const epoch = state.sessionEpoch;
    const engine = await flow.ensureEngine();
    if (state.sessionEpoch !== epoch) return;

    let decision: GameCommand | null = null;
    if (engine) {
      try {
        decision = asCommand(flow.bridge.callEngine(engine, 'compute_bot_pending_action',
          sanitizePlayersForWasm(state.players), owner.id, wireAction(action, owner.id), PERSONA));
      } catch (error) {
        flow.logger.warn(`[BotAI] compute_bot_pending_action failed for ${owner.id}, using deterministic fallback:`, error);
      }
    }
    if (state.sessionEpoch !== epoch || state.getPlayerPendingAction(owner.id) !== action) return;
    // A bot answering on its own turn has acted; an answer owed during another seat's turn must not mark that turn.
    if (state.currentPlayer?.id === owner.id) state.hasActedThisTurn = true;

    try {
      if (decision) {
        await this.applyDecision(state, owner, action, decision);
      } else {
        flow.logger.warn('[BotAI] compute_bot_pending_action returned nothing (engine busy or error). Resolving with safe fallback.');
        await this.applyFallback(state, owner, action);
      }
    } catch (error) {
      flow.logger.warn(`[BotAI] answering ${action.type} failed for ${owner.id}:`, error);
      if (decision && state.getPlayerPendingAction(owner.id) === action) {
        try {
          await this.applyFallback(state, owner, action);
        } catch (fallbackError) {
          flow.logger.warn(`[BotAI] fallback for ${action.type} failed for ${owner.id}:`, fallbackError);
        }
      }
    }
    if (state.sessionEpoch === epoch && state.getPlayerPendingAction(owner.id) === action) {
      // Nobody could take the answer (no resolver, or the engine refused): drop it so the turn can go on.
      flow.logger.warn(`[BotAI] ${action.type} of ${owner.id} stayed open after answering; clearing it.`);
      state.setPlayerPendingAction(owner.id, null);
    }
  }

  private rememberKey(key: string, round: number, seqId: number | undefined): void {
    for (const old of [...this._activePendingKeys.keys()]) {
      const oldRound = Number(old.split(':')[1]);
      if (Number.isFinite(oldRound) && oldRound < round - 1) this._activePendingKeys.delete(old);
    }
    this._activePendingKeys.set(key, seqId);
  }

  private async applyDecision(state: GameState, bot: ClientPlayer, action: PendingAction,
    decision: GameCommand): Promise<void> {
    const body = bodyOf(decision);
    switch (commandName(decision)) {
      case 'ResolveBuyProperty':
      case 'ResolveUpgradeProperty':
      case 'ResolveLandmarkDispute':
        await state.resolvePendingAction(body.accept === true, false, undefined, action);
        return;
      case 'ResolveInvestment': {
        const decided = typeof body.action === 'string' ? body.action : 'skip';
        const investmentAction = normalizeEarlyTurnInvestmentAction(decided, state.currentTurnCount, bot.money,
          investmentCost(state, action)) as InvestmentAction;
        await state.resolvePendingAction(investmentAction !== 'skip', false, { investmentAction }, action);
        return;
      }
      case 'ResolveTarget': {
        const target = typeof body.target_id === 'string' && body.target_id !== ''
          ? body.target_id : fallbackTarget(state, bot, action);
        await state.resolveTarget(target, false, action);
        return;
      }
      case 'ResolveEvent':
        await state.resolveEvent(isNum(body.outcome) ? body.outcome : 1, false, action);
        return;
      case 'ResolvePath':
        await this.sendPath(state, bot, decision);
        return;
      case 'ResolveSpaceEvent':
        await state.resolveSpaceEvent(false, action);
        return;
      case 'EndTurn':
        await state.resolvePendingAction(false, false, undefined, action);
        state.setPlayerPendingAction(bot.id, null);
        return;
      default:
        if (action.type === 'spaceEventDialog') await state.resolveSpaceEvent(false, action);
        else await state.resolvePendingAction(false, false, undefined, action);
    }
  }

  /** The fixed safe answer of each interaction kind. */
  private async applyFallback(state: GameState, bot: ClientPlayer, action: PendingAction): Promise<void> {
    switch (action.type) {
      case 'spaceEventDialog':
        await state.resolveSpaceEvent(false, action);
        return;
      case 'chooseDirection':
        await state.resolvePathSelection(0, false, action);
        return;
      case 'selectTarget':
        await state.resolveTarget(fallbackTarget(state, bot, action), false, action);
        return;
      case 'playEvent':
        await state.resolveEvent(1, false, action);
        return;
      default:
        await state.resolvePendingAction(false, false, undefined, action);
    }
  }

  /** A fork answered by the engine goes back to it unchanged. */
  private async sendPath(state: GameState, bot: ClientPlayer, decision: GameCommand): Promise<void> {
    const flow = this.flow;
    await state.withAsyncLock(() => {
      state.setPlayerPendingAction(bot.id, null, true);
      if (state.actionQueue.activeVisualPrompt?.playerId === bot.id) state.actionQueue.activeVisualPrompt = null;
      flow.queue.removeQueuedPrompts(bot.id);
      const result = flow.bridge.dispatchWasmCommand(state, bot.id, decision);
      if (result) handleWasmCommandResult(state, result, bot.id, decision);
    });
  }
}
