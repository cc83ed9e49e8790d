// Where a card would take the human: walked on the client's board before the card is played.
import type { Space } from '../board/types';
import { holdsSpace, stakeEntries } from '../economy/stakes';
import { formatAmount } from '../engine/texts';
import type { CardAction } from '../state/gameData';
import type { CardInstance, ClientPlayer } from '../state/types';

export type PreviewOwnerStatus = 'mine' | 'boss' | 'free' | 'special';

export interface LandingPreview {
  cardId: string;
  targetId: string;
  path: string[];
  steps: number;
  isBackwards: boolean;
  isRandom: boolean;
  stopsAtFork: boolean;
  passesStart: boolean;
  targetName: string;
  ownerStatus: PreviewOwnerStatus;
  estimatedToll: number;
  price: number;
  summaryEn: string;
  summaryZh: string;
  delta: number;
  reversed: boolean;
}

interface Stride {
  steps: number;
  backwards: boolean;
  random: boolean;
}

function effectsOf(card: CardInstance): CardAction[] {
  const casual = card.casualMode?.effects ?? [];
  return casual.length > 0 ? casual : (card.rankedMode?.effects ?? []);
}

function strideOf(card: CardInstance): Stride {
  const effects = effectsOf(card);
  const walk = effects.find((e) => e.type === 'Walk' || e.type === 'Jump') as { type: string; value: number } | undefined;
  if (walk) return { steps: Math.abs(walk.value), backwards: walk.value < 0, random: false };
  const back = effects.find((e) => e.type === 'Backwards') as { value: number } | undefined;
  if (back) return { steps: Math.abs(back.value), backwards: back.value >= 0, random: false };
  const random = effects.find((e) => e.type === 'WalkRandom' || e.type === 'JumpRandom') as { type: string; max?: number } | undefined;
  if (random) return { steps: Number(random.max) || 6, backwards: false, random: true };
  return { steps: Math.max(0, Number(card.maxSteps) || 0), backwards: false, random: false };
}

function shortName(name: string): string {
  return name.length > 14 ? `${name.slice(0, 14)}…` : name;
}

export interface PreviewContext {
  board: readonly Space[];
  player: ClientPlayer;
  localizeSpaceName?: (name: string) => string;
}

export function computeLandingPreview(ctx: PreviewContext, card: CardInstance, reversed: boolean, delta: number): LandingPreview | null {
  const { board, player } = ctx;
  const byId = new Map(board.map((s) => [s.id, s] as const));
  const from = player.visualPosition || player.position;
  if (!byId.has(from)) return null;
  const stride = strideOf(card);
  let steps = stride.steps;
  if (delta !== 0) steps = Math.max(1, steps + delta);
  const backwards = stride.backwards !== reversed;
  const predecessors = new Map<string, string[]>();
  for (const s of board) for (const n of s.nextNodes ?? []) (predecessors.get(n) ?? predecessors.set(n, []).get(n)!).push(s.id);

  const path = [from];
  let previous = player.previousPosition ?? null;
  let current = from;
  let stopsAtFork = false;
  let passesStart = false;
  for (let i = 0; i < steps; i++) {
    const all = (backwards ? predecessors.get(current) : byId.get(current)?.nextNodes) ?? [];
    const options = all.filter((id) => id !== previous && byId.has(id));
    const choices = options.length > 0 ? options : all.filter((id) => byId.has(id));
    if (choices.length === 0) break;
    // A walk stops here for the player's choice; a jump takes a branch the engine draws at random.
    // Either way the landing past this point is not known yet.
    if (choices.length > 1) { stopsAtFork = true; break; }
    previous = current;
    current = choices[0]!;
    path.push(current);
    if (!backwards && i < steps - 1 && byId.get(current)?.type === 'start') passesStart = true;
  }

  const target = byId.get(current)!;
  const name = ctx.localizeSpaceName?.(target.name) ?? target.name;
  let ownerStatus: PreviewOwnerStatus = 'special';
  let toll = 0;
  let price = 0;
  if (target.type === 'property') {
    if (holdsSpace(target, player.id)) ownerStatus = 'mine';
    else if (target.ownerId || stakeEntries(target).some(([, n]) => n > 0)) {
      ownerStatus = 'boss';
      toll = Math.round((target.investmentPool ?? 0) * 0.25);
    } else {
      ownerStatus = 'free';
      price = Math.max(100, target.price || 0);
    }
  }

  let en: string;
  let zh: string;
  if (stride.random) { en = `🎲 Random ${steps} Steps`; zh = `🎲 随机 ${steps} 步`; }
  else if (stopsAtFork) { en = `🔀 ${path.length - 1} ➔ Crossroads Fork`; zh = `🔀 ${path.length - 1} ➔ 岔路口`; }
  else if (reversed) { en = '🔮 Reversed Mischief · Back ×1.35'; zh = '🔮 逆位恶作剧 · 后退 ×1.35'; }
  else if (target.type === 'start') { en = '🏁 Land on Start · Double Bonus!'; zh = '🏁 停在起点 · 双倍奖励！'; }
  else if (target.type === 'crossroads') { en = '🚇 Golden Hub · Jackpot'; zh = '🚇 黄金枢纽 · 奖池'; }
  else if (ownerStatus === 'mine') { en = '⬆️ Your Turf · Upgrade'; zh = '⬆️ 你的地盘 · 升级'; }
  else if (ownerStatus === 'boss') { en = `⚠️ Rival Turf · Est. Toll -${formatAmount(toll)}`; zh = `⚠️ 对手地盘 · 预计过路费 -${formatAmount(toll)}`; }
  else if (ownerStatus === 'free') { en = `🏛️ Claim Turf · ${formatAmount(price)}`; zh = `🏛️ 抢占地盘 · ${formatAmount(price)}`; }
  else { en = `📍 ${shortName(name)}`; zh = `📍 ${shortName(name)}`; }
  if (passesStart) { en += ' · 🏁Pass Start'; zh += ' · 🏁经过起点'; }
  if (delta > 0) { en = `🧭+1 · ${en}`; zh = `🧭+1 · ${zh}`; }
  if (delta < 0) { en = `🧭-1 · ${en}`; zh = `🧭-1 · ${zh}`; }

  return {
    cardId: card.cardId, targetId: current, path, steps, isBackwards: backwards, isRandom: stride.random,
    stopsAtFork, passesStart, targetName: shortName(name), ownerStatus, estimatedToll: toll, price,
    summaryEn: en, summaryZh: zh, delta, reversed,
  };
}
