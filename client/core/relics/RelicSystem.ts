// The relic engine: combos, headlines, spirit spires and boss traits, and the relic rows dispatched by the moment
// they react to. Every hook acts for the human player of an active run in phase `playing`.
import { toRaw } from 'vue';
import { shallowReactive } from '../state/reactivity';
import type { Space } from '../board/types';
import { syncBoardToEngine } from '../engine';
import { holdsSpace } from '../economy/stakes';
import type { RunHandle as RoguelikeRunStore } from '../run/types';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer } from '../state/types';
import { type BossContext, bossNextIntent, getBossTrait } from './bossTraits';
import { type CardFacts, flushComboMult, NO_CARD, readCardFacts } from './cardFacts';
import { getRelic } from './catalogue';
import { RELIC_ROWS } from './data';
import { getHeadline, type HeadlineRow } from './headlines';
import { relicShieldCap } from './passives';
import { presentation } from './present';
import { createRelicState, DEFAULT_BANNER_COLOUR, resetActState, resetTurnMultipliers } from './state';
import { relicTexts, type RelicTexts } from './texts';
import type { BossIntent, RelicContext, RelicHook, RelicMultContext, RelicState, RelicTrigger } from './types';

export { flushComboMult, readCardFacts, type CardFacts, type CardSuit } from './cardFacts';
export type { PendingMonument } from './types';
export { DEFAULT_BANNER_COLOUR };

export const BANNER_MS = 2400;

/** What the relic system asks of its neighbours (pranks, the surreal layer, the effects layer). */
export interface RelicPorts {
  /** The boss trait `trapper`: a banana trap ahead of the human. */
  plantTrapAhead?(state: GameState, boss: ClientPlayer): void;
  /** Card step 14: the surreal cascade along the walked path. */
  surrealShock?(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, card: CardInstance, reversed: boolean,
    path: string[]): void;
  now?(): number;
  /** Look for the start in the walked path of a card play (tables that do not report merged move paths). */
  detectPassStart?: boolean;
}

type Dispatch = { [K in RelicTrigger]: Array<{ id: string; hook: RelicHook<K> }> };

/** The rows reacting to each moment, in the order of their `at`. */
const BY_TRIGGER: Dispatch = (() => {
  const out = {
    turnMultipliers: [], relicMult: [], cardPlayed: [], crossroads: [], invested: [], cashPayout: [], tollOrTax: [],
    prank: [], passStart: [],
  } as Dispatch;
  for (const row of RELIC_ROWS) {
    for (const [trigger, hook] of Object.entries(row.on ?? {})) {
      (out[trigger as RelicTrigger] as Array<{ id: string; hook: unknown }>).push({ id: row.id, hook });
    }
  }
  for (const list of Object.values(out)) list.sort((a, b) => a.hook.at - b.hook.at);
  return out;
})();

function poolOf(space: Space): number {
  return Number(space.investmentPool) || Number(space.price) || 200;
}

function isTall(space: Space): boolean {
  return (space.level ?? 0) >= 4 || space.isGiantLandmark === true;
}

/** The spaces a player holds. Tested on the raw spaces (a reactive filter wraps every space it reads); handed
 *  out reactive, since the relics change their pools. */
function estatesOf(state: GameState, playerId: string): Space[] {
  const board = state.board;
  const out: Space[] = [];
  toRaw(board).forEach((s, i) => { if (s.type === 'property' && holdsSpace(s, playerId)) out.push(board[i]!); });
  return out;
}

function holdsSpaceId(state: GameState, spaceId: string, playerId: string): boolean {
  const s = state.getSpace(spaceId);
  return !!s && holdsSpace(s, playerId);
}

interface MomentInput {
  m?: number;
  facts?: CardFacts;
  amount?: number;
  space?: Space;
  kind?: string;
}

/** One hook moment of the human player: the context the rows' effects run in. */
class Moment implements RelicContext {
  /** The relic whose effect runs (its banners carry its name). */
  relicId = '';
  paid = false;
  m: number;
  readonly facts: CardFacts;
  readonly amount: number;
  readonly space: Space | undefined;
  readonly kind: string;
  readonly boss: ClientPlayer | undefined;
  readonly A: number;
  readonly t: RelicTexts;
  private estateCount: number | null = null;

