// Relics, flush and straight combos, headlines, spirit spires and boss traits: the scoring that sits on
// top of the economy. Every hook acts for the human player of an active run in phase `playing`.
import { toRaw } from 'vue';
import type { Space } from '../board/types';
import { syncBoardToEngine } from '../engine';
import { holdsSpace } from '../economy/stakes';
import type { RunHandle as RoguelikeRunStore } from '../run/types';
import type { GameState } from '../state/GameState';
import type { CardInstance, ClientPlayer } from '../state/types';
import { bossNextIntent, type BossIntent, traitPeriod } from './bossTraits';
import { getRelic } from './catalogue';
import { presentation } from './present';
import { type Pick, relicTexts } from './texts';

export const BANNER_MS = 2400;
export const DEFAULT_BANNER_COLOUR = '#fbbf24';

export type CardSuit = 'wands' | 'cups' | 'swords' | 'pentacles' | 'major';

export interface CardFacts {
  golden: boolean;
  major: boolean;
  suit: CardSuit;
  steps: number;
  /** Carries a prank seal. */
  pranked: boolean;
}

export interface PendingMonument {
  spaceId: string;
  spaceName: string;
  triggerReason: 'monopoly' | 'lv4';
}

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

const SUIT_RE = /^(wands|cups|swords|pentacles)_/;

function firstPositiveStep(effects: readonly { type?: string; value?: unknown }[] | undefined): number {
  for (const e of effects ?? []) {
    if ((e.type === 'Walk' || e.type === 'Jump') && Number(e.value) > 0) return Number(e.value);
  }
  return 0;
}

/** Golden, major, suit and steps of a card as the combos read them. */
export function readCardFacts(card: CardInstance): CardFacts {
  const suitMatch = SUIT_RE.exec(card.cardId);
  const suit = (suitMatch ? suitMatch[1] : 'major') as CardSuit;
  let steps = firstPositiveStep(card.casualMode?.effects as never) || firstPositiveStep(card.rankedMode?.effects as never);
  if (!steps) {
    const digits = /(\d+)$/.exec(card.cardId);
    steps = digits ? Number(digits[1]) : Number(card.maxSteps) > 0 ? Number(card.maxSteps) : 0;
  }
  return { golden: card.goldenSeal === true, major: !suitMatch, suit, steps, pranked: !!card.prankAffix && card.prankAffix !== 'none' };
}

export function flushComboMult(chain: number): number {
  return chain >= 4 ? 2.2 : chain === 3 ? 1.6 : chain === 2 ? 1.25 : 1;
}

function poolOf(space: Space): number {
  return Number(space.investmentPool) || Number(space.price) || 200;
}

function isTall(space: Space): boolean {
  return (space.level ?? 0) >= 4 || space.isGiantLandmark === true;
}

export class RelicSystem {
  activeTurnGoldenMult = 1;
  activeTurnPrismMult = 1;
  activeTurnGoldenRatioMult = 1;
  activeTurnEstateMult = 1;
  activeTurnBanditMult = 1;
  activeTurnReversedMult = 1;
  activeTurnComboMult = 1;
  lastPlayedSuit: CardSuit | null = null;
  suitChainCount = 0;
  lastPlayedStep = 0;
  straightChainCount = 0;
  lastRelicBanner = '';
  lastRelicBannerColour = DEFAULT_BANNER_COLOUR;
  lastRelicBannerUntil = 0;
  lastTriggeredRelicId: string | null = null;
  relicPulseSeq = 0;
  pendingMonumentEvolution: PendingMonument | null = null;

  private boardChanged = false;
  private state: GameState | null = null;
  private run: RoguelikeRunStore | null = null;

  constructor(readonly ports: RelicPorts = {}) {}

  // ---- small helpers ------------------------------------------------------------------------------

  private bind(state: GameState, run: RoguelikeRunStore): void {
    this.state = state;
    this.run = run;
  }

  /** Copies what the screens read (multipliers, combos, banner, pulse, boss intent) onto the run. */
  publish(): void {
    const run = this.run;
    if (!run) return;
    run.activeTurnGoldenMult = this.activeTurnGoldenMult;
    run.activeTurnPrismMult = this.activeTurnPrismMult;
    run.activeTurnGoldenRatioMult = this.activeTurnGoldenRatioMult;
    run.activeTurnEstateMult = this.activeTurnEstateMult;
    run.activeTurnBanditMult = this.activeTurnBanditMult;
    run.activeTurnReversedMult = this.activeTurnReversedMult;
    run.activeTurnComboMult = this.activeTurnComboMult;
    run.lastPlayedSuit = this.lastPlayedSuit;
    run.suitChainCount = this.suitChainCount;
    run.lastPlayedStep = this.lastPlayedStep;
    run.straightChainCount = this.straightChainCount;
    run.lastRelicBanner = this.lastRelicBanner || null;
    run.lastTriggeredRelicId = this.lastTriggeredRelicId;
    run.relicPulseSeq = this.relicPulseSeq;
    run.bossNextIntent = this.bossNextIntent(run);
  }

