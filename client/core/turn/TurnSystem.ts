// Moves the turn from seat to seat: card plays, landings, the end-of-turn check, advancing and turn starts.
import { handleWasmCommandResult } from '../engine/merge';
import type { GameCommand } from '../engine/types';
import { ModifierSystem } from '../state/ModifierSystem';
import { BOT_HAND_SIZE } from '../state/PlayerStore';
import type { CardInstance, ClientPlayer, PendingAction } from '../state/types';
import { runPhaseOf } from './hooks';
import { turnText } from './texts';
import { BOT_PENDING_RETRY_MS } from './timing';
import type { TurnFlowPort as TurnFlow } from './flowPort';

/** The engine command of a card play: nudged, reversed or upright. */
export function buildPlayCommand(cardId: string, stepDelta: number, reversed: boolean): GameCommand {
  if (stepDelta !== 0) {
    return { PlayNudgedCard: { card_id: cardId, multiplier: 1, is_reversed: reversed, step_delta: stepDelta } };
  }
  return reversed ? { PlayReversedCard: { card_id: cardId, multiplier: 1 } } : { PlayCard: { card_id: cardId, multiplier: 1 } };
}

export class TurnSystem {
  constructor(private readonly flow: TurnFlow) {}

  private get state() { return this.flow.state; }

  // ---- card play ----------------------------------------------------------------------------------

  /** Why a player may not play a card now, or null when it may. */
  playRefusal(playerId: string): string | null {
    const state = this.state;
    const player = state.getPlayer(playerId);
    if (!player) return 'unknown player';
    if (state.currentPlayer?.id !== playerId) return 'not the current player';
    if (!player.isBot && state.hasActedThisTurn) return 'already acted this turn';
    if (state.getPlayerPendingAction(playerId) || state.pendingAction) return 'an interaction is open';
    if (state.actionQueue.activeVisualPrompt?.playerId === playerId) return 'a prompt is shown';
    if (state.actionQueue.activeMoveByPlayer[playerId]) return 'the token is moving';
    if (runPhaseOf(state) !== 'playing') return 'the run is not playing';
    return null;
  }

  /** Plays a card from the hand; resolves true when the engine accepted it. */
  async playMovementCard(playerId: string, cardId: string, isReversed = false): Promise<boolean> {
    const state = this.state;
    if (!state.engine) {
      const epoch = state.sessionEpoch;
      return state.withAsyncLock(async () => {
        const engine = await this.flow.ensureEngine();
        if (!engine || !state.isCurrentSession(epoch)) return false;
        return this.playMovementCard(playerId, cardId, isReversed);
      });
    }
    const refusal = this.playRefusal(playerId);
    if (refusal) {
      this.flow.logger.debug(`[TurnSystem] playMovementCard refused for ${playerId}: ${refusal}`);
      return false;
    }
    const player = state.getPlayer(playerId)!;
    player.energy = Math.max(999, player.energy);
    player.maxEnergy = Math.max(999, player.maxEnergy);
    const card = player.hand.find((c) => c.id === cardId) ?? player.hand.find((c) => c.cardId === cardId);
    if (!card) {
      this.flow.logger.debug(`[TurnSystem] playMovementCard refused for ${playerId}: card ${cardId} not in hand`);
      return false;
    }
    const human = !player.isBot;
    const hooks = this.flow.hooks;
    if (human) this.flow.safeHook('refreshCardSeals', () => hooks.refreshCardSeals?.(state, player, card));
    const affix = hooks.cardPrankAffix ? hooks.cardPrankAffix(card) : card.prankAffix;
    const delta = Math.trunc(Number(this.flow.safeHook('stepDeltaFor', () => hooks.stepDeltaFor?.(state, player)) ?? 0)) || 0;
    const reversed = human && isReversed;
    const previewPath = human
      ? this.flow.safeHook('landingPreviewPath', () => hooks.landingPreviewPath?.(state, player, card, reversed, delta))
      : null;
    const command = buildPlayCommand(card.id, delta, reversed);
    const departure = player.position;

    let result;
    try {
      result = this.flow.bridge.dispatchWasmCommand(state, playerId, command);
    } catch (error) {
      this.flow.logger.warn(`[TurnSystem] card play failed for ${playerId}:`, error);
      return false;
    }
    if (!result) return false;

    if (delta !== 0) {
      this.flow.safeHook('onStepDeltaUsed', () => hooks.onStepDeltaUsed?.(state, player, delta));
      if (human) this.flow.floatText(turnText(delta > 0 ? 'fate_nudge_plus' : 'fate_nudge_minus', {}, hooks.text));
    }
    if (!human && affix) {
      if (hooks.consumeCardPrankAffix) hooks.consumeCardPrankAffix(card);
      else delete card.prankAffix;
    }
    state.hasActedThisTurn = true;
    if (card.cardId === 'wheel') this.flow.floatText(turnText('karma_swap', {}, hooks.text));
    if (card.cardId === 'death') this.flow.floatText(turnText('frenzy_mode', {}, hooks.text));
    state.addLog('log_card_used', { player: player.name, card: this.flow.cardName(card) });

    handleWasmCommandResult(state, result, playerId, command);
    this.discard(player, card);
    if (human) {
      this.flow.safeHook('clearHoverPreview', () => hooks.clearHoverPreview?.(state));
      this.drawHuman(player);
      const path = previewPath && previewPath.length > 0 ? [...previewPath]
        : player.position === departure ? [departure] : [departure, player.position];
      this.flow.safeHook('onHumanCardPlayed', () => hooks.onHumanCardPlayed?.(state, player, card, reversed, path));
    } else {
      if (hooks.drawBotHand) this.flow.safeHook('drawBotHand', () => hooks.drawBotHand!(state, player));
      else this.drawBot(player);
      this.flow.safeHook('onBotMoveCompleted', () => hooks.activeRun?.()?.onBotMoveCompleted(state, player, departure));
    }
    if (affix) this.flow.safeHook('executeCardPrank', () => hooks.executeCardPrank?.(state, player, card, affix));
    state.sync();
    return true;
  }

