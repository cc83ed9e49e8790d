// The run's side of the surreal world: builds each act's world, shocks it on every human card, applies
// results to the table, twists signboards, keeps the thought cabinet and the rivals' treadmill waits.
import { markRaw, toRaw } from 'vue';
import type { Space } from '../board/types';
import { dispatchWasmCommand, handleWasmCommandResult, syncBoardToEngine } from '../engine';
import type { GameCommand } from '../engine/types';
import type { JournalEntry } from '../journal/entries';
import { recomputeProperties } from '../engine/merge';
import { presentation } from '../relics/present';
import type { RunHandle as RoguelikeRunStore } from '../run/types';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer } from '../state/types';
import { getThought, type SignifierId, THOUGHTS, type ThoughtId } from './data';
import { formatAmount } from '../engine/texts';
import {
  createSurrealWorld, refreshWorld, resolveRivalLanding, resolveSignboardTwist, resolveSurrealShock, type Signboard,
  type SurrealResolution, type SurrealStep, type SurrealWorld, type TileState, type VoiceWhisper, type WorldPlayer, type WorldSpace,
} from './world';

export const CABINET_SLOTS = 3;
export const LEXICAL_CHARGE_PRICE = 160;

export interface ThoughtSlot { thoughtId: ThoughtId; progressTurns: number; requiredTurns: number; internalized: boolean }

export interface SurrealPorts {
  banner?(text: string, big: boolean): void;
  now?(): number;
}

export interface BotWordplay { blockedByEnterWait: boolean; shortenedStepDelta: number }

function money(n: number): string {
  return `$${formatAmount(n)}`;
}

export class SurrealSystem {
  recentVoiceWhisper: (VoiceWhisper & { id: number; at: number }) | null = null;
  lastCascadeSteps: SurrealStep[] = [];
  lexicalTwistMode = false;
  discoveredEchoIds: string[] = [];
  private whisperSeq = 0;
  /** Bots that skidded on black ice: they slide one space on before their landing is resolved. */
  private pendingSkids = new Set<string>();

  constructor(readonly ports: SurrealPorts = {}) {}

  // ---- reading ------------------------------------------------------------------------------------

  world(run: RoguelikeRunStore): SurrealWorld | null {
    const world = run.surrealWorld as SurrealWorld | null;
    return world ? toRaw(world) : null;
  }

  slots(run: RoguelikeRunStore): ThoughtSlot[] {
    return run.thoughtCabinetSlots as ThoughtSlot[];
  }

  getTileSurrealStates(run: RoguelikeRunStore, spaceId: string): TileState[] {
    return this.world(run)?.tiles.find((t) => t.spaceId === spaceId)?.states ?? [];
  }

  getTileSignboard(run: RoguelikeRunStore, spaceId: string): Signboard | null {
    return this.world(run)?.tiles.find((t) => t.spaceId === spaceId)?.signboard ?? null;
  }

  /** A copy of the world for previews (changing it changes nothing). */
  buildReadOnlySurrealSnapshot(run: RoguelikeRunStore): SurrealWorld | null {
    const w = this.world(run);
    return w ? (JSON.parse(JSON.stringify(w)) as SurrealWorld) : null;
  }

  private spaces(state: GameState): WorldSpace[] {
    const name = presentation(state).localizeSpaceName;
    return state.board.map((s) => ({
      id: s.id, type: s.type, ownerId: s.ownerId, level: s.level, price: s.price, investmentPool: s.investmentPool,
      investorShares: s.investorShares, nameEn: s.name ? name(s.name) : undefined, nameZh: s.name ? name(s.name) : undefined,
    }));
  }

  private players(state: GameState, run: RoguelikeRunStore): WorldPlayer[] {
    const boss = run.getBossPlayer(state);
    const index = new Map(state.board.map((s, i) => [s.id, i] as const));
    return state.players.map((p) => ({
      id: p.id, name: p.name, isHuman: !p.isBot, isBoss: p === boss, money: p.money, shields: p.shields,
      positionIndex: index.get(p.position) ?? 0,
    }));
  }

  private has(run: RoguelikeRunStore, thought: ThoughtId): boolean {
    return run.internalizedThoughts.includes(thought);
  }

  // ---- the act's world ----------------------------------------------------------------------------

