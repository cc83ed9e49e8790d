// The surreal world as pure functions: (world, action) → (next world, result). Every operation works on a
// deep copy; the run store installs the next world and applies the result to the game.
import { engineData } from '../engine/sanitize';
import {
  type AnomalyId, COMPOUNDS, type CompoundId, getEcho, getSignifier, getVoice, SIGN_ECHO_EUPHEMISM, SIGNIFIERS, type SignifierId,
  type ThoughtId, type VoiceId,
} from './data';

export const MAX_STATES_PER_TILE = 2;
export const MAX_STACKS = 6;
export const MAX_STEPS = 8;
export const HOP_BONUS = 0.28;

export type Polarity = 'upright' | 'reversed';

export interface TileState { stateId: AnomalyId; stacks: number; polarity: Polarity; ownerId: string }
export interface Signboard { signifierId: SignifierId; twisted: boolean; amberPot: number; triggersCount: number }

export interface Tile {
  spaceId: string;
  index: number;
  nameZh: string;
  nameEn: string;
  ownerId: string | null;
  level: number;
  baseValue: number;
  isPurchasable: boolean;
  states: TileState[];
  signboard?: Signboard;
  idleTurns: number;
}

export interface WorldPlayer {
  id: string;
  name: string;
  isHuman: boolean;
  isBoss: boolean;
  money: number;
  shields: number;
  positionIndex: number;
}

export interface RivalProfile {
  playerId: string;
  egoLeverageStacks: number;
  godfatherFavorStacks: number;
  omenSealTurns: number;
  treadmillWaitTurns: number;
  shortenedLegsTurns: number;
  boredStuporTurns: number;
}

export interface SurrealWorld {
  actNumber: number;
  tiles: Tile[];
  players: WorldPlayer[];
  rivalProfiles: Record<string, RivalProfile>;
  internalizedThoughts: string[];
  mobiusSpendCounter: number;
  lexicalCharges: number;
}

export type StepEvent = 'TABLOID_INCIDENT' | 'TURF_SYNERGY' | 'CYCLE_CROSSING' | 'PAWN_BRUSH' | 'IDLE_VACANCY' | 'LIQUIDITY_CRUNCH'
  | 'RENOVATE' | 'PAY_TOLL' | 'ACQUIRE_DEED' | 'WINDFALL_SPIKE' | 'DEED_TRANSFER' | 'PASS_BY';

export interface SurrealStep {
  hop: number;
  spaceId: string;
  spaceIndex: number;
  event: StepEvent;
  echoId: string;
  icon: string;
  titleZh: string;
  titleEn: string;
  euphemismZh: string;
  euphemismEn: string;
  cashDelta: number;
  rivalCashDrain: number;
  dustGain: number;
  twistedSignboardSpaceId?: string;
  gildTopDeckCard?: boolean;
  propertyUpgradedSpaceId?: string;
  takeoverSpaceId?: string;
  grantLexicalCharge?: boolean;
}

export interface VoiceWhisper {
  voice: VoiceId;
  speakerZh: string;
  speakerEn: string;
  icon: string;
  accentClass: string;
  textZh: string;
  textEn: string;
}

export interface SurrealResolution {
  nextWorld: SurrealWorld;
  steps: SurrealStep[];
  totalCashGain: number;
  totalRivalDrain: number;
  totalDustGain: number;
  chainMultiplier: number;
  chainLength: number;
  affectedSpaceIds: string[];
  discoveredEchoIds: string[];
  triggeredCompoundIds: CompoundId[];
  birthedThoughtIds: ThoughtId[];
  gildTopCardCount: number;
  lexicalChargesDelta: number;
  voiceWhisper: VoiceWhisper;
  previewSummaryZh: string;
  previewSummaryEn: string;
}

// ---- creation -------------------------------------------------------------------------------------

export interface WorldSpace {
  id: string;
  name?: string;
  nameZh?: string;
  nameEn?: string;
  type: string;
  ownerId?: string | null;
  level?: number;
  price?: number;
  investmentPool?: number;
  investorShares?: Record<string, number>;
}

export interface CreateWorldInput {
  act: number;
  spaces: readonly WorldSpace[];
  players: readonly WorldPlayer[];
  internalizedThoughts?: readonly string[];
  lexicalCharges: number;
}

/** A deep copy as a JSON round trip would make it, without the text. */
function clone<T>(v: T): T {
  return engineData(v);
}

function tileOwner(space: WorldSpace): string | null {
  if (space.ownerId) return space.ownerId;
  let best: string | null = null;
  let bestStake = 0;
  for (const [id, n] of Object.entries(space.investorShares ?? {})) if (Number(n) > bestStake) { best = id; bestStake = Number(n); }
  return best;
}

function spaceValue(space: WorldSpace): number {
  const v = Number(space.investmentPool) || Number(space.price) || 200;
  return Math.max(120, v);
}

function purchasable(space: WorldSpace, index: number, value: number): boolean {
  const type = String(space.type ?? '');
  return index !== 0 && !['start', 'event', 'chance', 'tax'].some((w) => type.includes(w)) && value > 0;
}

function makeTile(space: WorldSpace, index: number): Tile {
  const baseValue = space.investmentPool || space.price ? spaceValue(space) : 240;
  return {
    spaceId: space.id, index,
    nameZh: space.nameZh ?? `第${index + 1}街区`, nameEn: space.nameEn ?? `Block #${index + 1}`,
    ownerId: tileOwner(space), level: Math.max(0, Number(space.level) || 0), baseValue,
    isPurchasable: purchasable(space, index, baseValue), states: [], idleTurns: 0,
  };
}

export function emptyProfile(playerId: string, isBoss: boolean): RivalProfile {
  return {
    playerId, egoLeverageStacks: isBoss ? 1 : 0, godfatherFavorStacks: 0, omenSealTurns: 0, treadmillWaitTurns: 0,
    shortenedLegsTurns: 0, boredStuporTurns: 0,
  };
}

/** Adds a state: an existing one gains stacks and takes the polarity; a third state drops the oldest. */
export function addState(tile: Tile, stateId: AnomalyId, n: number, polarity: Polarity = 'upright', ownerId = 'city'): number {
  const existing = tile.states.find((s) => s.stateId === stateId);
  if (existing) {
    existing.stacks = Math.min(MAX_STACKS, Math.max(1, existing.stacks + n));
    existing.polarity = polarity;
    return existing.stacks;
  }
  if (tile.states.length >= MAX_STATES_PER_TILE) tile.states.shift();
  const stacks = Math.min(MAX_STACKS, Math.max(1, n));
  tile.states.push({ stateId, stacks, polarity, ownerId });
  return stacks;
}

function removeState(tile: Tile, stateId: AnomalyId): TileState | null {
  const i = tile.states.findIndex((s) => s.stateId === stateId);
  return i >= 0 ? tile.states.splice(i, 1)[0]! : null;
}

