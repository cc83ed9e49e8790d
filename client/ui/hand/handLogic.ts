// Hand rules of presentation: the fan, slot sizes, route cards at a crossroads, and which prompt the
// screen treats as the local player's. Pure functions so they are easy to check.
import type { Space } from '../../core/board/types';
import type { CardInstance, PendingAction } from '../../core/state/types';

export interface FanSlot { rotate: number; offset: number; }

const FAN: Record<number, [number[], number[]]> = {
  1: [[0], [0]],
  2: [[-5, 5], [8, 8]],
  3: [[-10, 0, 10], [12, 4, 12]],
  4: [[-12, -4, 4, 12], [14, 5, 5, 14]],
  5: [[-12, -6, 0, 6, 12], [18, 7, 2, 7, 18]],
  6: [[-13, -8, -3, 3, 8, 13], [20, 10, 3, 3, 10, 20]],
  7: [[-14, -9, -4.5, 0, 4.5, 9, 14], [22, 12, 5, 2, 5, 12, 22]],
};

/** Rotation (degrees) and downward offset (px) of every slot, left to right; upright beyond seven cards. */
export function fanLayout(count: number): FanSlot[] {
  const n = Math.max(0, Math.floor(count));
  const row = FAN[n];
  if (!row) return Array.from({ length: n }, () => ({ rotate: 0, offset: 0 }));
  return row[0].map((rotate, i) => ({ rotate, offset: row[1][i] }));
}

export interface SlotSize { widthRem: number; heightRem: number; faceScale: number; overlapRem: number; }

/** Slot of a hand card; a short window (under 700 px high) counts as narrow so the board keeps its room. */
export function slotSize(count: number, windowWidth: number, windowHeight = 800): SlotSize {
  const crowded = count >= 5;
  const narrow = windowWidth < 640 || windowHeight < 700;
  const overlapRem = windowWidth < 640 ? 0.75 : 0.5;
  if (crowded && narrow) return { widthRem: 6, heightRem: 9, faceScale: 0.75, overlapRem };
  if (crowded || narrow) return { widthRem: 7, heightRem: 10.5, faceScale: 0.875, overlapRem };
  return { widthRem: 8, heightRem: 12, faceScale: 1, overlapRem };
}

export const PATH_PROMPTS: readonly string[] = ['choose_direction', 'chooseDirection', 'choose_path'];
const NON_ECONOMY = new Set([...PATH_PROMPTS, 'selectTarget', 'playEvent', 'tarotEventDialog', 'spaceEventDialog']);

export function isPathPrompt(p: PendingAction | null | undefined): boolean {
  return !!p && PATH_PROMPTS.includes(p.type) && (p.availablePaths?.length ?? 0) > 0;
}

export function isEconomyPrompt(p: PendingAction | null | undefined): boolean {
  return !!p && !NON_ECONOMY.has(p.type);
}

/** The dialog module that answers a prompt. */
export function dialogForPrompt(p: PendingAction | null | undefined): string | null {
  if (!p) return null;
  if (p.type === 'selectTarget') return 'TargetingOverlay';
  if (p.type === 'playEvent' || p.type === 'tarotEventDialog') return 'TarotEventModal';
  if (p.type === 'spaceEventDialog') return 'SpaceEventModal';
  if (PATH_PROMPTS.includes(p.type)) return null;
  return 'EconomyModal';
}

export interface PromptSources {
  localId: string;
  localMoving: boolean;
  visualPrompt: PendingAction | null;
  localPending: PendingAction | null;
  globalPending: PendingAction | null;
}

/** The prompt the screen treats as the local player's, in the order the queue and state hold them. */
export function localPrompt(s: PromptSources): PendingAction | null {
  if (s.localMoving) return null;
  if (s.visualPrompt && s.visualPrompt.playerId === s.localId) return s.visualPrompt;
  if (s.localPending) return s.localPending;
  if (s.globalPending && s.globalPending.playerId === s.localId) return s.globalPending;
  return null;
}

export interface RouteSubstitute { cardId: string; nameEn: string; descEn: string; }