  private now(): number {
    return this.ports.now?.() ?? Date.now();
  }

  private pick(state: GameState): Pick {
    return presentation(state).pickText;
  }

  private texts(state: GameState) {
    return relicTexts(presentation(state).text);
  }

  private act(run: RoguelikeRunStore): number {
    return Math.max(1, run.currentAct.actNumber);
  }

  shieldCap(run: RoguelikeRunStore): number {
    return run.hasRelic('tax_haven_lawyer') ? 7 : 5;
  }

  estates(state: GameState, playerId: string): Space[] {
    // Tested on the raw spaces (a reactive filter wraps every space it reads); the estates are handed out
    // reactive, since the relics change their pools.
    const board = state.board;
    const out: Space[] = [];
    toRaw(board).forEach((s, i) => { if (s.type === 'property' && holdsSpace(s, playerId)) out.push(board[i]!); });
    return out;
  }

  private gain(player: ClientPlayer, amount: number): number {
    // Heat may scale relic payouts down (1 in the plain game).
    const n = Math.max(0, Math.round(amount * (this.run?.heatRules.relicPayoutMult ?? 1)));
    player.money += n;
    return n;
  }

  /** The boss loses up to `amount`; returns what it lost. */
  private drain(boss: ClientPlayer | undefined, amount: number): number {
    if (!boss) return 0;
    const n = Math.min(Math.max(0, boss.money), Math.max(0, Math.round(amount)));
    boss.money -= n;
    return n;
  }

  private addShield(run: RoguelikeRunStore, player: ClientPlayer): boolean {
    if (player.shields >= this.shieldCap(run)) return false;
    player.shields += 1;
    return true;
  }

  private breakShield(player: ClientPlayer | undefined): void {
    if (player && player.shields > 0) player.shields -= 1;
  }

  /** Pool + max(min, round(max(base, pool) × pct)). */
  private boost(space: Space, pct: number, min: number, base: number): void {
    const pool = poolOf(space);
    space.investmentPool = pool + Math.max(min, Math.round(Math.max(base, pool) * pct));
    this.boardChanged = true;
  }

  private boostAll(list: Space[], pct: number, min: number, base: number): void {
    for (const s of list) this.boost(s, pct, min, base);
  }

  private multiplyPool(space: Space, factor: number): void {
    space.investmentPool = Math.round(poolOf(space) * factor);
    this.boardChanged = true;
  }

  private raiseLevel(space: Space): void {
    space.level = Math.min(5, (space.level ?? 0) + 1);
    if (space.level >= 5) space.isGiantLandmark = true;
    this.boardChanged = true;
  }

  private pickRandom<T>(run: RoguelikeRunStore, list: T[]): T | undefined {
    if (list.length === 0) return undefined;
    return list[Math.min(list.length - 1, Math.floor(run.random() * list.length))];
  }

  private topEstate(list: Space[]): Space | undefined {
    let best: Space | undefined;
    for (const s of list) if (!best || poolOf(s) > poolOf(best)) best = s;
    return best;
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
    this.lastRelicBanner = text;
    this.lastRelicBannerColour = colour;
    this.lastRelicBannerUntil = this.now() + BANNER_MS;
    this.publish();
    const state = this.state;
    if (!state) return;
    presentation(state).floatText(text, { color: colour });
    if (big) state.emitVisualEvent('coin_shower', { count: 14, sound: 'coin' });
  }

  emitRelicTrigger(relicId: string, detail: string): void {
    const relic = getRelic(relicId);
    this.lastTriggeredRelicId = relicId;
    this.relicPulseSeq += 1;
    this.publish();
    const name = relic ? (this.state ? this.pick(this.state)(relic.nameZh, relic.nameEn) : relic.nameEn) : relicId;
    this.emitBanner(`${relic?.icon ?? '✨'} ${name} · ${detail}`, DEFAULT_BANNER_COLOUR, false);
  }

  private cashTrigger(_run: RoguelikeRunStore, player: ClientPlayer, relicId: string, amount: number): void {
    const n = this.gain(player, amount);
    if (this.state) this.emitRelicTrigger(relicId, this.texts(this.state).cashNote(n));
  }

  // ---- multipliers --------------------------------------------------------------------------------

  resetTurnMultipliers(): void {
    this.activeTurnGoldenMult = 1;
    this.activeTurnPrismMult = 1;
    this.activeTurnGoldenRatioMult = 1;
    this.activeTurnEstateMult = 1;
    this.activeTurnBanditMult = 1;
    this.activeTurnReversedMult = 1;
    this.activeTurnComboMult = 1;
  }

