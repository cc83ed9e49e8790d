// Pranks: sealed cards fire them at rivals (affairs, tax tips, raccoon raids, street traps); traps lie on
// spaces until a rival lands there; audits and scandals bleed money as their victim moves.
import { toRaw } from 'vue';
import type { Space } from '../board/types';
import { dispatchWasmCommand, handleWasmCommandResult, syncBoardToEngine } from '../engine';
import type { GameCommand } from '../engine/types';
import { stakeEntries } from '../economy/stakes';
import { getRivalPropertyOwnerId } from '../interaction/InteractionSystem';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer, Modifier } from '../state/types';
import { presentation } from '../relics/present';
import { deriveNaturalPrankForCard, getAffixBadgeMeta, hashCardSeed, isPrankKind, type PrankKind } from './kinds';
import { prankTexts } from './texts';

export const AFFIX_MEMORY_LIMIT = 400;
export const TRAP_TURNS = 4;
export const COIN_TURNS = 5;
export const CURSE_TURNS = 2;
const BLOCKED_TRAP_TYPES = new Set(['start', 'jail', 'prison']);
const CHAOS_ROLLS = ['affair', 'irs', 'raccoon', 'double_banana'] as const;

export interface PrankPorts {
  /** The human's prank went off: the run counts it and its rules score it. */
  onPrankExecuted?(state: GameState, player: ClientPlayer, kind: string): void;
  /** The run's seals for a human hand (the run deck is the truth for the human). */
  refreshHumanHand?(state: GameState, player: ClientPlayer): void;
  /** Source of the bots' dice; the table's seeded generator by default. */
  random?(state: GameState): number;
}

function modType(m: Modifier): string {
  return String(m.type ?? m.modifier_type ?? '');
}

/** 0 for a player without money, else min(money, max(0, floor(amount))). */
export function computeConservedDrain(money: number, amount: number): number {
  if (!(money > 0)) return 0;
  return Math.min(money, Math.max(0, Math.floor(amount)));
}

/** 0 for a player without money, else min(money, max(150, floor(amount))). */
export function computeConservedHeistAmount(money: number, amount: number): number {
  if (!(money > 0)) return 0;
  return Math.min(money, Math.max(150, Math.floor(amount)));
}

export class PrankSystem {
  /** Card instance id → its prank, or `none` for explicitly none. */
  private affixMemory = new Map<string, PrankKind | 'none'>();
  /** Player id → "<round>_<turn index>" of its last slip. */
  private slipTags = new Map<string, string>();
  private modifierSeq = 0;

  constructor(readonly ports: PrankPorts = {}) {}

  // ---- helpers ------------------------------------------------------------------------------------

  private texts(state: GameState) {
    return prankTexts(presentation(state).text);
  }

  private spaceName(state: GameState, space: Space | undefined): string {
    return space ? presentation(state).localizeSpaceName(space.name) : '?';
  }

  private log(state: GameState, msg: string): void {
    state.addLog('log_system', { msg });
  }

  private random(state: GameState): number {
    return this.ports.random?.(state) ?? state.rng.random();
  }

  private newModifier(type: string, turns: number, source: string, value?: number): Modifier {
    this.modifierSeq += 1;
    const m: Modifier = { id: `${type}_${this.modifierSeq}`, type, durationTurns: turns, sourcePlayerId: source };
    if (value !== undefined) m.value = value;
    return m;
  }

  private solvent(p: ClientPlayer | undefined): p is ClientPlayer {
    return !!p && !p.isBankrupt && p.money > 0;
  }

  private isShielded(p: ClientPlayer): boolean {
    return p.shields > 0 || (p.modifiers ?? []).some((m) => modType(m) === 'shield');
  }

  private spendShield(p: ClientPlayer): void {
    if (p.shields > 0) {
      p.shields -= 1;
      return;
    }
    const i = (p.modifiers ?? []).findIndex((m) => modType(m) === 'shield');
    if (i >= 0) p.modifiers.splice(i, 1);
  }

  private replaceCurse(p: ClientPlayer, type: string, source: string): void {
    p.modifiers = (p.modifiers ?? []).filter((m) => modType(m) !== type);
    p.modifiers.push(this.newModifier(type, CURSE_TURNS, source));
  }

  private transfer(from: ClientPlayer, to: ClientPlayer | undefined, amount: number): void {
    from.money -= amount;
    if (to) to.money += amount;
  }

