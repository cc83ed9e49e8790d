// Costs and prerequisites of the Tree of Life nodes and the World Wonder eras.

export interface TreeNodeRule {
  maxRank: number;
  costs: readonly number[];
  /** Any one of these at rank 1 or more unlocks the node; none means always unlocked. */
  prerequisites: readonly string[];
}

export const TREE_NODES: Readonly<Record<string, TreeNodeRule>> = {
  1: { maxRank: 2, costs: [220, 420], prerequisites: ['2', '3'] },
  2: { maxRank: 3, costs: [90, 170, 280], prerequisites: ['4', '6'] },
  3: { maxRank: 3, costs: [90, 170, 280], prerequisites: ['5', '6'] },
  4: { maxRank: 3, costs: [70, 140, 230], prerequisites: ['6', '7'] },
  5: { maxRank: 3, costs: [70, 140, 230], prerequisites: ['6', '8'] },
  6: { maxRank: 3, costs: [85, 160, 260], prerequisites: ['7', '8', '9'] },
  7: { maxRank: 3, costs: [75, 140, 220], prerequisites: ['9'] },
  8: { maxRank: 2, costs: [60, 130], prerequisites: ['9'] },
  9: { maxRank: 3, costs: [45, 95, 170], prerequisites: ['10'] },
  10: { maxRank: 3, costs: [35, 80, 150], prerequisites: [] },
};

export const WONDER_BASE_COST: Readonly<Record<string, number>> = { 1: 40, 2: 75, 3: 115, 4: 165 };

export function isNodeUnlocked(id: string, ranks: Readonly<Record<string, number>>): boolean {
  const node = TREE_NODES[id];
  if (!node) return false;
  return node.prerequisites.length === 0 || node.prerequisites.some((p) => (ranks[p] ?? 0) >= 1);
}

/** The next rank's cost, or null at the maximum (or for an unknown node). */
export function nextNodeCost(id: string, ranks: Readonly<Record<string, number>>): number | null {
  const node = TREE_NODES[id];
  const rank = ranks[id] ?? 0;
  return node && rank < node.maxRank ? node.costs[rank]! : null;
}

export function wonderCost(eraId: string, defeatedCities: number): number {
  const base = WONDER_BASE_COST[eraId] ?? 0;
  return Math.max(20, Math.round(base * (1 - Math.min(0.4, 0.05 * defeatedCities))));
}