  constructor(private readonly sys: RelicSystem, readonly state: GameState, readonly run: RoguelikeRunStore,
    readonly player: ClientPlayer, input: MomentInput) {
    this.m = input.m ?? 1;
    this.facts = input.facts ?? NO_CARD;
    this.amount = input.amount ?? 0;
    this.space = input.space;
    this.kind = input.kind ?? '';
    this.boss = run.getBossPlayer(state);
    this.A = Math.max(1, run.currentAct.actNumber);
    this.t = relicTexts(presentation(state).text);
  }

  get relic(): RelicState { return this.sys.relicState; }
  get golden(): number { return this.sys.relicState.activeTurnGoldenMult; }
  get E(): number { return (this.estateCount ??= this.estates().length); }

  estates(): Space[] { return estatesOf(this.state, this.player.id); }
  gain(amount: number): number { return this.sys.gain(this.run, this.player, amount); }
  cash(amount: number): void { this.trigger(this.t.cashNote(this.gain(amount))); }
  trigger(detail: string): void { this.sys.emitRelicTrigger(this.relicId, detail); }
  banner(text: string, colour?: string, big?: boolean): void { this.sys.emitBanner(text, colour, big); }

  drain(amount: number): number {
    const boss = this.boss;
    if (!boss) return 0;
    const n = Math.min(Math.max(0, boss.money), Math.max(0, Math.round(amount)));
    boss.money -= n;
    return n;
  }

  addShield(): boolean { return this.sys.addShield(this.run, this.player); }
  breakShield(player: ClientPlayer | undefined): void { if (player && player.shields > 0) player.shields -= 1; }

  boostEstates(pct: number, min: number, base: number): void {
    for (const s of this.estates()) this.boost(s, pct, min, base);
    this.trigger(this.t.boostNote(Math.round(pct * 100)));
  }

  boost(space: Space, pct: number, min: number, base: number): void {
    const pool = poolOf(space);
    this.setPool(space, pool + Math.max(min, Math.round(Math.max(base, pool) * pct)));
  }

  setPool(space: Space, pool: number): void {
    space.investmentPool = pool;
    this.markBoard();
  }

  multiplyPool(space: Space, factor: number): void { this.setPool(space, Math.round(poolOf(space) * factor)); }

  raiseLevel(space: Space): void {
    space.level = Math.min(5, (space.level ?? 0) + 1);
    if (space.level >= 5) space.isGiantLandmark = true;
    this.markBoard();
  }

  pickEstate(list: Space[]): Space | undefined {
    if (list.length === 0) return undefined;
    return list[Math.min(list.length - 1, Math.floor(this.run.random() * list.length))];
  }

  topEstate(): Space | undefined {
    let best: Space | undefined;
    for (const s of this.estates()) if (!best || poolOf(s) > poolOf(best)) best = s;
    return best;
  }

  pool(space: Space): number { return poolOf(space); }
  isTall(space: Space): boolean { return isTall(space); }
  markBoard(): void { this.sys.boardChanged = true; }
}

export class RelicSystem {
  /** The relic rules' state; the run refers to it (`run.relicState`) and the screens read it there. */
  readonly relicState: RelicState = shallowReactive(createRelicState());
  /** A pool or level changed during the hook (pushed to the engine at its end). */
  boardChanged = false;

  private state: GameState | null = null;

  constructor(readonly ports: RelicPorts = {}) {}

  // ---- small helpers ------------------------------------------------------------------------------

  private bind(state: GameState, run: RoguelikeRunStore): void {
    this.state = state;
    this.attach(run);
  }

  /** Points the run at this system's state record. */
  private attach(run: RoguelikeRunStore): void {
    if (toRaw(run.relicState) !== toRaw(this.relicState)) run.relicState = this.relicState;
  }

  private now(): number {
    return this.ports.now?.() ?? Date.now();
  }

  private texts(state: GameState): RelicTexts {
    return relicTexts(presentation(state).text);
  }

  private act(run: RoguelikeRunStore): number {
    return Math.max(1, run.currentAct.actNumber);
  }

  private moment(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, input: MomentInput): Moment {
    return new Moment(this, state, run, player, input);
  }