  initSurrealWorldForAct(state: GameState, run: RoguelikeRunStore, actNumber: number): void {
    const previous = this.world(run);
    const bonus = this.has(run, 'enter_wait_existentialism') ? 1 : 0;
    const charges = actNumber >= 2 && previous && previous.lexicalCharges > 0 ? previous.lexicalCharges + 1 + bonus
      : run.lexicalCharges > 0 ? run.lexicalCharges : 2 + bonus;
    const world = createSurrealWorld({
      act: actNumber, spaces: this.spaces(state), players: this.players(state, run),
      internalizedThoughts: run.internalizedThoughts, lexicalCharges: charges,
    });
    this.install(run, world);
    this.lastCascadeSteps = [];
    this.lexicalTwistMode = false;
    this.pendingSkids.clear();
  }

  /**
   * The world is replaced as a whole by every operation, so it is held raw: a screen watching
   * `run.surrealWorld` sees each new world, and copying it costs no walk through reactive proxies.
   */
  private install(run: RoguelikeRunStore, world: SurrealWorld): void {
    world.internalizedThoughts = [...run.internalizedThoughts];
    run.surrealWorld = markRaw(world);
    run.lexicalCharges = world.lexicalCharges;
  }

  syncSurrealWorldBoardSnapshot(state: GameState, run: RoguelikeRunStore): SurrealWorld | null {
    const world = this.world(run);
    if (!world) return null;
    const next = refreshWorld(world, this.spaces(state), this.players(state, run));
    next.internalizedThoughts = [...run.internalizedThoughts];
    next.lexicalCharges = run.lexicalCharges;
    this.install(run, next);
    return next;
  }

  // ---- card play ----------------------------------------------------------------------------------

  executeSurrealShockOnCardPlay(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, card: CardInstance,
    reversed: boolean, path: readonly string[]): SurrealResolution | null {
    const world = this.syncSurrealWorldBoardSnapshot(state, run);
    if (!world) return null;
    const result = resolveSurrealShock(world, {
      actorId: player.id, cardId: card.cardId, isReversed: reversed, goldenSeal: card.goldenSeal === true,
      pathSpaceIds: path.length > 0 ? path : [player.position],
    });
    this.applySurrealResolutionEffects(state, run, player, result);
    this.advanceThoughtCabinetTurn(state, run, player);
    return result;
  }

  applySurrealResolutionEffects(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, result: SurrealResolution): void {
    this.install(run, result.nextWorld);
    this.lastCascadeSteps = result.steps;
    if (result.steps.length > 0) {
      this.whisperSeq += 1;
      this.recentVoiceWhisper = { ...result.voiceWhisper, id: this.whisperSeq, at: this.ports.now?.() ?? Date.now() };
    }
    player.money += Math.max(0, Math.round(result.totalCashGain * run.heatRules.cascadePayoutMult));
    const boss = run.getBossPlayer(state);
    if (boss && result.totalRivalDrain > 0) boss.money -= Math.min(Math.max(0, boss.money), result.totalRivalDrain);
    if (result.totalDustGain > 0) run.meta.grantDust?.(result.totalDustGain);
    for (let i = 0; i < result.gildTopCardCount; i++) this.gildTopCard(run, player);

    let boardChanged = false;
    for (const step of result.steps) {
      if (step.propertyUpgradedSpaceId) boardChanged = this.upgrade(state.getSpace(step.propertyUpgradedSpaceId)) || boardChanged;
      if (step.takeoverSpaceId) boardChanged = this.takeover(state, player, state.getSpace(step.takeoverSpaceId)) || boardChanged;
    }
    if (boardChanged) {
      recomputeProperties(state);
      syncBoardToEngine(state);
      run.refreshTurfChains(state);
    }

    for (const echo of result.discoveredEchoIds) if (!this.discoveredEchoIds.includes(echo)) this.discoveredEchoIds.push(echo);
    if (this.discoveredEchoIds.length >= 10) run.meta.unlockAchievement?.('echo_codex_10');
    if (result.chainLength >= 4) run.meta.unlockAchievement?.('butterfly_chain_4');
    if (result.triggeredCompoundIds.length > 0) run.meta.unlockAchievement?.('signboard_alchemist');
    for (const id of result.birthedThoughtIds) this.discoverThought(run, id);

    const n = result.chainLength;
    if (n >= 2) {
      const last = result.steps[n - 1]!;
      const { text, pickText } = presentation(state);
      this.ports.banner?.(text('surreal.cascade',
        { n, title: pickText(last.titleZh, last.titleEn), cash: money(result.totalCashGain) }), n >= 3);
      if (n >= 3) state.emitVisualEvent('impact_stamp', { text: `🦋 ${n}-HOP KARMA CASCADE` });
    }
  }