  private discard(player: ClientPlayer, card: CardInstance): void {
    // The engine normally drops the played card from the hand; never keep it in both places.
    const index = player.hand.findIndex((c) => c.id === card.id);
    if (index >= 0) player.hand.splice(index, 1);
    player.discardPile ??= [];
    player.discardPile.push(card);
  }

  private drawBot(player: ClientPlayer): void {
    for (let i = 0; i < BOT_HAND_SIZE && player.hand.length < BOT_HAND_SIZE; i++) {
      if (!this.state.playerStore.drawCardToHand(player)) break;
    }
  }

  private drawHuman(player: ClientPlayer): void {
    const hooks = this.flow.hooks;
    if (hooks.drawHumanHand) this.flow.safeHook('drawHumanHand', () => hooks.drawHumanHand!(this.state, player));
    else this.drawBot(player);
  }

  // ---- landing ------------------------------------------------------------------------------------

  /** Resolves the space the player stands on (a street trap may take its place). */
  async resolveSpace(player: ClientPlayer, ignoreRent = false, _stealProperty = false, multiplier = 1): Promise<void> {
    const state = this.state;
    if (!state.engine || !this.flow.bridge.getWasmModule()) {
      const epoch = state.sessionEpoch;
      await state.withAsyncLock(async () => {
        const engine = await this.flow.ensureEngine();
        if (engine && state.isCurrentSession(epoch)) this.resolveLanding(player, ignoreRent, multiplier);
      });
      return;
    }
    this.resolveLanding(player, ignoreRent, multiplier);
  }

  private resolveLanding(player: ClientPlayer, ignoreRent: boolean, multiplier: number): void {
    const state = this.state;
    const hooks = this.flow.hooks;
    if (hooks.tileTrapBeforeResolve?.(state, player, multiplier)) return;
    const m = Math.max(1, Math.round(Number(multiplier) || 1));
    const command: GameCommand = { ResolveSpace: { space_id: player.position, ignore_rent: ignoreRent, multiplier: m } };
    // Engine failures reach the queue, which logs them and moves on.
    const result = this.flow.bridge.dispatchWasmCommand(state, player.id, command);
    if (result) handleWasmCommandResult(state, result, player.id, command);
  }

  // ---- end of turn --------------------------------------------------------------------------------

  /** Called after every step: lets bots answer what they owe, and ends a settled turn. */
  checkAutoEndTurn(): void {
    const state = this.state;
    const flow = this.flow;
    flow.watchdog.ping();
    const current = state.currentPlayer;
    const queue = state.actionQueue;
    const queueIdle = queue.queue.length === 0 && !queue.isProcessing;

    if (current?.isBot) {
      const pending = state.getPlayerPendingAction(current.id);
      if (pending) {
        if (queueIdle && !pending._botHandling) this.scheduleBotPending(current.id, pending);
        return;
      }
    }

    if (!current || runPhaseOf(state) !== 'playing' || !state.hasActedThisTurn || !queueIdle) return;
    if (queue.activeMoveAction || Object.values(queue.activeMoveByPlayer).some((m) => !!m)) return;
    if (state.phase === 'WAITING_FOR_INPUT') return;
    if (state.asyncLocks > 0) return;
    if (state.getPlayerPendingAction(current.id) || state.pendingAction || queue.activeVisualPrompt) return;
    if (flow.safeHook('onLocalActionSettled', () => flow.hooks.onLocalActionSettled?.(state))) return;
    flow.logger.info(`[GameState] checkAutoEndTurn → endCurrentTurn for ${current.name} `
      + `(T${state.currentTurnCount}/${state.maxTurns} S1)`);
    this.endCurrentTurn(current.id);
  }