  /** Runs the effect of every held relic that reacts to the moment, in row order. */
  private dispatch(trigger: Exclude<RelicTrigger, 'relicMult'>, c: Moment): void {
    const held = toRaw(c.run.relics);
    for (const { id, hook } of BY_TRIGGER[trigger]) {
      if (!held.includes(id)) continue;
      c.relicId = id;
      hook.run(c);
    }
  }

  private headline(run: RoguelikeRunStore): HeadlineRow | undefined {
    return getHeadline(run.activeHeadline?.id);
  }

  shieldCap(run: RoguelikeRunStore): number {
    return relicShieldCap((id) => run.hasRelic(id));
  }

  /** Heat may scale relic payouts down (1 in the plain game). */
  gain(run: RoguelikeRunStore, player: ClientPlayer, amount: number): number {
    const n = Math.max(0, Math.round(amount * (run.heatRules.relicPayoutMult ?? 1)));
    player.money += n;
    return n;
  }

  addShield(run: RoguelikeRunStore, player: ClientPlayer): boolean {
    if (player.shields >= this.shieldCap(run)) return false;
    player.shields += 1;
    return true;
  }

  private pushBoardIfChanged(state: GameState): void {
    if (!this.boardChanged) return;
    this.boardChanged = false;
    syncBoardToEngine(state);
  }

  /** Whether the hooks act: an active run in phase `playing` and a human player. */
  private acts(run: RoguelikeRunStore, player: ClientPlayer | undefined): player is ClientPlayer {
    return !!player && !player.isBot && run.active && run.phase === 'playing' && !run.settlementPending;
  }

  // ---- banners ------------------------------------------------------------------------------------

  emitBanner(text: string, colour = DEFAULT_BANNER_COLOUR, big = true): void {
    const s = this.relicState;
    s.lastRelicBanner = text || null;
    s.lastRelicBannerColour = colour;
    s.lastRelicBannerUntil = this.now() + BANNER_MS;
    const state = this.state;
    if (!state) return;
    presentation(state).floatText(text, { color: colour });
    if (big) state.emitVisualEvent('coin_shower', { count: 14, sound: 'coin' });
  }

  emitRelicTrigger(relicId: string, detail: string): void {
    const relic = getRelic(relicId);
    this.relicState.lastTriggeredRelicId = relicId;
    this.relicState.relicPulseSeq += 1;
    const n = relic?.name;
    const name = !n ? relicId : this.state ? presentation(this.state).pickText(n.zh, n.en, n.ru, n.es) : n.en;
    this.emitBanner(`${relic?.icon ?? '✨'} ${name} · ${detail}`, DEFAULT_BANNER_COLOUR, false);
  }

  // ---- multipliers --------------------------------------------------------------------------------

  resetTurnMultipliers(): void {
    resetTurnMultipliers(this.relicState);
  }

  /** Per-act reset: multipliers, both combo chains and the banner (news of the act before is stale). */
  resetActModifiers(run?: RoguelikeRunStore): void {
    resetActState(this.relicState);
    if (!run) return;
    this.attach(run);
    this.relicState.bossNextIntent = this.bossNextIntent(run);
  }

  /** The relic multiplier m from the turn's multipliers and the held relics' factors. */
  relicMult(run: RoguelikeRunStore): number {
    const s = this.relicState;
    let m = s.activeTurnGoldenMult * s.activeTurnPrismMult * s.activeTurnGoldenRatioMult
      * s.activeTurnReversedMult * s.activeTurnComboMult * (run.metaBonuses.relicPowerGlobalMult || 1);
    const c: RelicMultContext = { run, relic: s };
    for (const { id, hook } of BY_TRIGGER.relicMult) if (run.hasRelic(id)) m *= hook.run(c);
    return m;
  }

  private setTurnMultipliers(c: Moment, reversed: boolean): void {
    const s = this.relicState;
    s.activeTurnGoldenMult = c.facts.golden ? 2 : 1;
    s.activeTurnPrismMult = 1;
    s.activeTurnGoldenRatioMult = 1;
    s.activeTurnEstateMult = 1;
    s.activeTurnBanditMult = 1;
    this.dispatch('turnMultipliers', c);
    s.activeTurnReversedMult = reversed ? c.run.metaBonuses.reversedPolarityMult : 1;
    s.activeTurnComboMult = flushComboMult(s.suitChainCount);
  }

