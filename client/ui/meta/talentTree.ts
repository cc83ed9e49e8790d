// The Tree of Life as drawn: node icons, positions (percent of the canvas) and the edges between nodes.
// Costs, ranks and unlocking rules belong to the meta store.

export interface TalentNodeView {
  id: number;
  icon: string;
  x: number;
  y: number;
}

export const TALENT_NODES: readonly TalentNodeView[] = [
  { id: 1, icon: '👑', x: 50, y: 9 },
  { id: 2, icon: '🧭', x: 78, y: 24 },
  { id: 3, icon: '🔄', x: 22, y: 24 },
  { id: 4, icon: '🔗', x: 78, y: 45 },
  { id: 5, icon: '⚡️', x: 22, y: 45 },
  { id: 6, icon: '🔮', x: 50, y: 55 },
  { id: 7, icon: '🏛️', x: 78, y: 70 },
  { id: 8, icon: '🎪', x: 22, y: 70 },
  { id: 9, icon: '✨', x: 50, y: 81 },
  { id: 10, icon: '💰', x: 50, y: 94 },
];

export const TALENT_EDGES: ReadonlyArray<readonly [number, number]> = [
  [1, 2], [1, 3], [2, 3], [2, 4], [3, 5], [4, 5], [4, 6], [5, 6], [2, 6], [3, 6],
  [4, 7], [5, 8], [6, 7], [6, 8], [7, 8], [7, 9], [8, 9], [9, 10], [6, 9],
];

export const TREE_CANVAS = { width: 360, height: 460 } as const;

export type EdgeStyle = 'solid' | 'half' | 'dim';

/** Solid when both ends hold a rank, half-lit when one does, dim otherwise. */
export function edgeStyle(rankA: number, rankB: number): EdgeStyle {
  const lit = (rankA >= 1 ? 1 : 0) + (rankB >= 1 ? 1 : 0);
  return lit === 2 ? 'solid' : lit === 1 ? 'half' : 'dim';
}

export type NodeState = 'maxed' | 'ranked' | 'unlockable' | 'locked';

export function nodeState(rank: number, maxRank: number, unlocked: boolean): NodeState {
  if (rank >= maxRank) return 'maxed';
  if (rank >= 1) return 'ranked';
  return unlocked ? 'unlockable' : 'locked';
}

/** The first node to select: the highest-numbered unlocked node below its maximum, else node 10. */
export function firstSelectedNode(ranks: Readonly<Record<string, number>>, maxRank: (id: number) => number,
  unlocked: (id: number) => boolean): number {
  for (let id = 10; id >= 1; id -= 1) if (unlocked(id) && (ranks[String(id)] ?? 0) < maxRank(id)) return id;
  return 10;
}