export function createSurrealWorld(input: CreateWorldInput): SurrealWorld {
  const act = Math.max(1, Math.floor(input.act));
  const tiles = input.spaces.map(makeTile);
  const count = tiles.length;
  const n = Math.max(2, Math.floor(count / 6));
  let k = 0;
  for (const tile of tiles) {
    if (tile.index > 0 && (tile.index % n === 1 || tile.index % n === 2)) {
      const signifier = SIGNIFIERS[(k + 2 * Math.max(0, act - 1)) % SIGNIFIERS.length]!;
      tile.signboard = { signifierId: signifier.id, twisted: false, amberPot: 0, triggersCount: 0 };
      k += 1;
    }
  }
  if (count >= 6) {
    const bubbleAt = (2 + act) % count || 1;
    addState(tiles[bubbleAt]!, 'tulip_bubble', 1);
    if (act >= 2) {
      const hypeAt = (Math.floor(count / 2) + act) % count || 2;
      if (hypeAt !== bubbleAt) addState(tiles[hypeAt]!, 'velvet_hype', 1);
      const legendAt = count - 2 > 0 ? count - 2 : 3;
      const legendTile = tiles[legendAt];
      if (legendTile && legendTile.states.length === 0) addState(legendTile, 'urban_legend', 1);
    }
  }
  const rivalProfiles: Record<string, RivalProfile> = {};
  for (const p of input.players) if (!p.isHuman) rivalProfiles[p.id] = emptyProfile(p.id, p.isBoss);
  return {
    actNumber: act, tiles, players: clone([...input.players]), rivalProfiles,
    internalizedThoughts: [...(input.internalizedThoughts ?? [])], mobiusSpendCounter: 0, lexicalCharges: Math.max(0, input.lexicalCharges),
  };
}

/** Owners, levels (never lower) and values (at least 120) from the board; players from the table. */
export function refreshWorld(world: SurrealWorld, spaces: readonly WorldSpace[], players: readonly WorldPlayer[]): SurrealWorld {
  const next = clone(world);
  const byId = new Map(spaces.map((s) => [s.id, s] as const));
  for (const tile of next.tiles) {
    const space = byId.get(tile.spaceId);
    if (!space) continue;
    tile.ownerId = tileOwner(space);
    tile.level = Math.max(tile.level, Number(space.level) || 0);
    tile.baseValue = Math.max(120, spaceValue(space));
  }
  next.players = clone([...players]);
  for (const p of players) if (!p.isHuman && !next.rivalProfiles[p.id]) next.rivalProfiles[p.id] = emptyProfile(p.id, p.isBoss);
  return next;
}

// ---- shared pieces --------------------------------------------------------------------------------

type Impulse = 'escalate' | 'enchant' | 'dissect' | 'anchor';
type Geometry = 'genesis' | 'mirror_bifurcate' | 'sanctuary_zone' | 'paradox_subvert' | 'mobius_echo' | 'critical_collapse'
  | 'gossip_pollen' | 'corridor_pierce' | 'subconscious_omen' | 'royal_decree';

const MAJOR_IMPULSE: Record<string, Impulse> = {
  fool: 'dissect', magician: 'dissect', hermit: 'dissect', hanged: 'dissect', tower: 'dissect',
  priestess: 'enchant', hierophant: 'enchant', lovers: 'enchant', temperance: 'enchant', star: 'enchant', moon: 'enchant',
  empress: 'anchor', emperor: 'anchor', strength: 'anchor', justice: 'anchor', death: 'anchor', judgement: 'anchor', world: 'anchor',
  chariot: 'escalate', wheel: 'escalate', devil: 'escalate', sun: 'escalate',
};
const SUIT_IMPULSE: Record<string, Impulse> = { wands: 'escalate', cups: 'enchant', swords: 'dissect', pentacles: 'anchor' };
const IMPULSE_VOICE: Record<Impulse, VoiceId> = { escalate: 'fever_pitch', enchant: 'velvet_siren', dissect: 'razor_logic', anchor: 'gilded_hand' };

export interface CardReading { major: boolean; impulse: Impulse; geometry: Geometry | null; rank: number; law: string | null }

export function readCard(cardId: string): CardReading {
  const id = String(cardId).toLowerCase();
  const m = /^(wands|cups|swords|pentacles)_(\d+)/.exec(id);
  if (!m) {
    const law = id === 'hanged_man' ? 'hanged' : id === 'high_priestess' ? 'priestess' : id;
    return { major: true, impulse: MAJOR_IMPULSE[law] ?? 'anchor', geometry: null, rank: 0, law };
  }
  const rank = Math.min(14, Math.max(1, Number(m[2])));
  const geometry: Geometry = rank === 1 ? 'genesis' : rank <= 3 ? 'mirror_bifurcate' : rank === 4 || rank === 6 ? 'sanctuary_zone'
    : rank === 5 || rank === 7 ? 'paradox_subvert' : rank === 8 ? 'mobius_echo' : rank <= 10 ? 'critical_collapse'
      : rank === 11 ? 'gossip_pollen' : rank === 12 ? 'corridor_pierce' : rank === 13 ? 'subconscious_omen' : 'royal_decree';
  return { major: false, impulse: SUIT_IMPULSE[m[1]!]!, geometry, rank, law: null };
}

interface StepSpec {
  event: StepEvent;
  echoId: string;
  titleEn: string;
  titleZh: string;
  cash: number;
  drain?: number;
  dust?: number;
  icon?: string;
  gild?: boolean;
  upgrade?: string;
  takeover?: string;
  twisted?: string;
  charge?: boolean;
}

class StepList {
  readonly steps: SurrealStep[] = [];
  readonly compounds: CompoundId[] = [];
  readonly births = new Set<ThoughtId>();

  constructor(private readonly multiplier: number, private readonly hopScaling: boolean) {}

  get full(): boolean {
    return this.steps.length >= MAX_STEPS;
  }

  add(tile: Tile, spec: StepSpec): SurrealStep | null {
    if (this.full) return null;
    const k = this.steps.length + 1;
    const scale = this.hopScaling ? this.multiplier * (1 + HOP_BONUS * (k - 1)) : 1;
    const echo = getEcho(spec.echoId);
    const sign = spec.echoId.startsWith('sign_') ? getSignifier(spec.echoId.slice(5)) : undefined;
    const step: SurrealStep = {
      hop: k, spaceId: tile.spaceId, spaceIndex: tile.index, event: spec.event, echoId: spec.echoId,
      icon: spec.icon ?? echo?.icon ?? sign?.icon ?? '✨', titleZh: spec.titleZh, titleEn: spec.titleEn,
      euphemismZh: echo?.euphemismZh ?? SIGN_ECHO_EUPHEMISM.zh, euphemismEn: echo?.euphemismEn ?? SIGN_ECHO_EUPHEMISM.en,
      cashDelta: Math.round(spec.cash * scale), rivalCashDrain: Math.round((spec.drain ?? 0) * scale), dustGain: spec.dust ?? 0,
    };
    if (spec.twisted) step.twistedSignboardSpaceId = spec.twisted;
    if (spec.gild) step.gildTopDeckCard = true;
    if (spec.upgrade) step.propertyUpgradedSpaceId = spec.upgrade;
    if (spec.takeover) step.takeoverSpaceId = spec.takeover;
    if (spec.charge) step.grantLexicalCharge = true;
    this.steps.push(step);
    return step;
  }