  /** Per-act reset: multipliers, both combo chains and the banner (news of the act before is stale). */
  resetActModifiers(run?: RoguelikeRunStore): void {
    if (run) this.run = run;
    this.resetTurnMultipliers();
    this.lastRelicBanner = '';
    this.lastPlayedSuit = null;
    this.suitChainCount = 0;
    this.lastPlayedStep = 0;
    this.straightChainCount = 0;
    this.pendingMonumentEvolution = null;
    this.publish();
  }

  /** The relic multiplier m from the turn's multipliers and the static relics. */
  relicMult(run: RoguelikeRunStore): number {
    let m = this.activeTurnGoldenMult * this.activeTurnPrismMult * this.activeTurnGoldenRatioMult
      * this.activeTurnReversedMult * this.activeTurnComboMult * (run.metaBonuses.relicPowerGlobalMult || 1);
    if (run.hasRelic('wall_st_bull_statue')) m *= 1.5;
    if (run.hasRelic('diamond_district_deed')) m *= this.activeTurnEstateMult;
    if (run.hasRelic('hostile_takeover_bid')) m *= this.activeTurnBanditMult;
    if (run.hasRelic('black_swan_put') && run.turnsRemaining <= 4) m *= 2;
    if (run.hasRelic('quantum_dice_box')) m *= 1 + Math.min(0.8, 0.08 * run.totalShopRerolls);
    if (run.hasRelic('fool_wild_joker')) {
      const sealed = run.runDeck.filter((c) => c.goldenSeal === true || !!c.prankAffix).length;
      m *= 1 + 0.12 * sealed;
    }
    const act = run.currentAct.actNumber;
    if (run.hasRelic('infinity_ticker_tape') && act >= 9) m *= 1.25 ** (act - 8);
    return m;
  }

  private setTurnMultipliers(state: GameState, run: RoguelikeRunStore, human: ClientPlayer, facts: CardFacts,
    reversed: boolean): void {
    const boss = run.getBossPlayer(state);
    this.activeTurnGoldenMult = facts.golden ? 2 : 1;
    this.activeTurnPrismMult = facts.major && run.hasRelic('tarot_prism') ? 1.6 : 1;
    this.activeTurnGoldenRatioMult = run.hasRelic('golden_ratio_spiral') && run.totalCardsPlayed % 5 === 0 ? 2.5 : 1;
    this.activeTurnEstateMult = run.hasRelic('diamond_district_deed')
      && this.estates(state, human.id).filter(isTall).length >= 2 ? 1.4 : 1;
    this.activeTurnBanditMult = run.hasRelic('hostile_takeover_bid') && human.money > (boss?.money ?? 0) ? 1.35 : 1;
    this.activeTurnReversedMult = reversed ? run.metaBonuses.reversedPolarityMult : 1;
    this.activeTurnComboMult = flushComboMult(this.suitChainCount);
  }

  // ---- card played --------------------------------------------------------------------------------

  /** Steps 2–14 of a human card play (the run store did the turn accounting), then the boss trait. */
  onCardPlayed(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, card: CardInstance, reversed: boolean,
    path: string[]): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const t = this.texts(state);
    const A = this.act(run);
    const facts = readCardFacts(card);
    const headline = run.activeHeadline?.id ?? null;

    // Flush.
    if (facts.major) {
      this.suitChainCount = this.suitChainCount > 0 ? this.suitChainCount + 1 : 1;
    } else if (facts.suit === this.lastPlayedSuit) {
      this.suitChainCount += 1;
    } else {
      this.lastPlayedSuit = facts.suit;
      this.suitChainCount = 1;
    }
    // Straight.
    let straight = false;
    if (facts.steps > 0) {
      this.straightChainCount = this.lastPlayedStep > 0 && this.lastPlayedStep < facts.steps ? this.straightChainCount + 1 : 1;
      this.lastPlayedStep = facts.steps;
      if (this.straightChainCount >= 3) {
        straight = true;
        this.straightChainCount = 0;
        this.lastPlayedStep = 0;
        run.turnsRemaining += 1;
      }
    }

    this.setTurnMultipliers(state, run, player, facts, reversed);
    const m = this.relicMult(run);
    const boss = run.getBossPlayer(state);
    const mine = () => this.estates(state, player.id);

    const combo = this.activeTurnComboMult;
    if (combo > 1) {
      const chain = this.suitChainCount;
      const cash = this.gain(player, 180 * A * (chain - 1) * m * (run.metaBonuses.flushComboBonusMult || 1));
      this.emitBanner(t.flush(facts.suit, chain, combo, cash), DEFAULT_BANNER_COLOUR, chain >= 3);
    }
    if (straight) {
      for (const s of mine()) {
        s.investmentPool = Math.round(Math.max(120, poolOf(s)) * 1.15);
        this.boardChanged = true;
      }
      this.emitBanner(t.straight());
    }

    if (reversed) this.reversedPlay(state, run, player, boss, A, m, headline);

    if (facts.golden) {
      const cash = this.gain(player, headline === 'golden_confetti_night' ? 375 : 250);
      this.emitBanner(t.golden(cash));
    }