  private headline(state: GameState, actor: ClientPlayer, victim: ClientPlayer | undefined, text: string): void {
    state.emitVisualEvent('prank_headline', { playerId: actor.id, text, ms: 3800 });
    if (victim) state.emitVisualEvent('prank_headline', { playerId: victim.id, text, ms: 2200 });
  }

  // ---- card affixes -------------------------------------------------------------------------------

  hashCardSeed(text: string): number {
    return hashCardSeed(text);
  }

  deriveNaturalPrankForCard(cardId: string, instanceId: string): PrankKind {
    return deriveNaturalPrankForCard(cardId, instanceId);
  }

  getAffixBadgeMeta(kind: unknown) {
    return getAffixBadgeMeta(kind);
  }

  resetCardAffixCache(): void {
    this.affixMemory.clear();
  }

  private remember(id: string, kind: PrankKind | 'none'): void {
    if (this.affixMemory.size > AFFIX_MEMORY_LIMIT) this.affixMemory.clear();
    this.affixMemory.set(id, kind);
  }

  /** The card's prank: its remembered one (none stays none), else its seal. */
  getCardPrankAffix(card: CardInstance): PrankKind | null {
    const remembered = this.affixMemory.get(card.id);
    if (remembered === 'none') return null;
    if (remembered) return remembered;
    return isPrankKind(card.prankAffix) ? card.prankAffix : card.prankAffix ? 'banana' : null;
  }

  consumeCardPrankAffix(card: CardInstance): void {
    this.remember(card.id, 'none');
    card.prankAffix = null;
  }

  /** A bot's hand carries exactly one prank card, stable while the cards move between hand and deck. */
  reconcileHandPrankAffixes(state: GameState, player: ClientPlayer): void {
    if (!player.isBot) {
      this.ports.refreshHumanHand?.(state, player);
      return;
    }
    const hand = player.hand ?? [];
    // Read on the raw cards (this runs after every command of every bot); written through the hand only
    // when a card's prank differs from the remembered one.
    const rawHand = toRaw(hand);
    for (let i = 0; i < rawHand.length; i++) {
      const card = rawHand[i]!;
      const remembered = this.affixMemory.get(card.id);
      const wanted = remembered === 'none' ? null : remembered;
      if (wanted !== undefined) {
        if (card.prankAffix !== wanted) hand[i]!.prankAffix = wanted;
      } else if (card.prankAffix) this.remember(card.id, isPrankKind(card.prankAffix) ? card.prankAffix : 'banana');
    }
    const pranked = hand.filter((c) => !!c.prankAffix);
    for (const extra of pranked.slice(1)) {
      extra.prankAffix = null;
      this.remember(extra.id, 'none');
    }
    if (pranked.length > 0 || hand.length < 2) return;
    const candidates = hand.filter((c) => !!c.id);
    if (candidates.length === 0) return;
    const major = candidates.find((c) => !/^(wands|cups|swords|pentacles)_/.test(c.cardId));
    const chosen = major ?? candidates[hashCardSeed(candidates.map((c) => c.id).join('|')) % candidates.length]!;
    const kind = deriveNaturalPrankForCard(chosen.cardId, chosen.id);
    chosen.prankAffix = kind;
    this.remember(chosen.id, kind);
    for (const c of candidates) if (c !== chosen && !this.affixMemory.has(c.id)) this.remember(c.id, 'none');
  }

  // ---- victims ------------------------------------------------------------------------------------

  /** The richest other solvent player. */
  pickBestPrankVictim(state: GameState, actorId: string, _preferCouples = false): ClientPlayer | null {
    let best: ClientPlayer | null = null;
    for (const p of state.players) {
      if (p.id === actorId || !this.solvent(p)) continue;
      if (!best || p.money > best.money) best = p;
    }
    return best;
  }

  // ---- pranks -------------------------------------------------------------------------------------