export const ROUTE_SUBSTITUTES: readonly RouteSubstitute[] = [
  { cardId: 'wheel', nameEn: 'Wheel of Fortune', descEn: 'Fate Crossroads: Play to steer onto this avenue.' },
  { cardId: 'chariot', nameEn: 'The Chariot', descEn: 'Full Throttle: Play to charge down this avenue.' },
  { cardId: 'world', nameEn: 'The World', descEn: 'Grand Horizon: Play to chart this avenue.' },
  { cardId: 'star', nameEn: 'The Star', descEn: 'Starlight Guide: Play to follow this avenue.' },
];

export interface RouteCard { card: CardInstance; kind: 'hand' | 'echo' | 'substitute'; }

function substituteCard(sub: RouteSubstitute, slot: number): CardInstance {
  const text = { desc_en: sub.descEn, desc_zh: sub.descEn } as unknown as CardInstance['rankedMode'];
  return {
    id: `xroad_sub_${sub.cardId}_${slot}`, cardId: sub.cardId, name: sub.nameEn, name_en: sub.nameEn, name_zh: sub.nameEn,
    rankedMode: text,
  };
}

/**
 * One card per route: the hand first, then copies of discarded cards (newest first, each once), then the four
 * substitute arcana in turn. Repeated instance ids get "_dup_" and the slot index.
 */
export function routeCards(hand: readonly CardInstance[], discard: readonly CardInstance[], pathCount: number): RouteCard[] {
  const out: RouteCard[] = hand.slice(0, pathCount).map((card) => ({ card, kind: 'hand' as const }));
  const seen = new Set(hand.map((c) => c.cardId));
  for (let i = discard.length - 1; i >= 0 && out.length < pathCount; i--) {
    const c = discard[i];
    if (seen.has(c.cardId)) continue;
    seen.add(c.cardId);
    out.push({ card: { ...c, id: `xroad_echo_${c.id}` }, kind: 'echo' });
  }
  let sub = 0;
  while (out.length < pathCount) {
    out.push({ card: substituteCard(ROUTE_SUBSTITUTES[sub % ROUTE_SUBSTITUTES.length], out.length), kind: 'substitute' });
    sub += 1;
  }
  const ids = new Set<string>();
  return out.map((r, slot) => {
    if (!ids.has(r.card.id)) { ids.add(r.card.id); return r; }
    return { ...r, card: { ...r.card, id: `${r.card.id}_dup_${slot}` } };
  });
}

export function routeLetter(index: number): string {
  return String.fromCharCode(65 + (index % 26));
}

export function routeIcon(index: number): string {
  return index === 0 ? '⬅️' : index === 1 ? '➡️' : '⬆️';
}

function isNotable(s: Space): boolean {
  return s.type === 'crossroads' || !!s.isGiantLandmark || (!!s.name && !s.name.includes('Lot #'));
}

/** The space a route is named after: where the walk stops, else up to five spaces further on a notable one. */
export function routeTarget(path: readonly string[], steps: number, spaces: ReadonlyMap<string, Space>): Space | null {
  if (path.length === 0) return null;
  const stop = Math.min(path.length, Math.max(1, Math.floor(steps) || 1)) - 1;
  const reached = spaces.get(path[stop]) ?? null;
  if (reached && isNotable(reached)) return reached;
  for (let i = stop + 1; i <= Math.min(path.length - 1, stop + 5); i++) {
    const s = spaces.get(path[i]);
    if (s && isNotable(s)) return s;
  }
  return reached;
}

/** Step of the rolling cash display towards its target. */
export function computeRollingCashStep(shown: number, target: number, factor: number): number {
  const gap = target - shown;
  if (Math.abs(gap) <= 1.5) return target;
  const f = Math.min(1, Math.max(0.05, factor));
  const minStep = Math.min(Math.abs(gap), Math.max(1, Math.ceil(Math.abs(gap) * 0.08)));
  let step = gap * f;
  if (Math.abs(step) < minStep) step = Math.sign(gap) * minStep;
  if (Math.abs(step) > Math.abs(gap)) step = gap;
  return Math.round(shown + step);
}