  birth(...ids: ThoughtId[]): void {
    for (const id of ids) this.births.add(id);
  }
}

function has(world: SurrealWorld, thought: ThoughtId): boolean {
  return world.internalizedThoughts.includes(thought);
}

function rivals(world: SurrealWorld, actorId: string): WorldPlayer[] {
  return world.players.filter((p) => p.id !== actorId && !p.isHuman);
}

function profile(world: SurrealWorld, id: string): RivalProfile {
  return (world.rivalProfiles[id] ??= emptyProfile(id, world.players.find((p) => p.id === id)?.isBoss ?? false));
}

function stateCount(world: SurrealWorld): number {
  return world.tiles.reduce((n, t) => n + t.states.length, 0);
}

function signTexts(id: SignifierId) {
  const s = getSignifier(id)!;
  return s;
}

function finish(world: SurrealWorld, list: StepList, voice: VoiceId, chargesDelta: number): SurrealResolution {
  const steps = list.steps;
  const totalCashGain = steps.reduce((n, s) => n + s.cashDelta, 0);
  const totalRivalDrain = steps.reduce((n, s) => n + s.rivalCashDrain, 0);
  const totalDustGain = steps.reduce((n, s) => n + s.dustGain, 0);
  const v = getVoice(voice)!;
  const last = steps[steps.length - 1];
  const icons = steps.map((s) => s.icon).join('➔');
  const dust = totalDustGain > 0 ? ` · +${totalDustGain}✨` : '';
  const cash = totalCashGain.toLocaleString('en-US');
  return {
    nextWorld: world, steps, totalCashGain, totalRivalDrain, totalDustGain,
    chainMultiplier: Math.round((1 + HOP_BONUS * Math.max(0, steps.length - 1)) * 100) / 100,
    chainLength: steps.length,
    affectedSpaceIds: [...new Set(steps.map((s) => s.spaceId))],
    discoveredEchoIds: [...new Set(steps.map((s) => s.echoId))],
    triggeredCompoundIds: [...list.compounds],
    birthedThoughtIds: [...list.births],
    gildTopCardCount: steps.filter((s) => s.gildTopDeckCard).length,
    lexicalChargesDelta: steps.filter((s) => s.grantLexicalCharge).length + chargesDelta,
    voiceWhisper: {
      voice, speakerZh: v.name.zh, speakerEn: v.name.en, icon: v.icon, accentClass: v.accentClass,
      textZh: last ? `“${last.euphemismZh}”` : '林荫大道屏住呼吸；霓虹字母嗡嗡作响，藏着说不出口的双关。',
      textEn: last ? `"${last.euphemismEn}"` : 'The avenue holds its breath; neon letters hum with unspoken double meanings.',
    },
    previewSummaryZh: steps.length ? `⚡ ${steps.length} 跳超现实连锁（${icons}）· 预计 +$${cash}${dust}` : '',
    previewSummaryEn: steps.length ? `⚡ ${steps.length}-Hop Surreal Cascade (${icons}) · Est. +$${cash}${dust}` : '',
  };
}

/** A resolution without steps (nothing happened). */
export function emptyResolution(world: SurrealWorld): SurrealResolution {
  return finish(clone(world), new StepList(1, false), 'inland_arcana', 0);
}

// ---- the shock of a card play ---------------------------------------------------------------------

export interface ShockAction {
  actorId: string;
  cardId: string;
  isReversed: boolean;
  goldenSeal: boolean;
  pathSpaceIds: readonly string[];
  landingEvent?: StepEvent;
}