  private scheduleBotPending(botId: string, pending: PendingAction): void {
    const state = this.state;
    const flow = this.flow;
    pending._botHandling = true;
    const ms = flow.timing.BOT_THINKING_DELAY;
    flow.logger.debug(`[GameState] checkAutoEndTurn: scheduling BotController.handlePendingAction in ${ms}ms for ${pending.type}`);
    state.scheduleInSession(`bot_pending_action_${botId}`, flow.scaled(ms), () => {
      if (state.getPlayerPendingAction(botId) !== pending) return;
      if (state.actionQueue.isProcessing || state.asyncLocks > 0) {
        pending._botHandling = false;
        state.scheduleInSession(`bot_pending_retry_${botId}`, flow.scaled(BOT_PENDING_RETRY_MS), () => this.checkAutoEndTurn());
        return;
      }
      void flow.bots.handlePendingAction(state, pending);
    });
  }

  /** Ends the current player's turn unless it owes an interaction or the act has just been settled. */
  endCurrentTurn(playerId: string): boolean {
    const state = this.state;
    const flow = this.flow;
    if (state.currentPlayer?.id !== playerId) return false;
    if (state.getPlayerPendingAction(playerId)) return false;
    if (runPhaseOf(state) !== 'playing') return false;
    if (flow.safeHook('onLocalActionSettled', () => flow.hooks.onLocalActionSettled?.(state))) return false;
    state.actionQueue.push({ type: 'SYSTEM_MSG', playerId, description: 'Turn Transition' });
    this.advanceTurn();
    state.sync();
    return true;
  }

  advanceTurn(): void {
    const state = this.state;
    const count = state.players.length;
    if (count === 0) return;
    const outgoing = state.currentPlayer;
    if (outgoing) this.countDownTurn(outgoing);
    const next = (state.currentTurnIndex + 1) % count;
    state.currentTurnIndex = next;
    if (next === 0) {
      state.currentTurnCount += 1;
      if (state.frenzyTurnsLeft > 0) state.frenzyTurnsLeft -= 1;
      for (const space of state.board) if (space.modifiers && space.modifiers.length > 0) ModifierSystem.tick(space.modifiers);
      if (state.currentTurnCount > state.maxTurns) {
        const settled = this.flow.safeHook('onLocalActionSettled', () => this.flow.hooks.onLocalActionSettled?.(state));
        if (settled || runPhaseOf(state) !== 'playing') return;
        state.maxTurns += 10;
      }
    }
    this.startPlayerTurn();
  }

  /** The engine's end-of-turn countdown for the seat whose turn ends: its jail term and modifiers. */
  private countDownTurn(player: ClientPlayer): void {
    const command: GameCommand = 'EndTurnCountdown';
    let result;
    try {
      result = this.flow.bridge.dispatchWasmCommand(this.state, player.id, command);
    } catch (error) {
      this.flow.logger.warn(`[TurnSystem] end-of-turn countdown failed for ${player.id}:`, error);
      return;
    }
    if (result) handleWasmCommandResult(this.state, result, player.id, command);
  }

  startPlayerTurn(): void {
    const state = this.state;
    const flow = this.flow;
    const player = state.currentPlayer;
    if (!player) {
      flow.logger.warn('[TurnSystem] startPlayerTurn aborted: No players initialized yet');
      return;
    }
    if (player.inJail && (player.jailTurns ?? 0) <= 0) player.inJail = false;
    if (!Array.isArray(player.deck)) player.deck = state.playerStore.generateStarterDeck();
    player.discardPile ??= [];
    player.hand ??= [];
    if (player.isBot) {
      this.drawBot(player);
      flow.safeHook('reconcileHandPrankAffixes', () => state.hooks.view.reconcileHandPrankAffixes?.(state, player));
    } else {
      this.drawHuman(player);
    }
    player.energy = 999;
    player.maxEnergy = 999;
    state.hasActedThisTurn = false;
    if (!player.isBot && flow.safeHook('onHumanTurnStart', () => flow.hooks.onHumanTurnStart?.(state))) return;
    state.actionQueue.push({ type: 'TURN_START', playerId: player.id, description: `Turn start for ${player.id}` });
    state.actionQueue.resume();
    if (player.isBot) {
      state.actionQueue.push({ type: 'SYSTEM_MSG', playerId: player.id, description: 'Bot Thinking' });
      flow.bots.processAI(state);
    }
    state.sync();
  }
}