  exposeAffairScandal(state: GameState, actor: ClientPlayer, victim?: ClientPlayer | null): boolean {
    const target = victim ?? this.pickBestPrankVictim(state, actor.id);
    if (!target || target.id === actor.id) return false;
    const t = this.texts(state);
    state.emitVisualEvent('tower_strike', { spaceId: target.position, playerId: target.id });
    let msg: string;
    if (this.isShielded(target)) {
      this.spendShield(target);
      const paid = computeConservedHeistAmount(target.money, 180);
      target.money -= paid;
      const gain = Math.max(120, paid);
      actor.money += gain;
      msg = t.affairShielded(actor.name, target.name, gain);
    } else {
      const s = computeConservedHeistAmount(target.money, Math.max(160, Math.min(900, Math.floor(target.money * 0.22))));
      this.transfer(target, actor, s);
      this.replaceCurse(target, 'affair_scandal', actor.id);
      msg = t.affairExposed(actor.name, target.name, s);
    }
    this.log(state, msg);
    this.headline(state, actor, target, msg);
    return true;
  }

  triggerIrsAudit(state: GameState, actor: ClientPlayer, victim?: ClientPlayer | null): boolean {
    const target = victim ?? this.pickBestPrankVictim(state, actor.id);
    if (!target || target.id === actor.id) return false;
    const t = this.texts(state);
    let msg: string;
    if (this.isShielded(target)) {
      this.spendShield(target);
      const paid = computeConservedHeistAmount(target.money, 150);
      target.money -= paid;
      const gain = Math.max(110, paid);
      actor.money += gain;
      msg = t.irsShielded(actor.name, target.name, gain);
    } else {
      const want = Math.max(150, Math.min(450, Math.max(120, Math.floor(target.money * 0.12))));
      const s = Math.min(target.money, want);
      this.transfer(target, actor, Math.max(0, s));
      this.replaceCurse(target, 'irs_audit', actor.id);
      msg = t.irsAudit(actor.name, target.name, Math.max(0, s));
    }
    this.log(state, msg);
    this.headline(state, actor, target, msg);
    return true;
  }

  private hasTrap(space: Space): boolean {
    return (space.modifiers ?? []).some((m) => modType(m) === 'banana_trap' || modType(m) === 'detour_trap');
  }

  private nextSpace(state: GameState, spaceId: string | undefined): Space | undefined {
    const from = spaceId ? state.getSpace(spaceId) : undefined;
    const next = from?.nextNodes?.[0];
    return next ? state.getSpace(next) : undefined;
  }

  /** Lays a banana or detour trap (4 turns); returns the space, or null when none suits. */
  plantStreetTrap(state: GameState, planter: ClientPlayer, kind: 'banana_trap' | 'detour_trap' = 'banana_trap',
    spaceId?: string | null): Space | null {
    let space: Space | undefined;
    const given = spaceId ? state.getSpace(spaceId) : undefined;
    if (given && !BLOCKED_TRAP_TYPES.has(given.type)) {
      space = given;
    } else {
      const suits = (s: Space | undefined): s is Space => !!s && !BLOCKED_TRAP_TYPES.has(s.type)
        && s.id !== planter.position && !this.hasTrap(s);
      const victim = this.pickBestPrankVictim(state, planter.id);
      const first = this.nextSpace(state, victim?.position);
      const second = this.nextSpace(state, first?.id);
      space = [first, second].find(suits) ?? state.board.find(suits);
    }
    if (!space) return null;
    space.modifiers = (space.modifiers ?? []).filter((m) => modType(m) !== 'banana_trap' && modType(m) !== 'detour_trap');
    space.modifiers.push(this.newModifier(kind, TRAP_TURNS, planter.id));
    const t = this.texts(state);
    const name = this.spaceName(state, space);
    this.log(state, kind === 'banana_trap' ? t.bananaPlanted(planter.name, name) : t.detourPlanted(planter.name, name));
    if (!planter.isBot) presentation(state).floatText(kind === 'banana_trap' ? t.peelNote(name) : t.detourNote(name), { playerId: planter.id });
    return space;
  }

  private raidValue(space: Space): number {
    return (Number(space.investmentPool) || Number(space.price) || 200) * Math.max(1, space.level ?? 0);
  }