export function resolveSurrealShock(input: SurrealWorld, action: ShockAction): SurrealResolution {
  const world = clone(input);
  if (world.tiles.length === 0) return finish(world, new StepList(1, false), 'inland_arcana', 0);
  const A = Math.max(1, world.actNumber);
  const byId = new Map(world.tiles.map((t) => [t.spaceId, t] as const));
  const path = action.pathSpaceIds.filter((id) => byId.has(id));
  const landing = byId.get(path[path.length - 1] ?? '') ?? world.tiles[0]!;
  const polarity: Polarity = action.isReversed ? 'reversed' : 'upright';
  const actor = world.players.find((p) => p.id === action.actorId);
  const money = actor?.money ?? 0;
  const card = readCard(action.cardId);
  const at = (i: number) => world.tiles[((i % world.tiles.length) + world.tiles.length) % world.tiles.length]!;

  // Idle tiles brew urban legends.
  const onPath = new Set(path);
  const legendEvery = has(world, 'empty_chair_board') ? 2 : 3;
  for (const tile of world.tiles) {
    if (onPath.has(tile.spaceId)) { tile.idleTurns = 0; continue; }
    tile.idleTurns += 1;
    if (tile.idleTurns % legendEvery === 0 && tile.isPurchasable && tile.states.length === 0) addState(tile, 'urban_legend', 1);
  }

  let M = 1;
  if (has(world, 'schrodinger_insolvency') && money < 1500) M *= 1.45;
  if (has(world, 'inverted_gravity') && (action.isReversed || path.length <= 3)) M *= 1.4;
  if (action.goldenSeal) M *= 1.5;
  const list = new StepList(M, true);
  if (money < 900) list.birth('schrodinger_insolvency');
  if (action.isReversed) list.birth('inverted_gravity');

  // Passing spaces.
  const passing = path.slice(0, -1).map((id) => byId.get(id)!);
  if (passing.some((t) => t.index === 0)) {
    for (const t of world.tiles) for (const s of t.states) if (s.stateId === 'tulip_bubble') s.stacks = Math.min(MAX_STACKS, s.stacks + 1);
    if (has(world, 'too_big_to_fail')) {
      const n = stateCount(world) + rivals(world, action.actorId)
        .reduce((sum, r) => sum + profile(world, r.id).egoLeverageStacks + profile(world, r.id).godfatherFavorStacks, 0);
      if (n > 0) {
        list.add(world.tiles[0]!, { event: 'CYCLE_CROSSING', echoId: 'echo_ego_margin_call', cash: 85 * A * Math.min(6, n),
          titleEn: 'Too Big To Fail: Cycle Bailout Stipend', titleZh: '大而不倒：循环救助津贴' });
      }
    }
  }
  if (card.geometry === 'gossip_pollen' || card.impulse === 'enchant') {
    const passedIdx = new Set(passing.map((t) => t.index));
    for (const r of rivals(world, action.actorId)) {
      if (!passedIdx.has(r.positionIndex)) continue;
      const prof = profile(world, r.id);
      prof.godfatherFavorStacks = Math.min(5, prof.godfatherFavorStacks + 1);
      const n = prof.godfatherFavorStacks;
      list.add(at(r.positionIndex), { event: 'PAWN_BRUSH', echoId: 'echo_godfather_equity', cash: 130 * A * n, drain: 80 * A * n,
        titleEn: `Pawn Brush: Comped Espresso Napkin (+${n} Favor)`, titleZh: `棋子擦肩：招待浓缩咖啡餐巾（+${n} 人情）` });
      list.birth('godfather_napkin', 'too_big_to_fail');
    }
  }

  // Twisted signboard on the landing tile.
  const dali = has(world, 'dali_melting_watch') ? 1.55 : 1;
  if (landing.signboard?.twisted) {
    landing.signboard.triggersCount += 1;
    const s = signTexts(landing.signboard.signifierId);
    const prophet = s.id === 'net_prophet';
    list.add(landing, { event: 'TABLOID_INCIDENT', echoId: `sign_${s.id}`, cash: Math.round(210 * A * dali), drain: Math.round(120 * A * dali),
      titleEn: `Wordplay Active: [${s.twisted.en}]!`, titleZh: `文字游戏生效：[${s.twisted.zh}]！`, dust: prophet ? 1 : 0, gild: prophet });
  }

  // Landing event.
  const event: StepEvent = action.landingEvent ?? (!landing.ownerId && landing.isPurchasable ? 'ACQUIRE_DEED'
    : landing.ownerId === action.actorId ? 'RENOVATE' : landing.ownerId ? 'PAY_TOLL' : 'TABLOID_INCIDENT');
  const dejaVu = landing.states.some((s) => s.stateId === 'deja_vu_loop');

  // Urban legend collapses.
  const legend = removeState(landing, 'urban_legend');
  if (legend) {
    const chair = has(world, 'empty_chair_board') ? 1.6 : 1;
    list.add(landing, { event: 'IDLE_VACANCY', echoId: 'echo_legend_collapse', cash: Math.round(260 * A * legend.stacks * chair),
      dust: 1 + Math.floor(legend.stacks / 2), titleEn: `Urban Legend Collapsed at ${landing.nameEn}!`, titleZh: `都市传说在${landing.nameZh}坍缩！` });
    list.birth('empty_chair_board');
  }

  impulseStep(world, list, landing, card, action, event, polarity, A);
  if (!card.major && card.geometry) geometryStep(world, list, landing, card, event, A);
  if (card.major && card.law) lawStep(world, list, landing, card.law, action, event, money, A);

  // Déjà vu replays the first step.
  if (dejaVu && list.steps.length >= 1 && list.steps.length <= 7) {
    const first = list.steps[0]!;
    list.add(landing, { event: 'CYCLE_CROSSING', echoId: 'echo_deja_vu_double',
      cash: Math.max(180 * A, Math.round(first.cashDelta * 0.85)), drain: Math.round(first.rivalCashDrain * 0.85),
      titleEn: `Déjà Vu Replay: "Wasn't I Just Here?" (${first.icon} Triggered Twice!)`, titleZh: `既视感重播：“我是不是刚来过？”（${first.icon} 触发两次！）` });
    list.birth('mobius_accounting');
  }

  world.mobiusSpendCounter += 1;
  if (has(world, 'mobius_accounting') && world.mobiusSpendCounter % 3 === 0) {
    list.add(landing, { event: 'CYCLE_CROSSING', echoId: 'echo_deja_vu_double', cash: 380 * A,
      titleEn: 'Möbius Accounting: 3rd-Beat Temporal Rebate!', titleZh: '莫比乌斯会计：第三拍时间回扣！' });
  }
  if (list.steps.length >= 4) list.birth('dali_melting_watch');
  const voice: VoiceId = card.major || list.steps.length >= 3 ? 'inland_arcana' : IMPULSE_VOICE[card.impulse];
  return finish(world, list, voice, 0);
}