  private gildTopCard(run: RoguelikeRunStore, player: ClientPlayer): void {
    const top = player.deck[player.deck.length - 1];
    if (!top) return;
    top.goldenSeal = true;
    const source = run.runDeck.find((c) => c.id === top.id);
    if (source) source.goldenSeal = true;
  }

  private upgrade(space: Space | undefined): boolean {
    if (!space || space.type !== 'property') return false;
    space.level = Math.min(5, (space.level ?? 0) + 1);
    space.investmentPool = Math.round(Math.max(200, Number(space.investmentPool) || Number(space.price) || 200) * 1.22);
    if (space.level >= 4) space.isGiantLandmark = true;
    return true;
  }

  private takeover(state: GameState, player: ClientPlayer, space: Space | undefined): boolean {
    if (!space || space.type !== 'property') return false;
    const pool = Math.max(220, Number(space.investmentPool) || 0);
    space.ownerId = player.id;
    space.investmentPool = pool;
    space.investorShares = { [player.id]: pool };
    for (const p of state.players) if (p !== player) p.properties = (p.properties ?? []).filter((id) => id !== space.id);
    if (!player.properties.includes(space.id)) player.properties.push(space.id);
    return true;
  }

  // ---- thoughts -----------------------------------------------------------------------------------

  private discoverThought(run: RoguelikeRunStore, id: ThoughtId): void {
    if (!run.discoveredThoughts.includes(id)) run.discoveredThoughts = [...run.discoveredThoughts, id];
    const slots = this.slots(run);
    if (run.internalizedThoughts.includes(id) || slots.some((s) => s.thoughtId === id) || slots.length >= CABINET_SLOTS) return;
    run.thoughtCabinetSlots = [...slots, { thoughtId: id, progressTurns: 0, requiredTurns: getThought(id)?.ponderTurns ?? 2, internalized: false }];
  }

  equipThoughtInCabinet(run: RoguelikeRunStore, thoughtId: string, slot?: number): boolean {
    if (slot !== undefined) return this.equipThoughtNow(run, thoughtId, slot);
    return journaled(run, null, { k: 'thought', id: String(thoughtId) }, () => this.equipThoughtNow(run, thoughtId));
  }

  private equipThoughtNow(run: RoguelikeRunStore, thoughtId: string, slot?: number): boolean {
    const def = getThought(thoughtId);
    const slots = [...this.slots(run)];
    if (!def || !run.discoveredThoughts.includes(def.id) || run.internalizedThoughts.includes(def.id)
      || slots.some((s) => s.thoughtId === def.id)) return false;
    const entry: ThoughtSlot = { thoughtId: def.id, progressTurns: 0, requiredTurns: def.ponderTurns, internalized: false };
    if (slot !== undefined && slot >= 0 && slot < CABINET_SLOTS) {
      if (slot >= slots.length) {
        if (slots.length >= CABINET_SLOTS) return false;
        slots.push(entry);
      } else if (slots[slot]!.internalized) {
        return false;
      } else {
        slots[slot] = entry;
      }
    } else if (slots.length < CABINET_SLOTS) {
      slots.push(entry);
    } else {
      const i = slots.findIndex((s) => !s.internalized);
      if (i < 0) return false;
      slots[i] = entry;
    }
    run.thoughtCabinetSlots = slots;
    return true;
  }

  unequipThoughtSlot(run: RoguelikeRunStore, slot: number): boolean {
    return journaled(run, null, { k: 'unthought', slot: Math.trunc(Number(slot) || 0) }, () => this.unequipThoughtNow(run, slot));
  }

  private unequipThoughtNow(run: RoguelikeRunStore, slot: number): boolean {
    const slots = this.slots(run);
    const s = slots[slot];
    if (!s || s.internalized) return false;
    run.thoughtCabinetSlots = slots.filter((_, i) => i !== slot);
    return true;
  }