  raidRivalLandmarkByRaccoons(state: GameState, actor: ClientPlayer): boolean {
    const t = this.texts(state);
    const targets = state.board
      .map((s) => ({ s, holder: getRivalPropertyOwnerId(s, actor.id) }))
      .filter((x): x is { s: Space; holder: string } => !!x.holder && !!state.getPlayer(x.holder))
      .sort((a, b) => this.raidValue(b.s) - this.raidValue(a.s));
    const target = targets[0];
    if (!target) {
      const victim = this.pickBestPrankVictim(state, actor.id);
      if (!victim) return false;
      const amount = computeConservedDrain(victim.money, 180);
      this.transfer(victim, actor, amount);
      this.plantStreetTrap(state, actor, 'banana_trap');
      const msg = t.raccoonTrunk(actor.name, victim.name, amount);
      this.log(state, msg);
      this.headline(state, actor, victim, msg);
      return true;
    }
    const { s: space } = target;
    const holder = state.getPlayer(target.holder)!;
    const name = this.spaceName(state, space);
    let msg: string;
    if (this.isShielded(holder)) {
      state.emitVisualEvent('tower_strike', { spaceId: space.id, playerId: holder.id });
      this.spendShield(holder);
      const loss = computeConservedDrain(holder.money, 160);
      holder.money -= loss;
      const gain = Math.max(120, loss);
      actor.money += gain;
      msg = t.raccoonShield(actor.name, name, holder.name, gain);
    } else {
      const v = Math.max(150, Number(space.investmentPool) || Number(space.price) || 240);
      const u = Math.min(Math.max(0, v - 100), Math.min(550, Math.max(70, Math.floor(v * 0.2))));
      if (Number(space.investmentPool) > 0) space.investmentPool = Math.max(100, space.investmentPool! - u);
      const drain = computeConservedDrain(holder.money, 90);
      holder.money -= drain;
      space.level = Math.max(1, (space.level ?? 1) - 1);
      const investors = stakeEntries(space).filter(([, n]) => n > 0).length;
      if (!space.isInherentGiantLandmark && space.level < 5 && investors < 3) space.isGiantLandmark = false;
      actor.money += u + drain;
      syncBoardToEngine(state);
      msg = t.raccoonRaid(actor.name, name, u + drain);
    }
    const next = this.nextSpace(state, space.id);
    this.plantStreetTrap(state, actor, 'banana_trap', next?.id ?? null);
    this.log(state, msg);
    this.headline(state, actor, holder, msg);
    return true;
  }

  /** Fires the prank of a played card. */
  executePlayedCardPrank(state: GameState, player: ClientPlayer, card: CardInstance, kind: unknown, multiplier = 1,
    force = false): boolean {
    if (player.isBankrupt) return false;
    if (player.isBot && !force && (state.currentTurnCount <= 1 || this.random(state) >= 0.52)) return false;
    const t = this.texts(state);
    const cardName = presentation(state).pickText(card.name_zh ?? card.name, card.name_en ?? card.name);
    let effective: string = isPrankKind(kind) ? kind : 'banana';
    if (effective === 'mystery_box') {
      const roll = CHAOS_ROLLS[Math.min(3, Math.floor(this.random(state) * 4))]!;
      this.log(state, t.chaosBox(player.name, cardName, t.chaosLabel(roll)));
      effective = roll;
    } else {
      const badge = getAffixBadgeMeta(effective);
      this.log(state, t.prankCard(badge.icon, player.name, cardName, presentation(state).pickText(
        badge.shortTag.zh, badge.shortTag.en, badge.shortTag.ru, badge.shortTag.es)));
    }
    let reported = effective;
    switch (effective) {
      case 'affair': this.exposeAffairScandal(state, player); break;
      case 'irs': this.triggerIrsAudit(state, player); break;
      case 'raccoon': this.raidRivalLandmarkByRaccoons(state, player); break;
      case 'detour':
        this.plantStreetTrap(state, player, 'detour_trap');
        if (multiplier >= 2) this.plantStreetTrap(state, player, 'banana_trap');
        break;
      default:
        reported = 'banana';
        this.plantStreetTrap(state, player, 'banana_trap');
        if (effective === 'double_banana' || multiplier >= 2) this.plantStreetTrap(state, player, 'banana_trap');
    }
    if (!player.isBot) this.ports.onPrankExecuted?.(state, player, reported);
    return true;
  }