  // ---- card played --------------------------------------------------------------------------------

  /** Steps 2–14 of a human card play (the run store did the turn accounting), then the boss trait. */
  onCardPlayed(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, card: CardInstance, reversed: boolean,
    path: string[]): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const s = this.relicState;
    const facts = readCardFacts(card);
    const headline = this.headline(run);

    // Flush.
    if (facts.major) {
      s.suitChainCount = s.suitChainCount > 0 ? s.suitChainCount + 1 : 1;
    } else if (facts.suit === s.lastPlayedSuit) {
      s.suitChainCount += 1;
    } else {
      s.lastPlayedSuit = facts.suit;
      s.suitChainCount = 1;
    }
    // Straight.
    let straight = false;
    if (facts.steps > 0) {
      s.straightChainCount = s.lastPlayedStep > 0 && s.lastPlayedStep < facts.steps ? s.straightChainCount + 1 : 1;
      s.lastPlayedStep = facts.steps;
      if (s.straightChainCount >= 3) {
        straight = true;
        s.straightChainCount = 0;
        s.lastPlayedStep = 0;
        run.turnsRemaining += 1;
      }
    }

    const c = this.moment(state, run, player, { facts });
    this.setTurnMultipliers(c, reversed);
    c.m = this.relicMult(run);
    const { t, A, m } = c;

    const combo = s.activeTurnComboMult;
    if (combo > 1) {
      const chain = s.suitChainCount;
      const cash = c.gain(180 * A * (chain - 1) * m * (run.metaBonuses.flushComboBonusMult || 1));
      this.emitBanner(t.flush(facts.suit, chain, combo, cash), DEFAULT_BANNER_COLOUR, chain >= 3);
    }
    if (straight) {
      for (const e of c.estates()) c.setPool(e, Math.round(Math.max(120, poolOf(e)) * 1.15));
      this.emitBanner(t.straight());
    }

    if (reversed) this.reversedPlay(c, headline?.reversedFactor);
    if (facts.golden) this.emitBanner(t.golden(c.gain(headline?.goldenSealCash ?? 250)));
    headline?.on?.cardPlayed?.(c);

    this.dispatch('cardPlayed', c);

    if (this.ports.detectPassStart && path.slice(1).some((id) => state.getSpace(id)?.type === 'start')) {
      run.onPassStart(state, player);
    }

