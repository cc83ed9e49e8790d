// Turf chains: groups of neighbouring properties held by one player, which raise their value.
import type { Space } from '../board/types';
import { getHeadline } from '../relics/headlines';
import { holdsSpace } from './stakes';

export interface TurfChainEdge {
  fromId: string;
  toId: string;
  chainSize: number;
  isMonopoly: boolean;
}

export interface TurfChains {
  /** Space id → size of the chain it belongs to (only chains of two or more). */
  sizeBySpaceId: Record<string, number>;
  edges: TurfChainEdge[];
}

export interface TurfChainModifiers {
  headlineId?: string | null;
  /** Permanent bonus added to every multiplier above 1. */
  turfChainBonusAdd?: number;
}

/** 1 below two; 1.35 for a pair, 1.8 for three or more (a headline may raise both), plus the bonus. */
export function getTurfChainMultiplier(size: number, mods: TurfChainModifiers = {}): number {
  if (!(size >= 2)) return 1;
  const headline = mods.headlineId ? getHeadline(mods.headlineId)?.turfChain : undefined;
  const base = size >= 3 ? (headline?.block ?? 1.8) : (headline?.pair ?? 1.35);
  return Math.round((base + (mods.turfChainBonusAdd ?? 0)) * 100) / 100;
}

interface NeighbourCache {
  /** The spaces and their edge lists the map was built from (compared by identity). */
  spaces: Space[];
  next: Array<readonly string[] | undefined>;
  ids: string[];
  map: Map<string, Set<string>>;
}

const neighbourCache = new WeakMap<readonly Space[], NeighbourCache>();

/**
 * Neighbours in either direction of the edges, kept per board: the layout of an act never changes, and
 * the chains are recomputed at every settle point. The cached map stands while the board holds the same
 * spaces with the same edge lists (a new board or a merged edge list brings new objects).
 */
function undirectedNeighbours(board: readonly Space[]): Map<string, Set<string>> {
  const cached = neighbourCache.get(board);
  if (cached && sameLayout(cached, board)) return cached.map;
  const map = buildNeighbours(board);
  neighbourCache.set(board, {
    spaces: [...board], next: board.map((s) => s.nextNodes), ids: board.map((s) => s.id), map,
  });
  return map;
}

function sameLayout(cached: NeighbourCache, board: readonly Space[]): boolean {
  if (cached.spaces.length !== board.length) return false;
  for (let i = 0; i < board.length; i++) {
    const space = board[i]!;
    if (space !== cached.spaces[i] || space.nextNodes !== cached.next[i] || space.id !== cached.ids[i]) return false;
  }
  return true;
}

function buildNeighbours(board: readonly Space[]): Map<string, Set<string>> {
  const out = new Map<string, Set<string>>();
  const link = (a: string, b: string) => {
    if (a === b) return;
    (out.get(a) ?? out.set(a, new Set()).get(a)!).add(b);
    (out.get(b) ?? out.set(b, new Set()).get(b)!).add(a);
  };
  for (const space of board) for (const next of space.nextNodes ?? []) link(space.id, next);
  return out;
}

/**
 * Two held properties are adjacent when an edge joins them or a single non-property space lies between
 * them; connected groups of two or more form chains.
 */
export function computeTurfChains(board: readonly Space[], playerId: string): TurfChains {
  const held = new Set<string>();
  let heldKey = playerId;
  for (const s of board) {
    if (s.type === 'property' && holdsSpace(s, playerId)) {
      held.add(s.id);
      heldKey += `|${s.id}`;
    }
  }
  if (held.size < 2) return { sizeBySpaceId: {}, edges: [] };
  // The chains depend only on the layout and on what the player holds: read at every settle point, they
  // are rebuilt only when one of the two changed (callers read the result, never change it).
  const neighbours = undirectedNeighbours(board);
  const last = chainCache.get(board);
  if (last && last.heldKey === heldKey && last.neighbours === neighbours) return last.chains;
  const chains = buildChains(board, held, neighbours);
  chainCache.set(board, { heldKey, neighbours, chains });
  return chains;
}

/** The last chains computed per board, with the holdings and layout they were computed from. */
const chainCache = new WeakMap<readonly Space[], { heldKey: string; neighbours: Map<string, Set<string>>; chains: TurfChains }>();

function buildChains(board: readonly Space[], held: ReadonlySet<string>, neighbours: Map<string, Set<string>>): TurfChains {
  const result: TurfChains = { sizeBySpaceId: {}, edges: [] };
  const byId = new Map<string, Space>();
  for (const s of board) byId.set(s.id, s);

  const adjacent = new Map<string, Set<string>>();
  for (const id of held) {
    const set = new Set<string>();
    for (const n of neighbours.get(id) ?? []) {
      if (held.has(n)) set.add(n);
      else if (byId.get(n)?.type !== 'property') {
        for (const m of neighbours.get(n) ?? []) if (m !== id && held.has(m)) set.add(m);
      }
    }
    adjacent.set(id, set);
  }

  const seen = new Set<string>();
  for (const start of held) {
    if (seen.has(start)) continue;
    const group: string[] = [];
    const frontier = [start];
    seen.add(start);
    while (frontier.length > 0) {
      const id = frontier.shift()!;
      group.push(id);
      for (const n of adjacent.get(id) ?? []) {
        if (!seen.has(n)) { seen.add(n); frontier.push(n); }
      }
    }
    if (group.length < 2) continue;
    for (const id of group) result.sizeBySpaceId[id] = group.length;
    const listed = new Set<string>();
    for (const id of group) {
      for (const n of adjacent.get(id) ?? []) {
        const key = id < n ? `${id}|${n}` : `${n}|${id}`;
        if (listed.has(key)) continue;
        listed.add(key);
        result.edges.push({ fromId: id, toId: n, chainSize: group.length, isMonopoly: group.length >= 3 });
      }
    }
  }
  return result;
}