function impulseStep(world: SurrealWorld, list: StepList, tile: Tile, card: CardReading, action: ShockAction, event: StepEvent,
  polarity: Polarity, A: number): void {
  const reversed = action.isReversed;
  const others = rivals(world, action.actorId);
  switch (card.impulse) {
    case 'escalate': {
      if (reversed) {
        let pool = 0;
        for (const r of others) {
          const prof = profile(world, r.id);
          if (prof.egoLeverageStacks > 0) {
            pool += 190 * A * prof.egoLeverageStacks;
            prof.egoLeverageStacks -= 1;
          }
        }
        list.add(tile, { event: 'LIQUIDITY_CRUNCH', echoId: 'echo_ego_margin_call', cash: Math.max(180 * A, pool), drain: Math.max(140 * A, pool),
          titleEn: 'Reversed Wands Burnout: Ego Leverage Crunch!', titleZh: '逆位权杖燃尽：面子杠杆挤兑！' });
        return;
      }
      const bubble = tile.states.find((s) => s.stateId === 'tulip_bubble');
      if (bubble) {
        bubble.stacks = Math.min(MAX_STACKS, bubble.stacks * 2);
        list.add(tile, { event, echoId: 'echo_fomo_stampede', cash: 175 * A * bubble.stacks,
          titleEn: `Fever Escalation: Tulip Bubble doubled to Lv.${bubble.stacks}!`, titleZh: `狂热升级：郁金香泡沫翻倍至 ${bubble.stacks} 级！` });
        list.birth('tulip_alchemy');
        return;
      }
      if (tile.states.some((s) => s.stateId === 'velvet_hype')) {
        const stacks = addState(tile, 'velvet_hype', 2, polarity, action.actorId);
        const p = has(world, 'pavlov_velvet') ? 1.45 : 1;
        list.add(tile, { event, echoId: 'echo_fomo_stampede', cash: Math.round(190 * A * stacks * p), drain: Math.round(110 * A * stacks),
          titleEn: `Velvet Stampede: FOMO Line surged to Lv.${stacks}!`, titleZh: `天鹅绒踩踏：错失恐惧队伍涨到 ${stacks} 级！` });
        list.birth('pavlov_velvet');
        return;
      }
      for (const r of others) {
        const prof = profile(world, r.id);
        prof.egoLeverageStacks = Math.min(5, prof.egoLeverageStacks + 1);
      }
      addState(tile, 'velvet_hype', 1, polarity, action.actorId);
      list.add(tile, { event: 'RENOVATE', echoId: 'echo_ego_margin_call', cash: 165 * A, drain: 145 * A,
        titleEn: 'Keeping Up with the Joneses: Rivals Overleverage!', titleZh: '与邻居攀比：对手过度加杠杆！' });
      list.birth('too_big_to_fail');
      return;
    }
    case 'enchant': {
      const p = has(world, 'pavlov_velvet') ? 1.45 : 1;
      if (reversed) {
        addState(tile, 'desire_well', 2, 'reversed', action.actorId);
        list.add(tile, { event: 'TABLOID_INCIDENT', echoId: 'echo_desire_detour', cash: Math.round(215 * A * p), drain: Math.round(135 * A * p),
          titleEn: 'Reversed Cups Siphon: Desire Well Hijacks Foot Traffic!', titleZh: '逆位圣杯虹吸：欲望之井劫走人流！' });
        list.birth('pavlov_velvet');
        return;
      }
      const owner = tile.ownerId && tile.ownerId !== action.actorId ? others.find((r) => r.id === tile.ownerId) : undefined;
      if (event === 'PAY_TOLL' && owner) {
        const prof = profile(world, owner.id);
        prof.godfatherFavorStacks = Math.min(5, prof.godfatherFavorStacks + 1);
        addState(tile, 'godfather_favor', 2, polarity, action.actorId);
        list.add(tile, { event: 'PAY_TOLL', echoId: 'echo_godfather_equity', cash: Math.round(210 * A * p), drain: 95 * A,
          titleEn: 'Consigliere Charm: Turned Toll into Shared Favor Tab!', titleZh: '军师魅力：把过路费变成共享人情账！' });
        list.birth('godfather_napkin');
        return;
      }
      const s = addState(tile, 'velvet_hype', 2, polarity, action.actorId);
      addState(tile, 'desire_well', 1, polarity, action.actorId);
      list.add(tile, { event, echoId: 'echo_fomo_stampede', cash: Math.round(180 * A * s * p),
        titleEn: `Velvet-Rope Pop-Up: FOMO Queue Lv.${s} Live!`, titleZh: `天鹅绒快闪：${s} 级错失恐惧队伍开排！` });
      list.birth('pavlov_velvet');
      return;
    }
    case 'dissect': {
      const t = has(world, 'tulip_alchemy') ? 1.45 : 1;
      const bubble = removeState(tile, 'tulip_bubble');
      if (tile.signboard && !tile.signboard.twisted) {
        tile.signboard.twisted = true;
        const s = signTexts(tile.signboard.signifierId);
        list.add(tile, { event: 'TABLOID_INCIDENT', echoId: `sign_${s.id}`, cash: 190 * A, drain: 90 * A, twisted: tile.spaceId,
          titleEn: `Swords Deconstruct Sign: [${s.twisted.en}]!`, titleZh: `宝剑解构街牌：[${s.twisted.zh}]！` });
        list.birth('enter_wait_existentialism');
      }
      if (bubble) {
        list.add(tile, { event: 'WINDFALL_SPIKE', echoId: 'echo_tulip_short_pop', cash: Math.round(310 * A * bubble.stacks * t),
          drain: Math.round(160 * A * bubble.stacks), dust: has(world, 'tulip_alchemy') ? 2 : 0,
          titleEn: `Big Short Pop: Cashed Out Lv.${bubble.stacks} Tulip Bubble!`, titleZh: `大空头爆破：兑现 ${bubble.stacks} 级郁金香泡沫！` });
        list.birth('tulip_alchemy');
        return;
      }
      const marked = reversed ? others.find((r) => profile(world, r.id).egoLeverageStacks > 0 || profile(world, r.id).omenSealTurns > 0) : undefined;
      if (marked) {
        const prof = profile(world, marked.id);
        const n = Math.max(1, prof.egoLeverageStacks + prof.omenSealTurns);
        prof.egoLeverageStacks = 0;
        prof.omenSealTurns = 0;
        list.add(tile, { event: 'LIQUIDITY_CRUNCH', echoId: 'echo_omen_fulfilled', cash: 260 * A * n, drain: 220 * A * n, dust: 1,
          titleEn: 'Forensic Margin Call: Omen & Leverage Cashed Out!', titleZh: '法证追保：预兆与杠杆一并兑现！' });
        return;
      }
      const s = addState(tile, 'tulip_bubble', 2, polarity, action.actorId);
      list.add(tile, { event, echoId: 'echo_tulip_short_pop', cash: 155 * A * s,
        titleEn: `Planted Insider Rezoning Rumor: Tulip Bubble Lv.${s}!`, titleZh: `散布内部改划传闻：郁金香泡沫 ${s} 级！` });
      list.birth('tulip_alchemy');
      return;
    }
    case 'anchor': {
      const t = has(world, 'tulip_alchemy') ? 1.45 : 1;
      const removed = removeState(tile, 'tulip_bubble') ?? removeState(tile, 'mirage_twin');
      const threshold = has(world, 'godfather_napkin') ? 2 : 3;
      if (removed && reversed) {
        list.add(tile, { event: 'DEED_TRANSFER', echoId: 'echo_tulip_short_pop', cash: Math.round(340 * A * removed.stacks * (removed.stateId === 'tulip_bubble' ? t : 1)),
          drain: 200 * A * removed.stacks, dust: has(world, 'tulip_alchemy') ? 2 : 0,
          titleEn: `Reversed Pentacles Pump & Dump: Sold Peak Lv.${removed.stacks} Hype!`, titleZh: `逆位星币拉高出货：在 ${removed.stacks} 级高点卖出热度！` });
        return;
      }
      if (removed) {
        tile.level = Math.min(5, tile.level + 1);
        const takeover = !tile.ownerId && tile.isPurchasable;
        if (takeover) tile.ownerId = action.actorId;
        list.add(tile, { event: 'RENOVATE', echoId: 'echo_fake_it_make_it', cash: Math.round(260 * A * removed.stacks * (removed.stateId === 'tulip_bubble' ? t : 1)),
          dust: 1, upgrade: tile.spaceId, takeover: tile.ownerId === action.actorId ? tile.spaceId : undefined,
          titleEn: 'Fake It Till Concrete! Crystallized Illusion into +1★ Landmark!', titleZh: '假戏真做到浇筑！幻象结晶成 +1★ 地标！' });
        return;
      }
      const favoured = others.find((r) => profile(world, r.id).godfatherFavorStacks >= threshold);
      const deed = favoured ? world.tiles.find((x) => x.ownerId === favoured.id) : undefined;
      if (favoured) {
        profile(world, favoured.id).godfatherFavorStacks -= threshold;
        if (deed) deed.ownerId = action.actorId;
        list.add(deed ?? tile, { event: 'DEED_TRANSFER', echoId: 'echo_godfather_equity', cash: 280 * A, drain: 180 * A, dust: 1,
          takeover: deed?.spaceId, titleEn: 'Godfather Equity Swap: Favor Tabs Converted Rival Deed!', titleZh: '教父股权互换：人情账换来对手地契！' });
        return;
      }
      addState(tile, 'sovereign_enclave', 1, polarity, action.actorId);
      list.add(tile, { event: 'ACQUIRE_DEED', echoId: 'echo_enclave_rebate', cash: 195 * A, gild: card.rank >= 10,
        titleEn: 'Pentacles Deed Anchor: Established Sovereign Dividend Enclave', titleZh: '星币地契锚定：建立主权分红飞地' });
    }
  }
}