    this.pushBoardIfChanged(state);
    this.spiritSpires(c);
    if (path.length > 0) this.ports.surrealShock?.(state, run, player, card, reversed, path);
    this.tickBossTrait(state, run, player);
    s.bossNextIntent = this.bossNextIntent(run);
  }

  /** A reversed play takes from the boss; a headline's factor takes more and grants a shield instead of costing one. */
  private reversedPlay(c: Moment, headlineFactor: number | undefined): void {
    const { t, A, m, boss, player, run } = c;
    const awards = headlineFactor !== undefined;
    const factor = headlineFactor ?? 1;
    if (boss && boss.money > 0) {
      const take = Math.min(boss.money, Math.max(200 * A, Math.round(boss.money * 0.08 * factor)));
      boss.money -= take;
      const cash = c.gain(take * m * factor);
      if (awards) {
        this.addShield(run, player);
      } else if (player.shields > 0) {
        player.shields -= 1;
      } else {
        const first = estatesOf(c.state, boss.id)[0];
        if (first) c.boost(first, 0.08, 0, 150);
      }
      this.emitBanner(awards ? t.reversedAwards(cash) : t.reversedYoink(cash));
    } else {
      const cash = c.gain(250 * A * m * factor);
      if (awards) this.addShield(run, player);
      this.emitBanner(awards ? t.reversedAwards(cash) : t.reversedBroke(cash));
    }
  }

  private spiritSpires(c: Moment): void {
    const { state, run, player, A, m } = c;
    const s = Object.entries(run.evolvedMonumentsBySpaceId)
      .filter(([id, kind]) => kind === 'spirit_spire' && holdsSpaceId(state, id, player.id)).length;
    if (s === 0) return;
    const power = run.metaBonuses.monumentPowerMult || 1;
    const cash = c.gain(220 * A * s * power * m);
    c.drain(Math.round(160 * A * s * power));
    const shield = run.cardsPlayedThisAct % 2 === 0 && this.addShield(run, player);
    this.emitBanner(c.t.spire(s, cash, shield));
  }

  // ---- other hooks --------------------------------------------------------------------------------

  onCrossroadsChosen(state: GameState, run: RoguelikeRunStore, player: ClientPlayer): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    this.dispatch('crossroads', this.moment(state, run, player, { m: this.relicMult(run) }));
    this.pushBoardIfChanged(state);
    run.updatePeakAndCheckVictory(state);
  }

  onPropertyInvested(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, spaceId: string, amount: number): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const space = state.getSpace(spaceId);
    const before = run.turfChainSizeBySpaceId[spaceId] ?? 0;
    const c = this.moment(state, run, player, { m: this.relicMult(run), amount, space });
    const { t, A, m } = c;
    this.headline(run)?.on?.invested?.(c);
    this.dispatch('invested', c);
    this.pushBoardIfChanged(state);
    run.refreshTurfChains(state);

    const size = run.turfChainSizeBySpaceId[spaceId] ?? 0;
    if (size >= 2 && size > before) {
      const mult = run.getTurfChainMultiplier(size);
      const gain = c.gain((size >= 3 ? 450 : 220) * A * m);
      this.emitBanner(size >= 3 ? t.monopoly(size, mult, gain) : t.chain(mult, gain));
    }
    const s = this.relicState;
    if (space && run.metaBonuses.monumentEvolutionUnlocked && !run.evolvedMonumentsBySpaceId[spaceId]
      && !s.pendingMonumentEvolution && (isTall(space) || size >= 3)) {
      const name = presentation(state).localizeSpaceName(space.name);
      s.pendingMonumentEvolution = { spaceId, spaceName: name, triggerReason: size >= 3 ? 'monopoly' : 'lv4' };
    }
    run.updatePeakAndCheckVictory(state);
  }

  resolveMonumentEvolution(state: GameState, run: RoguelikeRunStore, kind: 'wealth_monolith' | 'spirit_spire'): boolean {
    const perform = () => this.resolveMonumentNow(state, run, kind);
    return typeof run.journalInput === 'function' ? run.journalInput(state, { k: 'monument', kind }, perform) : perform();
  }

  private resolveMonumentNow(state: GameState, run: RoguelikeRunStore, kind: 'wealth_monolith' | 'spirit_spire'): boolean {
    const pending = this.relicState.pendingMonumentEvolution;
    this.relicState.pendingMonumentEvolution = null;
    const human = run.getLocalPlayer(state);
    const space = pending ? state.getSpace(pending.spaceId) : undefined;
    if (!pending || !space || !human) return false;
    this.bind(state, run);
    const t = this.texts(state);
    const power = run.metaBonuses.monumentPowerMult || 1;
    run.evolvedMonumentsBySpaceId = { ...run.evolvedMonumentsBySpaceId, [space.id]: kind };
    space.isGiantLandmark = true;
    this.boardChanged = true;
    if (kind === 'wealth_monolith') {
      space.investmentPool = Math.round(Math.max(250, poolOf(space)) * (1.75 + (power - 1) * 0.9));
      this.emitBanner(t.monolith(pending.spaceName, space.investmentPool));
    } else {
      const cash = this.gain(run, human, 280 * this.act(run) * power * this.relicMult(run));
      this.addShield(run, human);
      this.emitBanner(t.spireAwakened(pending.spaceName, cash));
    }
    run.meta.unlockAchievement?.('monument_manifested');
    this.pushBoardIfChanged(state);
    run.updatePeakAndCheckVictory(state);
    return true;
  }

  onCashPayout(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, amount: number): void {
    if (!this.acts(run, player) || !(amount > 0)) return;
    this.bind(state, run);
    const c = this.moment(state, run, player, { m: this.relicMult(run), amount });
    const before = player.money;
    const payoutMult = run.metaBonuses.globalCashPayoutMult || 1;
    if (payoutMult > 1) c.gain(Math.max(15, Math.round(amount * (payoutMult - 1))));
    this.dispatch('cashPayout', c);
    this.pushBoardIfChanged(state);
    if (c.paid || player.money !== before) run.updatePeakAndCheckVictory(state);
  }

  onTollOrTaxPaid(state: GameState, run: RoguelikeRunStore, player: ClientPlayer): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    this.dispatch('tollOrTax', this.moment(state, run, player, { m: this.relicMult(run) }));
  }

  onPrankExecuted(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, kind: string): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const c = this.moment(state, run, player, { m: this.relicMult(run), kind });
    // The run counts the prank before the rules hear of it.
    if (run.pranksTriggeredTotal === 8) run.meta.unlockAchievement?.('prank_king');
    this.dispatch('prank', c);
    this.headline(run)?.on?.prank?.(c);
    const prankMult = run.metaBonuses.prankPowerMult || 1;
    if (prankMult > 1) {
      const bonus = c.gain(220 * c.A * c.m * (prankMult - 1));
      c.drain(Math.floor(bonus / 2));
    }
    this.pushBoardIfChanged(state);
    run.updatePeakAndCheckVictory(state);
  }

  onRivalLandedOnProperty(state: GameState, run: RoguelikeRunStore, bot: ClientPlayer, spaceId: string): void {
    if (!bot.isBot || !run.active || run.phase !== 'playing' || run.settlementPending) return;
    this.bind(state, run);
    run.refreshTurfChains(state);
    const human = run.getLocalPlayer(state);
    const space = state.getSpace(spaceId);
    const size = run.turfChainSizeBySpaceId[spaceId] ?? 0;
    if (!human || human.isBot || !space || size < 2 || bot.money <= 0 || !holdsSpace(space, human.id)) return;
    const mult = run.getTurfChainMultiplier(size);
    const toll = Math.min(bot.money, Math.max(80, Math.round(Math.max(150, poolOf(space)) * 0.22 * (mult - 1))));
    bot.money -= toll;
    human.money += toll;
    this.emitBanner(this.texts(state).rivalChainToll(bot.name, toll));
    run.updatePeakAndCheckVictory(state);
  }

  /** The human passed the start during a move. */
  onPassStart(state: GameState, run: RoguelikeRunStore, player: ClientPlayer): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const c = this.moment(state, run, player, { m: this.relicMult(run) });
    this.dispatch('passStart', c);
    this.headline(run)?.on?.passStart?.(c);
    const payoutMult = run.metaBonuses.globalCashPayoutMult || 1;
    if (payoutMult > 1) c.gain(Math.max(25, Math.round(300 * c.A * (payoutMult - 1))));
    this.pushBoardIfChanged(state);
    run.updatePeakAndCheckVictory(state);
  }

  // ---- boss trait ---------------------------------------------------------------------------------

  bossNextIntent(run: RoguelikeRunStore): BossIntent {
    return bossNextIntent(run.currentAct.boss.trait, run.cardsPlayedThisAct);
  }

  /** After each human card: the boss acts on every period-th card of the act (never while broke). */
  tickBossTrait(state: GameState, run: RoguelikeRunStore, human: ClientPlayer): void {
    const boss = run.getBossPlayer(state);
    if (!boss || boss.money <= 0 || !this.acts(run, human)) return;
    const trait = getBossTrait(run.currentAct.boss.trait);
    const cards = run.cardsPlayedThisAct;
    if (cards <= 0 || cards % trait.period !== 0) return;
    this.bind(state, run);
    const c: BossContext = {
      human, boss, A: this.act(run), t: this.texts(state),
      banner: (text, colour) => this.emitBanner(text, colour),
      scaleEstates: (factor, base) => {
        const list = estatesOf(state, boss.id);
        for (const s of list) s.investmentPool = Math.round(Math.max(base, poolOf(s)) * factor);
        if (list.length > 0) this.boardChanged = true;
        return list.length;
      },
      plantTrap: () => this.ports.plantTrapAhead?.(state, boss),
      tollOrTaxPaid: () => run.onTollOrTaxPaid(state, human),
    };
    trait.act(c);
    this.pushBoardIfChanged(state);
  }
}