  /** Audits and scandals bleed the walker along a path of more than one space. */
  handleMovePathPranks(state: GameState, playerId: string, path: readonly string[]): void {
    const walker = state.getPlayer(playerId);
    const passed = path.slice(1);
    if (!walker || passed.length <= 1) return;
    const t = this.texts(state);
    const audit = (walker.modifiers ?? []).find((m) => modType(m) === 'irs_audit');
    if (audit) {
      const passedSet = new Set(passed);
      const other = state.players.find((p) => p.id !== walker.id && this.solvent(p) && passedSet.has(p.position));
      if (other) {
        walker.modifiers = walker.modifiers.filter((m) => m !== audit);
        other.modifiers = (other.modifiers ?? []).filter((m) => modType(m) !== 'irs_audit');
        other.modifiers.push(audit);
        this.log(state, t.auditDumped(walker.name, other.name));
      } else {
        const to = this.curseRecipient(state, walker, audit);
        const amount = to ? computeConservedDrain(walker.money, Math.min(245, 35 * Math.max(1, passed.length))) : 0;
        this.transfer(walker, to ?? undefined, amount);
        if (amount > 0) this.log(state, t.auditLeak(walker.name, amount, passed.length, to?.name ?? t.rival()));
      }
    }
    const scandal = (walker.modifiers ?? []).find((m) => modType(m) === 'affair_scandal');
    if (scandal) {
      const to = this.curseRecipient(state, walker, scandal);
      if (to) this.transfer(walker, to, computeConservedDrain(walker.money, 45));
    }
  }

  private curseRecipient(state: GameState, walker: ClientPlayer, curse: Modifier): ClientPlayer | null {
    const source = curse.sourcePlayerId ? state.getPlayer(curse.sourcePlayerId) : undefined;
    if (source && source.id !== walker.id && this.solvent(source)) return source;
    return this.pickBestPrankVictim(state, walker.id);
  }

  private slipTag(state: GameState): string {
    return `${state.currentTurnCount}_${state.currentTurnIndex}`;
  }

  /** Dropped coins and street traps on the landed space; true when a trap moved the player (no resolution then). */
  checkAndTriggerTileTrapBeforeResolve(state: GameState, player: ClientPlayer, multiplier = 1): boolean {
    if (!state.engine) return false;
    const space = state.getSpace(player.position);
    if (!space) return false;
    const t = this.texts(state);
    const name = this.spaceName(state, space);
    const coins = (space.modifiers ?? []).filter((m) => modType(m) === 'dropped_coins');
    if (coins.length > 0) {
      const amount = coins.reduce((sum, m) => sum + Math.max(20, Math.round(Number(m.value) || 100)), 0);
      space.modifiers = space.modifiers.filter((m) => modType(m) !== 'dropped_coins');
      player.money += amount;
      this.log(state, t.coins(player.name, amount, name));
    }
    if (this.slipTags.get(player.id) === this.slipTag(state)) return false;
    const trap = (space.modifiers ?? []).find((m) => (modType(m) === 'banana_trap' || modType(m) === 'detour_trap')
      && m.sourcePlayerId !== player.id);
    if (!trap) return false;
    space.modifiers = space.modifiers.filter((m) => m !== trap);
    this.slipTags.set(player.id, this.slipTag(state));
    const backwards = modType(trap) === 'detour_trap';
    if (!backwards) {
      const loss = computeConservedHeistAmount(player.money, 180);
      player.money -= loss;
      const planter = trap.sourcePlayerId ? state.getPlayer(trap.sourcePlayerId) : undefined;
      const share = planter && !planter.isBankrupt ? Math.floor(loss * 0.45) : 0;
      if (planter && share > 0) planter.money += share;
      const rest = loss - share;
      if (rest > 0) space.modifiers.push(this.newModifier('dropped_coins', COIN_TURNS, trap.sourcePlayerId ?? player.id, rest));
      this.log(state, t.slipped(player.name, name, rest));
    } else {
      this.log(state, t.detoured(player.name, name));
    }
    const command: GameCommand = {
      MovePlayer: { steps: 2, multiplier: Math.max(1, multiplier), force_auto_pick: true, is_backwards: backwards, jump_only: false },
    };
    try {
      const result = dispatchWasmCommand(state, player.id, command);
      if (result) handleWasmCommandResult(state, result, player.id, command);
    } catch (error) {
      console.warn('[PrankSystem] trap move failed:', error);
    }
    return true;
  }

  /** A bot may prank after its space event (36%, unless forced). */
  maybeRunBotCasualPrank(state: GameState, bot: ClientPlayer, force = false): boolean {
    if (!bot.isBot || !this.solvent(bot)) return false;
    if (!force && this.random(state) >= 0.36) return false;
    const r = this.random(state);
    if (r < 0.36) return this.exposeAffairScandal(state, bot);
    if (r < 0.68) return this.triggerIrsAudit(state, bot);
    return this.plantStreetTrap(state, bot, this.random(state) < 0.72 ? 'banana_trap' : 'detour_trap') !== null;
  }
}