  advanceThoughtCabinetTurn(state: GameState, run: RoguelikeRunStore, player: ClientPlayer): void {
    const slots = this.slots(run).map((s) => ({ ...s }));
    for (const s of slots) {
      if (s.internalized) continue;
      s.progressTurns += 1;
      if (s.progressTurns < s.requiredTurns) continue;
      s.internalized = true;
      if (!run.internalizedThoughts.includes(s.thoughtId)) run.internalizedThoughts = [...run.internalizedThoughts, s.thoughtId];
      run.meta.unlockAchievement?.('thought_internalized');
      const cash = 240 * Math.max(1, run.currentAct.actNumber);
      player.money += cash;
      const def = getThought(s.thoughtId)!;
      const { text, pickText } = presentation(state);
      const name = pickText(def.name.zh, def.name.en, def.name.ru, def.name.es);
      this.ports.banner?.(text('surreal.thought_internalized', { name, cash: money(cash) }), true);
    }
    run.thoughtCabinetSlots = slots;
    const world = this.world(run);
    if (world) world.internalizedThoughts = [...run.internalizedThoughts];
  }

  /** A fate nudge with the treadmill thought internalised pays 260 × act. */
  onFateNudgeUsed(run: RoguelikeRunStore, player: ClientPlayer | undefined): void {
    if (player && this.has(run, 'enter_wait_existentialism')) player.money += 260 * Math.max(1, run.currentAct.actNumber);
  }

  // ---- twisting -----------------------------------------------------------------------------------

  toggleLexicalTwistMode(run: RoguelikeRunStore): boolean {
    this.lexicalTwistMode = !this.lexicalTwistMode && run.lexicalCharges > 0;
    return this.lexicalTwistMode;
  }

  buyLexicalPrismCharge(state: GameState, run: RoguelikeRunStore): boolean {
    return journaled(run, state, { k: 'charge' }, () => this.buyLexicalChargeNow(state, run));
  }

  private buyLexicalChargeNow(state: GameState, run: RoguelikeRunStore): boolean {
    const human = run.getLocalPlayer(state);
    if (!human || human.isBot || human.money < LEXICAL_CHARGE_PRICE) return false;
    human.money -= LEXICAL_CHARGE_PRICE;
    run.lexicalCharges += 1;
    const world = this.world(run);
    if (world) world.lexicalCharges = run.lexicalCharges;
    return true;
  }

  twistSignboardOnSpace(state: GameState, run: RoguelikeRunStore, spaceId: string,
    options: { forcedSignifierId?: SignifierId; freeTwist?: boolean } = {}): boolean {
    if (options.forcedSignifierId !== undefined || options.freeTwist) return this.twistNow(state, run, spaceId, options);
    return journaled(run, state, { k: 'twist', space: String(spaceId) }, () => this.twistNow(state, run, spaceId, options));
  }

  private twistNow(state: GameState, run: RoguelikeRunStore, spaceId: string,
    options: { forcedSignifierId?: SignifierId; freeTwist?: boolean }): boolean {
    if (!run.active || run.phase !== 'playing') return false;
    const human = run.getLocalPlayer(state);
    const sign = this.getTileSignboard(run, spaceId);
    if (!human || (sign?.twisted && !options.forcedSignifierId) || (run.lexicalCharges <= 0 && !options.freeTwist)) return false;
    const world = this.syncSurrealWorldBoardSnapshot(state, run);
    if (!world) return false;
    const result = resolveSignboardTwist(world, spaceId, human.id, options);
    if (result.steps.length === 0) return false;
    run.signsTwistedThisRun += 1;
    if (run.signsTwistedThisRun >= 3) run.meta.unlockAchievement?.('signboard_alchemist');
    this.lexicalTwistMode = false;
    this.applySurrealResolutionEffects(state, run, human, result);
    const first = result.steps[0]!;
    this.ports.banner?.(`${presentation(state).pickText(first.titleZh, first.titleEn)} (+${money(result.totalCashGain)})`, true);
    run.updatePeakAndCheckVictory(state);
    state.sync();
    return true;
  }

  // ---- bots ---------------------------------------------------------------------------------------