function geometryStep(world: SurrealWorld, list: StepList, tile: Tile, card: CardReading, event: StepEvent, A: number): void {
  const count = world.tiles.length;
  const at = (i: number) => world.tiles[((i % count) + count) % count]!;
  const others = rivals(world, world.players.find((p) => p.isHuman)?.id ?? '');
  switch (card.geometry) {
    case 'genesis':
      addState(at(tile.index + 1), 'tulip_bubble', 2);
      list.add(tile, { event: 'TURF_SYNERGY', echoId: 'echo_fake_it_make_it', cash: 150 * A,
        titleEn: 'Ace Genesis Singularity: Seeded Lv.2 Anomaly Next Door!', titleZh: 'A 牌创世奇点：在隔壁播下 2 级异象！' });
      return;
    case 'mirror_bifurcate': {
      const bowler = world.internalizedThoughts.includes('magritte_bowler');
      const opposite = at(tile.index + Math.floor(count / 2));
      const stacks = addState(opposite, 'mirage_twin', bowler ? 2 : 1);
      list.add(opposite, { event, echoId: 'echo_mirage_skyline', cash: Math.round(165 * A * stacks * (bowler ? 1.4 : 1)),
        titleEn: `Diagonal Mirror: Projected Mirage Skyline onto ${opposite.nameEn}!`, titleZh: `对角镜像：把蜃景天际线投到${opposite.nameZh}！` });
      list.birth('magritte_bowler');
      return;
    }
    case 'sanctuary_zone':
      addState(tile, 'sovereign_enclave', 2);
      return;
    case 'paradox_subvert':
      addState(tile, 'sovereign_enclave', 1);
      list.add(tile, { event: 'TABLOID_INCIDENT', echoId: 'echo_enclave_rebate', cash: 170 * A, drain: 70 * A,
        titleEn: 'Paradox Subversion: Reframed Street Fees as Ribbon-Cutting Grants!', titleZh: '悖论颠覆：把街头收费改称剪彩补助！' });
      return;
    case 'mobius_echo':
      addState(tile, 'deja_vu_loop', 2);
      list.add(tile, { event: 'CYCLE_CROSSING', echoId: 'echo_deja_vu_double', cash: 210 * A, drain: 90 * A,
        titleEn: 'Rank-8 Möbius Knot: Time Looped — Replaying Settlement!', titleZh: '8 点莫比乌斯结：时间回环——重放结算！' });
      list.birth('mobius_accounting');
      return;
    case 'critical_collapse': {
      const n = tile.states.reduce((sum, s) => sum + s.stacks, 0);
      if (n >= 2) {
        list.add(tile, { event: 'WINDFALL_SPIKE', echoId: 'echo_fake_it_make_it', cash: 140 * A * n, dust: 1, gild: true,
          titleEn: `Critical Mass Collapse: ${n} Stacks Ascended!`, titleZh: `临界质量坍缩：${n} 层飞升！` });
      }
      return;
    }
    case 'corridor_pierce':
      addState(at(tile.index + 1), 'velvet_hype', 1);
      addState(at(tile.index + 2), 'tulip_bubble', 1);
      list.add(tile, { event: 'PASS_BY', echoId: 'echo_fomo_stampede', cash: 185 * A, drain: 85 * A,
        titleEn: 'Knight Corridor Vector: Shockwave Pierced 2 Blocks Ahead!', titleZh: '骑士走廊矢量：冲击波贯穿前方 2 个街区！' });
      return;
    case 'subconscious_omen':
      for (const r of others) profile(world, r.id).omenSealTurns = Math.max(3, profile(world, r.id).omenSealTurns);
      addState(tile, 'omen_seal', 2);
      list.add(tile, { event: 'TABLOID_INCIDENT', echoId: 'echo_omen_fulfilled', cash: 175 * A, drain: 110 * A,
        titleEn: 'Queen Subconscious Omen: Staked 3-Turn Ruin Prophecy!', titleZh: '王后潜意识预兆：押下 3 回合毁灭预言！' });
      return;
    case 'royal_decree': {
      const n = stateCount(world);
      list.add(tile, { event: 'WINDFALL_SPIKE', echoId: 'echo_enclave_rebate', cash: (150 + 45 * n) * A, drain: 120 * A,
        titleEn: `King's Municipal Decree: Levied Stamp Tax on ${n} Anomalies!`, titleZh: `国王市政法令：对 ${n} 个异象征收印花税！` });
      return;
    }
    default:
  }
}

