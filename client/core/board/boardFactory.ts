import { isFamousGiantLandmarkName, normalizeLandmarkName } from './landmarkNames';
import { DEFAULT_TOPOLOGY } from './presets';
import { getSpaceEventForSpace } from './spaceEvents';
import { getBoardTopology } from './topologies';
import type { BoardTopology, Space, SpaceType, TopologyNode } from './types';

/** Pool every crossroads starts with (the hub jackpot). */
export const CROSSROADS_START_POOL = 300;

const UNNAMED_KEYS: Partial<Record<SpaceType, string>> = {
  crossroads: 'space_crossroads',
  fortune: 'space_fortune',
  tax: 'space_tax',
  jail: 'space_jail',
  start: 'space_go',
};

/** Prices cycle 100..220 with the number in the id (1 when there is none). */
export function propertyPrice(spaceId: string): number {
  const digits = /\d+/.exec(spaceId);
  const n = digits ? Number.parseInt(digits[0], 10) : 1;
  return 100 + (n % 5) * 30;
}

/**
 * A fork needs two ways on that are not the way back; a node reached from
 * nowhere is a fork when it has two exits.
 */
function isFork(id: string, next: Map<string, string[]>, prev: Map<string, string[]>): boolean {
  const outs = next.get(id) ?? [];
  const ins = prev.get(id) ?? [];
  if (ins.length === 0) return outs.length > 1;
  return ins.some((from) => outs.filter((to) => to !== from).length > 1);
}

function spaceType(node: TopologyNode, fork: boolean): SpaceType {
  // The start keeps its role even on a fork: the game needs exactly one start.
  if (node.type === 'start') return 'start';
  return node.type === 'crossroads' || fork ? 'crossroads' : node.type;
}

function indexEdges(topology: BoardTopology): { next: Map<string, string[]>; prev: Map<string, string[]> } {
  const next = new Map<string, string[]>();
  const prev = new Map<string, string[]>();
  for (const { from, to } of topology.edges) {
    (next.get(from) ?? next.set(from, []).get(from)!).push(to);
    (prev.get(to) ?? prev.set(to, []).get(to)!).push(from);
  }
  return { next, prev };
}

/** The board (space list) of a layout; every record is fresh. */
export function createBoardFromTopology(topology: BoardTopology): Space[] {
  const { next, prev } = indexEdges(topology);
  return topology.nodes.map((node) => {
    const type = spaceType(node, isFork(node.id, next, prev));
    const isProperty = type === 'property';
    const name = node.name ?? UNNAMED_KEYS[type] ?? `space_${node.id}`;
    const isGiant =
      isProperty &&
      node.name !== undefined &&
      node.name !== '' &&
      (node.poiType === 'giant_landmark' || (node.poiType === undefined && isFamousGiantLandmarkName(name)));
    const price = isProperty ? propertyPrice(node.id) : 0;
    const space: Space = {
      id: node.id,
      name,
      type,
      color: isProperty ? (node.color ?? topology.theme) : 'none',
      price,
      baseRent: Math.floor(price * 0.15),
      ownerId: null,
      level: isProperty ? 1 : 0,
      modifiers: [],
      nextNodes: [...(next.get(node.id) ?? [])],
      isGiantLandmark: isGiant,
      isInherentGiantLandmark: isGiant,
    };
    if (type === 'crossroads') space.investmentPool = CROSSROADS_START_POOL;
    else if (isGiant) space.investmentPool = 0;
    if (isProperty) space.spaceEvent = getSpaceEventForSpace(node.id, name, isGiant);
    return space;
  });
}

export function createDefaultBoard(topologyId: string = DEFAULT_TOPOLOGY): Space[] {
  const topology = getBoardTopology(topologyId);
  return topology ? createBoardFromTopology(topology) : [];
}

/** A landmark by birth: flagged so, a giant that was never for sale, or a famous name. */
export function isInherentGiantLandmark(
  space: Pick<Space, 'name' | 'price' | 'isGiantLandmark' | 'isInherentGiantLandmark'>,
): boolean {
  return (
    space.isInherentGiantLandmark === true ||
    (space.price === 0 && space.isGiantLandmark === true) ||
    isFamousGiantLandmarkName(space.name)
  );
}

export const BoardFactory = {
  createDefaultBoard,
  createBoardFromTopology,
  getSpaceEventForSpace,
  normalizeLandmarkName,
  isFamousGiantLandmarkName,
  isInherentGiantLandmark,
};