  /** Before a bot's card: a treadmill wait costs its whole turn; shortened legs shorten the stride. */
  checkBotPreMoveWordplay(state: GameState, run: RoguelikeRunStore, bot: ClientPlayer): BotWordplay {
    const world = this.world(run);
    const prof = world?.rivalProfiles[bot.id];
    if (!world || !prof || !run.active || run.phase !== 'playing') return { blockedByEnterWait: false, shortenedStepDelta: 0 };
    if (prof.treadmillWaitTurns > 0) {
      prof.treadmillWaitTurns -= 1;
      const human = run.getLocalPlayer(state);
      const fee = Math.min(Math.max(0, bot.money), 160 * Math.max(1, world.actNumber));
      bot.money -= fee;
      if (human) human.money += fee;
      this.ports.banner?.(presentation(state).text('surreal.enter_wait', { name: bot.name, fee: money(fee) }), false);
      return { blockedByEnterWait: true, shortenedStepDelta: 0 };
    }
    return { blockedByEnterWait: false, shortenedStepDelta: this.peekShortened(run, bot.id) };
  }

  private peekShortened(run: RoguelikeRunStore, botId: string): number {
    const prof = this.world(run)?.rivalProfiles[botId];
    return prof && prof.shortenedLegsTurns > 0 ? -2 : 0;
  }

  botStepDelta(run: RoguelikeRunStore, botId: string): number {
    return this.peekShortened(run, botId);
  }

  /** Uses up one shortened turn; returns the delta it was worth (0 or −2). */
  consumeBotShortenedStepDelta(run: RoguelikeRunStore, botId: string): number {
    const prof = this.world(run)?.rivalProfiles[botId];
    if (!prof || prof.shortenedLegsTurns <= 0) return 0;
    prof.shortenedLegsTurns -= 1;
    return -2;
  }

  onBotMoveCompleted(state: GameState, run: RoguelikeRunStore, bot: ClientPlayer, departureSpaceId: string): void {
    const world = this.world(run);
    const human = run.getLocalPlayer(state);
    if (!world || !human || human.isBot || !bot.isBot) return;
    const index = (id: string) => state.board.findIndex((s) => s.id === id);
    const from = index(departureSpaceId);
    const to = index(bot.position);
    const passedStart = from > 0 && to >= 0 && to < from;
    // A rival's landing reads only its own profile and the sign where it stands: most landings change
    // nothing, and those skip the copy of the world.
    const prof = world.rivalProfiles[bot.id];
    const sign = world.tiles.find((t) => t.spaceId === bot.position)?.signboard;
    if (!sign?.twisted && !(prof && (prof.treadmillWaitTurns > 0 || (passedStart && prof.godfatherFavorStacks > 0)))) return;
    const result = resolveRivalLanding(world, {
      rivalId: bot.id, rivalName: bot.name, landingSpaceId: bot.position, passedStart,
      humanPlayerId: human.id, hasHeadline: !!run.activeHeadline,
    });
    result.nextWorld.lexicalCharges = run.lexicalCharges;
    this.install(run, result.nextWorld);
    const pick = presentation(state).pickText;
    for (const payment of result.payments) {
      const paid = Math.min(Math.max(0, bot.money), payment.amount);
      bot.money -= paid;
      human.money += payment.amount;
      state.addLog('log_system', { msg: pick(payment.messageZh, payment.messageEn) });
    }
    if (result.skid) this.pendingSkids.add(bot.id);
  }

  /**
   * A skid noted at the bot's landing: the engine moves it one space on (its landing there is resolved
   * instead). True when it slid.
   */
  applyPendingSkid(state: GameState, player: ClientPlayer, multiplier = 1): boolean {
    if (!this.pendingSkids.delete(player.id) || !state.engine) return false;
    const command: GameCommand = {
      MovePlayer: { steps: 1, multiplier: Math.max(1, multiplier), force_auto_pick: true, is_backwards: false, jump_only: false },
    };
    try {
      const result = dispatchWasmCommand(state, player.id, command);
      if (!result) return false;
      handleWasmCommandResult(state, result, player.id, command);
      return true;
    } catch (error) {
      console.warn('[SurrealSystem] skid move failed:', error);
      return false;
    }
  }

  /** Every thought id (for the cabinet screen). */
  allThoughts() {
    return THOUGHTS;
  }
}

/** A decision of the player through the run's journal (a run store without one just runs it). */
function journaled(run: RoguelikeRunStore, state: GameState | null, entry: JournalEntry, perform: () => boolean): boolean {
  return typeof run.journalInput === 'function' ? run.journalInput(state, entry, perform) : perform();
}