function lawStep(world: SurrealWorld, list: StepList, tile: Tile, law: string, action: ShockAction, event: StepEvent, money: number,
  A: number): void {
  list.birth('inland_tycoon_empire');
  const empire = world.internalizedThoughts.includes('inland_tycoon_empire');
  const f = empire ? 1.4 : 1;
  const count = world.tiles.length;
  const others = rivals(world, action.actorId);
  const add = (spec: StepSpec) => {
    const step = list.add(tile, { ...spec, cash: Math.round(spec.cash * f), drain: Math.round((spec.drain ?? 0) * f) });
    if (step && empire) {
      step.grantLexicalCharge = true;
      world.lexicalCharges += 1;
    }
    return step;
  };
  switch (law) {
    case 'fool': {
      const take = !tile.ownerId && tile.isPurchasable;
      if (take) tile.ownerId = action.actorId;
      add({ event, echoId: 'echo_major_fool_zero', cash: Math.round(320 * A * (money < 1200 ? 2.1 : 1.3)), dust: 1, takeover: take ? tile.spaceId : undefined,
        titleEn: 'The Fool’s Zero Privilege: Empty Wallet Crowdfunds the Block!', titleZh: '愚者零特权：空钱包众筹了整个街区！' });
      list.birth('schrodinger_insolvency');
      return;
    }
    case 'magician': {
      let converted = 0;
      for (const t of world.tiles) {
        for (const s of [...t.states]) {
          if (s.stateId !== 'tulip_bubble' && s.stateId !== 'omen_seal') continue;
          removeState(t, s.stateId);
          addState(t, 'velvet_hype', s.stacks + 1, s.polarity, s.ownerId);
          converted += 1;
        }
      }
      const sign = world.tiles.find((t) => t.signboard && !t.signboard.twisted);
      if (sign) sign.signboard!.twisted = true;
      world.lexicalCharges += 1;
      add({ event, echoId: 'echo_major_magician_rebrand', cash: (300 + 95 * converted) * A, drain: 150 * A, dust: 1, charge: true,
        twisted: sign?.spaceId, titleEn: 'The Magician’s Rebrand: Renamed Crises into Velvet Hype & Twisted Sign!', titleZh: '魔术师的重塑：把危机改名为天鹅绒热潮并扭转街牌！' });
      return;
    }
    case 'wheel': {
      const moved = world.tiles.map((t) => t.states);
      world.tiles.forEach((t, i) => { t.states = moved[(i - 1 + count) % count]!; });
      add({ event, echoId: 'echo_major_wheel_shift', cash: 350 * A, drain: 160 * A, dust: 1,
        titleEn: 'Wheel of Fortune Shift: All Street States Rotated Clockwise!', titleZh: '命运之轮转移：所有街道状态顺时针轮转！' });
      return;
    }
    case 'tower': {
      let t = 0;
      for (const x of world.tiles) {
        const b = removeState(x, 'tulip_bubble');
        if (b) t += b.stacks;
      }
      for (const r of others) profile(world, r.id).egoLeverageStacks = 0;
      add({ event, echoId: 'echo_major_tower_minsky', cash: (340 + 120 * t) * A, drain: (240 + 90 * t) * A, dust: 2,
        titleEn: `The Tower Minsky Collapse: Liquidated ${Math.max(1, t)} Citywide Bubbles!`, titleZh: `高塔明斯基崩盘：清算全城 ${Math.max(1, t)} 个泡沫！` });
      return;
    }
    case 'hanged':
      addState(tile, 'mirage_twin', 3, 'reversed', action.actorId);
      add({ event, echoId: 'echo_major_hanged_invert', cash: 360 * A, drain: 180 * A, dust: 1,
        titleEn: 'The Hanged Man Inversion: Corner Stand & Penthouse Swapped Valuations!', titleZh: '倒吊人反转：街角小摊与顶层公寓互换估值！' });
      list.birth('inverted_gravity');
      return;
    case 'moon': {
      let n = 0;
      for (const x of world.tiles) {
        if (n >= 4) break;
        if (x.states.length === 0) { addState(x, 'urban_legend', 2); n += 1; }
      }
      add({ event, echoId: 'echo_major_moon_sleepwalk', cash: 340 * A, drain: 230 * A, dust: 1,
        titleEn: 'The Moon Somnambulism: Sleepwalking Rivals Paid Louvre Rates!', titleZh: '月亮梦游：梦游的对手付了卢浮宫票价！' });
      return;
    }
    case 'priestess':
    case 'hermit':
      addState(tile, 'urban_legend', 3);
      add({ event, echoId: 'echo_legend_collapse', cash: 310 * A, dust: 2,
        titleEn: law === 'priestess' ? 'High Priestess Veil: Quiet Streets Brewed Urban Legends!' : 'The Hermit Solitude: Quiet Corner Doubled & Distilled Dust!',
        titleZh: law === 'priestess' ? '女祭司面纱：寂静街道酿出都市传说！' : '隐士独处：安静街角翻倍并提炼尘埃！' });
      list.birth('empty_chair_board');
      return;
    case 'empress':
    case 'emperor':
    case 'strength':
      tile.level = Math.min(5, tile.level + 1);
      addState(tile, 'sovereign_enclave', 2);
      add({ event, echoId: 'echo_fake_it_make_it', cash: 330 * A, drain: 120 * A, dust: 1, upgrade: tile.spaceId,
        titleEn: 'Sovereign Manifestation: Estate +1★ & Chartered as Tax-Free Enclave!', titleZh: '主权显化：地产 +1★ 并获特许为免税飞地！' });
      return;
    case 'hierophant':
    case 'devil':
      for (const r of others) {
        const prof = profile(world, r.id);
        prof.godfatherFavorStacks = Math.min(5, prof.godfatherFavorStacks + 2);
        if (law === 'devil') prof.egoLeverageStacks = Math.min(5, prof.egoLeverageStacks + 2);
      }
      add({ event, echoId: 'echo_godfather_equity', cash: 320 * A, drain: 210 * A, dust: 1,
        titleEn: law === 'hierophant' ? 'Hierophant Blessing: All Rivals Owe 2 Godfather Favors!' : 'The Devil’s Golden Handcuffs: All Rivals Signed Favor & Leverage!',
        titleZh: law === 'hierophant' ? '教皇祝福：所有对手各欠 2 份教父人情！' : '恶魔的金手铐：所有对手签下人情与杠杆！' });
      list.birth('godfather_napkin', 'too_big_to_fail');
      return;
    case 'lovers':
    case 'temperance':
    case 'star':
      addState(tile, 'velvet_hype', 2);
      addState(world.tiles[(tile.index + Math.floor(count / 2)) % count]!, 'mirage_twin', 2);
      add({ event, echoId: 'echo_mirage_skyline', cash: 350 * A, drain: 130 * A, dust: 1, gild: law === 'temperance',
        titleEn: 'Surreal Cocktail Resonance: Twin Blocks Linked in Velvet Mirage!', titleZh: '超现实鸡尾酒共振：双街区以天鹅绒蜃景相连！' });
      list.birth('magritte_bowler', 'pavlov_velvet');
      return;
    default: {
      addState(tile, 'desire_well', 2);
      addState(tile, 'deja_vu_loop', 1);
      const n = stateCount(world);
      add({ event, echoId: 'echo_major_world_symphony', cash: (360 + 45 * n) * A, drain: 220 * A, dust: 2, gild: true,
        titleEn: `Grand Surreal Convergence: Harmonized ${n} City States & Gilded Deck!`, titleZh: `超现实大汇聚：调和 ${n} 个城市状态并镀金牌组！` });
    }
  }
}

// ---- twisting a signboard -------------------------------------------------------------------------

export interface TwistOptions { forcedSignifierId?: SignifierId; freeTwist?: boolean }