    if (headline === 'midnight_tarot_craze' && facts.major) {
      this.emitBanner(t.tarotCraze(this.gain(player, 320 * A * m * 1.5)));
    }
    if (headline === 'raccoon_demolition_fest' && run.cardsPlayedThisAct > 0 && run.cardsPlayedThisAct % 3 === 0) {
      this.drain(boss, 350 * A);
      this.emitBanner(t.raccoonFest(this.gain(player, 350 * A * m)));
    }

    this.cardRelics(state, run, player, boss, facts, A, m, mine);

    if (this.ports.detectPassStart && path.slice(1).some((id) => state.getSpace(id)?.type === 'start')) {
      run.onPassStart(state, player);
    }

    this.pushBoardIfChanged(state);
    this.spiritSpires(state, run, player, boss, A, m);
    if (path.length > 0) this.ports.surrealShock?.(state, run, player, card, reversed, path);
    this.tickBossTrait(state, run, player);
    this.publish();
  }

  private reversedPlay(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, boss: ClientPlayer | undefined,
    A: number, m: number, headline: string | null): void {
    const t = this.texts(state);
    const awards = headline === 'paparazzi_awards';
    const factor = awards ? 1.6 : 1;
    if (boss && boss.money > 0) {
      const take = Math.min(boss.money, Math.max(200 * A, Math.round(boss.money * 0.08 * factor)));
      boss.money -= take;
      const cash = this.gain(player, take * m * factor);
      if (awards) {
        this.addShield(run, player);
      } else if (player.shields > 0) {
        player.shields -= 1;
      } else {
        const first = this.estates(state, boss.id)[0];
        if (first) this.boost(first, 0.08, 0, 150);
      }
      this.emitBanner(awards ? t.reversedAwards(cash) : t.reversedYoink(cash));
    } else {
      const cash = this.gain(player, 250 * A * m * factor);
      if (awards) this.addShield(run, player);
      this.emitBanner(awards ? t.reversedAwards(cash) : t.reversedBroke(cash));
    }
  }

  private cardRelics(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, boss: ClientPlayer | undefined,
    facts: CardFacts, A: number, m: number, mine: () => Space[]): void {
    const t = this.texts(state);
    const has = (id: string) => run.hasRelic(id);
    const cash = (id: string, amount: number) => this.cashTrigger(run, player, id, amount);
    const boostAll = (id: string, pct: number, min: number, base: number) => {
      this.boostAll(mine(), pct, min, base);
      this.emitRelicTrigger(id, t.boostNote(Math.round(pct * 100)));
    };
    const golden = this.activeTurnGoldenMult;
    const total = run.totalCardsPlayed;
    const E = mine().length;

    if (has('tarot_prism') && facts.major) this.emitRelicTrigger('tarot_prism', t.multNote(1.6));
    if (has('golden_ratio_spiral') && this.activeTurnGoldenRatioMult > 1) this.emitRelicTrigger('golden_ratio_spiral', t.multNote(2.5));
    if (has('golden_hand_midas') && (facts.golden || facts.pranked)) cash('golden_hand_midas', 500 * m);
    if (has('minimalist_deck') && (run.runDeck.length <= 72 || run.cardsDestroyedThisRun > 0)) cash('minimalist_deck', 280 * m);
    if (has('card_shredder_pro')) {
      const k = Math.min(16, Math.max(0, 78 - run.runDeck.length) + run.cardsDestroyedThisRun);
      if (k > 0) cash('card_shredder_pro', 160 * A * k * m);
    }
    if (has('major_arcana_amp') && facts.major) {
      cash('major_arcana_amp', 420 * m);
      const s = this.pickRandom(run, mine());
      if (s) { this.raiseLevel(s); this.multiplyPool(s, 1.25); }
    }
    if (has('compound_chip') && E > 0) {
      for (const s of mine()) {
        s.investmentPool = poolOf(s) + Math.max(30, Math.round(Math.max(100, poolOf(s)) * 0.15 * golden));
      }
      this.boardChanged = true;
      this.emitRelicTrigger('compound_chip', t.boostNote(Math.round(15 * golden)));
    }
    if (has('reit_etf_fund') && E > 0) cash('reit_etf_fund', E * 120 * A * m);
    if (has('penthouse_monopoly')) {
      const n = mine().filter(isTall).length;
      if (n > 0) cash('penthouse_monopoly', n * 450 * A * m);
    }
    if (has('offshore_cayman') && player.money > 0) {
      cash('offshore_cayman', Math.min(40000, Math.max(80, Math.round(player.money * 0.08 * golden))));
    }
    if (has('bankrupt_vulture')) {
      const k = Math.floor((player.money - (boss?.money ?? 0)) / 1000);
      if (k > 0) cash('bankrupt_vulture', Math.min(6000, k * 150) * m);
    }
    if (has('paparazzi_drone') && total % 3 === 0) {
      cash('paparazzi_drone', 500 * A * m);
      this.drain(boss, 350 * A);
    }
    if (has('tax_haven_lawyer') && player.shields > 0) cash('tax_haven_lawyer', player.shields * 150 * A * m);
    if (has('lucky_seven_die') && facts.steps % 2 === 1) cash('lucky_seven_die', 320 * A * m);
    if (has('even_hedge_fund') && facts.steps > 0 && facts.steps % 2 === 0 && E > 0) boostAll('even_hedge_fund', 0.1, 25, 100);
    if (has('mirror_arcana') && facts.golden && E > 0) {
      const top = this.topEstate(mine())!;
      top.investmentPool = poolOf(top) + Math.round(Math.max(150, poolOf(top)) * 0.5);
      this.boardChanged = true;
      this.emitRelicTrigger('mirror_arcana', t.boostNote(50));
    }
    if (has('sovereign_wealth_fund') && E > 0) {
      const equity = mine().reduce((sum, s) => sum + Math.max(100, poolOf(s)), 0);
      cash('sovereign_wealth_fund', equity * 0.12 * golden);
    }
    if (has('manhattan_skybridge') && E >= 3) boostAll('manhattan_skybridge', 0.2, 40, 100);
    if (has('gold_bullion_reserve') && player.money >= 5000) {
      const k = Math.min(10, Math.floor(player.money / 5000));
      cash('gold_bullion_reserve', k * 300 * A * m);
    }
    if (has('private_jet_charter') && facts.steps >= 4) cash('private_jet_charter', 520 * A * m);
    if (has('green_bond_yield') && facts.suit === 'pentacles') {
      cash('green_bond_yield', 280 * A * m);
      const s = this.pickRandom(run, mine());
      if (s) this.multiplyPool(s, 1.12);
    }
    if (has('tokyo_bullet_rail') && facts.steps >= 5 && E > 0) boostAll('tokyo_bullet_rail', 0.15, 30, 100);
    if (has('red_carpet_ambush') && facts.suit === 'cups' && boss) {
      const gain = Math.round(300 * A * m);
      this.drain(boss, gain);
      cash('red_carpet_ambush', gain);
    }
    if (has('tabloid_printing_press') && run.pranksTriggeredTotal > 0) {
      cash('tabloid_printing_press', run.pranksTriggeredTotal * 90 * A * m);
    }
    if (has('raccoon_syndicate') && facts.suit === 'swords') cash('raccoon_syndicate', 380 * A * m);
    if (has('paparazzi_helicopter') && total % 2 === 0 && boss) {
      this.breakShield(boss);
      const taken = this.drain(boss, Math.max(250 * A, Math.round(boss.money * 0.1)));
      cash('paparazzi_helicopter', taken);
    }
    if (has('cyber_flash_crash') && boss && boss.shields === 0) cash('cyber_flash_crash', 480 * A * m);
    if (has('arcana_catalyst') && facts.major && E > 0) boostAll('arcana_catalyst', 0.2, 40, 100);
    if (has('suit_wands_furnace') && facts.suit === 'wands') cash('suit_wands_furnace', 260 * A * m);
    if (has('suit_cups_chalice') && facts.suit === 'cups' && player.money > 0) {
      cash('suit_cups_chalice', Math.min(50000, Math.max(80, Math.round(player.money * 0.06 * golden))));
    }
    if (has('suit_swords_arbitrage') && facts.suit === 'swords') {
      cash('suit_swords_arbitrage', 300 * A * m);
      this.drain(boss, 250 * A);
    }
    if (has('suit_pentacles_mint') && facts.suit === 'pentacles' && E > 0) boostAll('suit_pentacles_mint', 0.1, 25, 100);
    if (has('midas_compound_seal') && facts.golden && player.money > 0) {
      cash('midas_compound_seal', Math.min(150000, Math.max(250, Math.round(player.money * 0.15))));
    }
    if (has('deck_alchemist')) {
      const n = run.runDeck.filter((c) => !SUIT_RE.test(c.cardId)).length;
      if (n > 0) cash('deck_alchemist', n * 140 * A * m);
    }
  }

  private spiritSpires(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, boss: ClientPlayer | undefined,
    A: number, m: number): void {
    const s = Object.entries(run.evolvedMonumentsBySpaceId)
      .filter(([id, kind]) => kind === 'spirit_spire' && holdsSpaceId(state, id, player.id)).length;
    if (s === 0) return;
    const power = run.metaBonuses.monumentPowerMult || 1;
    const cash = this.gain(player, 220 * A * s * power * m);
    this.drain(boss, Math.round(160 * A * s * power));
    const shield = run.cardsPlayedThisAct % 2 === 0 && this.addShield(run, player);
    this.emitBanner(this.texts(state).spire(s, cash, shield));
  }

  // ---- other hooks --------------------------------------------------------------------------------

  onCrossroadsChosen(state: GameState, run: RoguelikeRunStore, player: ClientPlayer): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const t = this.texts(state);
    const A = this.act(run);
    const m = this.relicMult(run);
    if (run.hasRelic('crossroads_compass')) {
      this.addShield(run, player);
      this.cashTrigger(run, player, 'crossroads_compass', 260 * m);
    }
    if (run.hasRelic('crossroads_tollgate')) {
      this.boostAll(this.estates(state, player.id), 0.18, 40, 100);
      this.emitRelicTrigger('crossroads_tollgate', t.boostNote(18));
    }
    if (run.hasRelic('crossroads_oracle')) {
      this.cashTrigger(run, player, 'crossroads_oracle', 450 * A * m);
      const s = this.pickRandom(run, this.estates(state, player.id));
      if (s) this.raiseLevel(s);
    }
    this.pushBoardIfChanged(state);
    run.updatePeakAndCheckVictory(state);
  }

  onPropertyInvested(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, spaceId: string, amount: number): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const t = this.texts(state);
    const A = this.act(run);
    const m = this.relicMult(run);
    const golden = this.activeTurnGoldenMult;
    const space = state.getSpace(spaceId);
    const before = run.turfChainSizeBySpaceId[spaceId] ?? 0;
    const has = (id: string) => run.hasRelic(id);
    const cash = (id: string, n: number) => this.cashTrigger(run, player, id, n);

    if (run.activeHeadline?.id === 'viral_influencer_boom' && amount > 0) {
      this.emitBanner(t.viralRebate(this.gain(player, Math.max(25, Math.round(amount * 0.25)))));
    }
    if (has('leverage_printer')) cash('leverage_printer', 180 * m);
    if (has('down_payment_coupon') && amount > 0) cash('down_payment_coupon', Math.max(30, Math.round(amount * 0.3 * m)));
    if (has('insider_trading_wire')) cash('insider_trading_wire', 200 * A * m);
    if (space && has('skyline_blueprint') && (space.level ?? 0) < 5) {
      this.raiseLevel(space);
      this.emitRelicTrigger('skyline_blueprint', t.levelNote());
    }
    if (space && has('unicorn_gavel')) {
      space.investmentPool = poolOf(space) + Math.max(80, Math.round(Math.max(amount, space.price) * 0.4 * golden));
      this.boardChanged = true;
      if ((space.level ?? 0) >= 3) {
        space.isGiantLandmark = true;
        cash('unicorn_gavel', 450 * m);
      } else {
        this.emitRelicTrigger('unicorn_gavel', t.boostNote(40));
      }
    }
    if (space && has('short_squeeze_rocket') && player.money >= 2000) {
      space.investmentPool = poolOf(space) + Math.round(Math.max(150, poolOf(space)) * 0.35);
      this.boardChanged = true;
      this.emitRelicTrigger('short_squeeze_rocket', t.boostNote(35));
    }
    if (has('infinite_unicorn_crown') && player.money > 0) {
      cash('infinite_unicorn_crown', Math.min(80000, Math.max(150, Math.round(player.money * 0.1 * golden))));
    }
    if (has('luxury_hotel_chain')) {
      const other = this.pickRandom(run, this.estates(state, player.id).filter((s) => s.id !== spaceId));
      if (other) {
        this.boost(other, 0.25, 0, 120);
        this.emitRelicTrigger('luxury_hotel_chain', t.boostNote(25));
      }
    }
    if (has('angel_syndicate') && run.turnsRemaining > 0) cash('angel_syndicate', 45 * A * run.turnsRemaining * m);
    if (has('commercial_lease_lock')) {
      if (this.addShield(run, player)) this.emitRelicTrigger('commercial_lease_lock', t.shieldNote());
      else cash('commercial_lease_lock', 500 * A * m);
    }
    this.pushBoardIfChanged(state);
    run.refreshTurfChains(state);

    const size = run.turfChainSizeBySpaceId[spaceId] ?? 0;
    if (size >= 2 && size > before) {
      const mult = run.getTurfChainMultiplier(size);
      const gain = this.gain(player, (size >= 3 ? 450 : 220) * A * m);
      this.emitBanner(size >= 3 ? t.monopoly(size, mult, gain) : t.chain(mult, gain));
    }
    if (space && run.metaBonuses.monumentEvolutionUnlocked && !run.evolvedMonumentsBySpaceId[spaceId]
      && !this.pendingMonumentEvolution && (isTall(space) || size >= 3)) {
      const name = presentation(state).localizeSpaceName(space.name);
      this.pendingMonumentEvolution = { spaceId, spaceName: name, triggerReason: size >= 3 ? 'monopoly' : 'lv4' };
      run.pendingMonumentEvolution = spaceId;
    }
    run.updatePeakAndCheckVictory(state);
  }

  resolveMonumentEvolution(state: GameState, run: RoguelikeRunStore, kind: 'wealth_monolith' | 'spirit_spire'): boolean {
    const perform = () => this.resolveMonumentNow(state, run, kind);
    return typeof run.journalInput === 'function' ? run.journalInput(state, { k: 'monument', kind }, perform) : perform();
  }

  private resolveMonumentNow(state: GameState, run: RoguelikeRunStore, kind: 'wealth_monolith' | 'spirit_spire'): boolean {
    const pending = this.pendingMonumentEvolution;
    this.pendingMonumentEvolution = null;
    run.pendingMonumentEvolution = null;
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
      const cash = this.gain(human, 280 * this.act(run) * power * this.relicMult(run));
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
    const m = this.relicMult(run);
    const before = player.money;
    const payoutMult = run.metaBonuses.globalCashPayoutMult || 1;
    if (payoutMult > 1) this.gain(player, Math.max(15, Math.round(amount * (payoutMult - 1))));
    if (run.hasRelic('rent_multiplier_seal')) this.cashTrigger(run, player, 'rent_multiplier_seal', Math.max(40, Math.round(amount * 0.6 * m)));
    let paid = player.money !== before;
    if (run.hasRelic('wall_st_dividend_drip')) {
      const top = this.topEstate(this.estates(state, player.id));
      if (top) {
        top.investmentPool = poolOf(top) + Math.max(30, Math.round(amount * 0.3));
        this.boardChanged = true;
        this.emitRelicTrigger('wall_st_dividend_drip', this.texts(state).boostNote(30));
        paid = true;
      }
    }
    if (run.hasRelic('paris_haut_couture')) {
      this.cashTrigger(run, player, 'paris_haut_couture', Math.max(40, Math.round(amount * 0.4 * m)));
      this.drain(run.getBossPlayer(state), Math.round(amount * 0.15));
      paid = true;
    }
    this.pushBoardIfChanged(state);
    if (paid) run.updatePeakAndCheckVictory(state);
  }

  onTollOrTaxPaid(state: GameState, run: RoguelikeRunStore, player: ClientPlayer): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const A = this.act(run);
    const m = this.relicMult(run);
    if (run.hasRelic('golden_parachute')) this.cashTrigger(run, player, 'golden_parachute', 350 * A * m);
    if (run.hasRelic('offshore_shell_corp')) {
      const n = Math.round(450 * A * m);
      this.drain(run.getBossPlayer(state), n);
      this.cashTrigger(run, player, 'offshore_shell_corp', n);
    }
  }

  onPrankExecuted(state: GameState, run: RoguelikeRunStore, player: ClientPlayer, kind: string): void {
    if (!this.acts(run, player)) return;
    this.bind(state, run);
    const t = this.texts(state);
    const A = this.act(run);
    const m = this.relicMult(run);
    const golden = this.activeTurnGoldenMult;
    const boss = run.getBossPlayer(state);
    const has = (id: string) => run.hasRelic(id);
    const cash = (id: string, n: number) => this.cashTrigger(run, player, id, n);
    const mine = () => this.estates(state, player.id);
    // The run counts the prank before the rules hear of it.
    if (run.pranksTriggeredTotal === 8) run.meta.unlockAchievement?.('prank_king');
    const trap = kind === 'banana' || kind === 'detour';

    if (has('telephoto_lens') && kind === 'affair') { cash('telephoto_lens', 350 * m); this.drain(boss, 250); }
    if (has('irs_insider') && kind === 'irs') {
      const d = Math.min(boss?.money ?? 0, Math.round(400 * m));
      this.drain(boss, d);
      cash('irs_insider', Math.max(Math.round(250 * m), d));
    }
    if (has('raccoon_crowbar') && kind === 'raccoon') { cash('raccoon_crowbar', 450 * m); this.breakShield(boss); }
    if (has('banana_wholesaler') && trap) {
      for (const s of mine()) s.investmentPool = poolOf(s) + Math.round(180 * golden);
      this.boardChanged = true;
      this.emitRelicTrigger('banana_wholesaler', t.cashNote(Math.round(180 * golden)));
    }
    if (has('tabloid_dividend')) cash('tabloid_dividend', 220 * Math.max(1, run.relics.length) * m);
    if (has('blackmail_magnifier')) {
      const money = boss?.money ?? 0;
      const d = Math.min(money, Math.max(300, Math.round(money * 0.15 * m)));
      this.drain(boss, d);
      cash('blackmail_magnifier', Math.max(300, d));
    }
    if (has('viral_algorithm')) {
      this.boostAll(mine(), 0.12, 30, 100);
      this.emitRelicTrigger('viral_algorithm', t.boostNote(12));
    }
    if (has('hush_money_briefcase')) cash('hush_money_briefcase', 280 * A * m);
    if (has('shield_breaker_hammer')) { this.breakShield(boss); cash('shield_breaker_hammer', 300 * A * m); }
    if (has('short_seller_report')) {
      const money = boss?.money ?? 0;
      const d = Math.min(money, Math.max(250, Math.round(money * 0.2)));
      this.drain(boss, d);
      cash('short_seller_report', Math.max(500, Math.round(d * 2 * m)));
    }
    if (has('insider_whistleblower') && (kind === 'affair' || kind === 'irs')) {
      this.addShield(run, player);
      cash('insider_whistleblower', 320 * A * m);
    }
    if (has('raccoon_syndicate') && kind === 'raccoon') cash('raccoon_syndicate', 380 * A * m);
    if (has('banana_cartel_monopoly') && trap) { cash('banana_cartel_monopoly', 420 * A * m); this.drain(boss, 300 * A); }
    if (has('tabloid_vip_hotline')) {
      const top = this.topEstate(mine());
      if (top) { this.boost(top, 0.2, 0, 120); this.emitRelicTrigger('tabloid_vip_hotline', t.boostNote(20)); }
    }
    if (run.activeHeadline?.id === 'banana_apocalypse') {
      this.emitBanner(t.bananaApocalypse(this.gain(player, 280 * A * m * 1.6)));
    }
    const prankMult = run.metaBonuses.prankPowerMult || 1;
    if (prankMult > 1) {
      const bonus = this.gain(player, 220 * A * m * (prankMult - 1));
      this.drain(boss, Math.floor(bonus / 2));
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
    const A = this.act(run);
    const m = this.relicMult(run);
    if (run.hasRelic('start_bonus_bell')) {
      this.addShield(run, player);
      this.cashTrigger(run, player, 'start_bonus_bell', 500 * m);
    }
    if (run.hasRelic('fed_money_printer') && player.money > 0) {
      this.cashTrigger(run, player, 'fed_money_printer', Math.min(250000, Math.max(300, Math.round(player.money * 0.35))));
    }
    if (run.hasRelic('central_bank_swap')) {
      this.boostAll(this.estates(state, player.id), 0.4, 50, 100);
      this.emitRelicTrigger('central_bank_swap', this.texts(state).boostNote(40));
    }
    if (run.activeHeadline?.id === 'golden_confetti_night') {
      this.emitBanner(this.texts(state).confetti(this.gain(player, 300 * A * m)));
    }
    const payoutMult = run.metaBonuses.globalCashPayoutMult || 1;
    if (payoutMult > 1) this.gain(player, Math.max(25, Math.round(300 * A * (payoutMult - 1))));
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
    const trait = run.currentAct.boss.trait;
    const c = run.cardsPlayedThisAct;
    if (c <= 0 || c % traitPeriod(trait) !== 0) return;
    this.bind(state, run);
    const t = this.texts(state);
    const A = this.act(run);
    const bossEstates = () => this.estates(state, boss.id);
    const scale = (factor: number, base: number) => {
      const list = bossEstates();
      for (const s of list) s.investmentPool = Math.round(Math.max(base, poolOf(s)) * factor);
      if (list.length > 0) this.boardChanged = true;
      return list.length;
    };
    switch (trait) {
      case 'paparazzi':
      case 'taxman': {
        if (human.shields > 0) {
          human.shields -= 1;
          this.emitBanner(trait === 'paparazzi' ? t.paparazziBlocked() : t.taxBlocked(), '#60a5fa');
        } else {
          const want = trait === 'paparazzi' ? Math.round(220 * A) : Math.max(250, Math.round(human.money * 0.05));
          const fee = Math.min(human.money, want);
          human.money -= fee;
          boss.money += fee;
          this.emitBanner(trait === 'paparazzi' ? t.paparazziCaught(fee) : t.taxLevied(fee), '#f87171');
        }
        run.onTollOrTaxPaid(state, human);
        break;
      }
      case 'landlord':
        this.emitBanner(t.landlord(scale(1.12, 200)), '#f87171');
        break;
      case 'trapper':
        this.ports.plantTrapAhead?.(state, boss);
        this.emitBanner(t.trapper(), '#f87171');
        break;
      case 'quant': {
        const n = Math.max(400, Math.round(boss.money * 0.08));
        boss.money += n;
        this.emitBanner(t.quant(n), '#f87171');
        break;
      }
      case 'luxury':
        scale(1.1, 250);
        boss.shields = Math.max(boss.shields, Math.min(4, boss.shields + 1));
        this.emitBanner(t.luxury(), '#f87171');
        break;
      case 'godfather':
        scale(1.15, 300);
        boss.shields = Math.max(boss.shields, Math.min(5, boss.shields + 1));
        this.emitBanner(t.godfather(), '#f87171');
        break;
      default: {
        const n = Math.round(250 * A);
        boss.money += n;
        this.emitBanner(t.steady(n), '#f87171');
      }
    }
    this.pushBoardIfChanged(state);
  }

}

function holdsSpaceId(state: GameState, spaceId: string, playerId: string): boolean {
  const s = state.getSpace(spaceId);
  return !!s && holdsSpace(s, playerId);
}