export function resolveSignboardTwist(input: SurrealWorld, spaceId: string, actorId: string, options: TwistOptions = {}): SurrealResolution {
  const world = clone(input);
  const tile = world.tiles.find((t) => t.spaceId === spaceId);
  const list = new StepList(1, false);
  if (!tile) return finish(world, list, 'razor_logic', 0);
  const A = Math.max(1, world.actNumber);
  if (!tile.signboard) {
    const id = options.forcedSignifierId ?? SIGNIFIERS[(tile.index + A) % SIGNIFIERS.length]!.id;
    tile.signboard = { signifierId: id, twisted: false, amberPot: 0, triggersCount: 0 };
  } else if (options.forcedSignifierId) {
    tile.signboard.signifierId = options.forcedSignifierId;
  }
  if (!options.freeTwist && world.lexicalCharges <= 0) return finish(world, list, 'razor_logic', 0);
  if (!options.freeTwist) world.lexicalCharges -= 1;
  const sign = tile.signboard;
  sign.twisted = true;
  sign.triggersCount += 1;
  const d = has(world, 'dali_melting_watch') ? 1.55 : 1;
  let p = Math.round(160 * A * d) + (has(world, 'enter_wait_existentialism') ? 260 * A : 0);
  let m = 0;
  let gild = false;
  const others = rivals(world, actorId);
  switch (sign.signifierId) {
    case 'enter_wait':
      for (const r of others) profile(world, r.id).treadmillWaitTurns = Math.max(1, profile(world, r.id).treadmillWaitTurns);
      addState(tile, 'deja_vu_loop', 1);
      break;
    case 'liquid_assets':
      m = Math.round(220 * A * d);
      p += m;
      break;
    case 'asset_freeze': sign.amberPot += 200 * A; break;
    case 'fine_parking': addState(tile, 'sovereign_enclave', 2); break;
    case 'net_prophet':
      gild = true;
      for (const r of others) profile(world, r.id).omenSealTurns = Math.max(2, profile(world, r.id).omenSealTurns);
      addState(tile, 'omen_seal', 2);
      break;
    case 'selling_short':
      for (const r of others) profile(world, r.id).shortenedLegsTurns = Math.max(2, profile(world, r.id).shortenedLegsTurns);
      break;
    case 'shell_company': addState(tile, 'mirage_twin', 2); break;
    case 'compound_interest':
      addState(tile, 'desire_well', 2);
      addState(tile, 'velvet_hype', 1);
      break;
    case 'floating_rate': addState(tile, 'tulip_bubble', 2); break;
    case 'good_deed': p += Math.round(180 * A * d); break;
    case 'silent_partner':
      for (const r of others) profile(world, r.id).godfatherFavorStacks = Math.min(5, profile(world, r.id).godfatherFavorStacks + 1);
      break;
    case 'board_bored':
      for (const r of others) profile(world, r.id).boredStuporTurns = Math.max(2, profile(world, r.id).boredStuporTurns);
      break;
  }
  const s = signTexts(sign.signifierId);
  list.add(tile, { event: 'TABLOID_INCIDENT', echoId: `sign_${s.id}`, cash: p, drain: m, gild, twisted: tile.spaceId,
    titleEn: `Sign Twisted: ${s.plain.en} ➔ ${s.twisted.en}`, titleZh: `街牌扭转：${s.plain.zh} ➔ ${s.twisted.zh}` });
  list.birth('enter_wait_existentialism');

  const count = world.tiles.length;
  for (const offset of [-2, -1, 1, 2]) {
    const other: Tile = world.tiles[(((tile.index + offset) % count) + count) % count]!;
    if (other === tile || !other.signboard?.twisted) continue;
    const pairIds = [sign.signifierId, other.signboard.signifierId];
    const clause = COMPOUNDS.find((c) => c.pair.every((id) => pairIds.includes(id)) && pairIds.every((id) => c.pair.includes(id)));
    if (!clause || list.full) continue;
    let cash = Math.round(420 * A * d);
    let drain = Math.round(240 * A * d);
    let takeover: string | undefined;
    let dust = 0;
    if (clause.id === 'glacier_amber') {
      const pots = 2 * (sign.amberPot + other.signboard.amberPot);
      cash += pots;
      drain += pots;
    }
    if (clause.id === 'charity_buyout') {
      const target = [1, -1, 2, -2, 3, -3].map((o) => world.tiles[(((tile.index + o) % count) + count) % count]!)
        .find((x) => x.ownerId && x.ownerId !== actorId);
      if (target) { target.ownerId = actorId; takeover = target.spaceId; }
    }
    if (clause.id === 'bored_treadmill') dust = 3;
    list.add(tile, { event: 'TURF_SYNERGY', echoId: clause.echoId, icon: clause.icon, cash, drain, dust, takeover,
      gild: clause.id === 'prophet_conch', titleEn: `Compound Wordplay: [${clause.name.en}]!`, titleZh: `复合文字游戏：[${clause.name.zh}]！` });
    list.compounds.push(clause.id);
    list.birth('dali_melting_watch');
  }
  return finish(world, list, 'razor_logic', 0);
}

// ---- a rival's landing ----------------------------------------------------------------------------

export interface RivalLandingInput {
  rivalId: string;
  rivalName: string;
  landingSpaceId: string;
  passedStart: boolean;
  humanPlayerId: string;
  /** A headline is active (it mutes the favour wire). */
  hasHeadline?: boolean;
}

export interface RivalLandingPayment { amount: number; messageEn: string; messageZh: string }

export interface RivalLandingResult {
  nextWorld: SurrealWorld;
  /** What the rival owes the human, in order (the caller caps the total by the rival's money). */
  payments: RivalLandingPayment[];
  /** The rival skids one space further. */
  skid: boolean;
}

export function resolveRivalLanding(input: SurrealWorld, action: RivalLandingInput): RivalLandingResult {
  const world = clone(input);
  const A = Math.max(1, world.actNumber);
  const prof = profile(world, action.rivalId);
  const payments: RivalLandingPayment[] = [];
  const name = action.rivalName;
  let skid = false;
  if (prof.treadmillWaitTurns > 0) {
    prof.treadmillWaitTurns -= 1;
    const fee = 160 * A;
    payments.push({ amount: fee, messageEn: `🏃 [ENTER WAIT] ${name} sprinted 0m on the treadmill & paid $${fee.toLocaleString('en-US')} cardio dues!`,
      messageZh: `🏃 [进入等待] ${name} 在跑步机上冲刺 0 米，缴纳 $${fee.toLocaleString('en-US')} 有氧费！` });
  }
  if (action.passedStart && prof.godfatherFavorStacks > 0 && !action.hasHeadline) {
    const n = Math.round(240 * A * (has(world, 'godfather_napkin') ? 0.65 : 0.5) * prof.godfatherFavorStacks);
    payments.push({ amount: n, messageEn: `🥃 [Godfather Favor] ${name} wired $${n.toLocaleString('en-US')} of their salary in gratitude!`,
      messageZh: `🥃 [教父人情] ${name} 感恩地汇出了 $${n.toLocaleString('en-US')} 薪水！` });
  }
  const tile = world.tiles.find((t) => t.spaceId === action.landingSpaceId);
  const sign = tile?.signboard;
  if (tile && sign?.twisted) {
    const s = signTexts(sign.signifierId);
    if (sign.signifierId === 'enter_wait') {
      prof.treadmillWaitTurns = Math.max(1, prof.treadmillWaitTurns);
      payments.push({ amount: 180 * A, messageEn: `🏃 [ENTER WAIT] ${name} stepped onto the treadmill — 0 steps next turn!`,
        messageZh: `🏃 [进入等待] ${name} 踏上了跑步机——下回合 0 步！` });
    } else if (sign.signifierId === 'asset_freeze') {
      skid = true;
      payments.push({ amount: 150 * A, messageEn: `🧊 [ASSET FREEZE] ${name} skidded across black ice into the next block!`,
        messageZh: `🧊 [资产冻结] ${name} 在黑冰上滑进了下一个街区！` });
    } else if (sign.signifierId === 'silent_partner' || sign.signifierId === 'liquid_assets' || sign.signifierId === 'shell_company') {
      const n = 175 * A;
      payments.push({ amount: n, messageEn: `${s.icon} [${s.twisted.en}] siphoned +$${n.toLocaleString('en-US')} from ${name}!`,
        messageZh: `${s.icon} [${s.twisted.zh}] 从 ${name} 吸走 +$${n.toLocaleString('en-US')}！` });
    }
    if (payments.length > 0) sign.triggersCount += 1;
  }
  return { nextWorld: world, payments, skid };
}
