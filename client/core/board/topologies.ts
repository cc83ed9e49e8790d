import { ProceduralBoardGenerator } from './generator';
import { DEFAULT_TOPOLOGY, ORTHOGONAL_PRESETS, presetSeed } from './presets';
import type { BoardTopology, ScenePosition } from './types';

/** Edge length of one grid cell in scene units. */
export const TILE_SIZE = 0.85;
/** Grid size assumed for a layout that does not state one. */
const FALLBACK_GRID_SIZE = 20;

/**
 * Built layouts, generated on first use. Preset i always uses the seed
 * 20261024 + 101 × i, so every caller sees the same board for an id.
 */
export class TopologyRegistry {
  readonly topologies: BoardTopology[] = [];

  constructor() {
    this.topologies.push(this.buildPreset(0));
  }

  private buildPreset(index: number): BoardTopology {
    return ProceduralBoardGenerator.buildFromPreset(ORTHOGONAL_PRESETS[index]!, presetSeed(index));
  }

  /** The layout with this id when it is built or is a preset; no fallback. */
  find(id: string): BoardTopology | undefined {
    const cached = this.topologies.find((t) => t.id === id);
    if (cached) return cached;
    const index = ORTHOGONAL_PRESETS.findIndex((p) => p.id === id);
    if (index < 0) return undefined;
    const built = this.buildPreset(index);
    this.topologies.push(built);
    return built;
  }

  /** The layout with this id; an unknown id gives the first preset. */
  get(id: string): BoardTopology {
    return this.find(id) ?? (this.find(ORTHOGONAL_PRESETS[0]!.id) as BoardTopology);
  }
}

const registry = new TopologyRegistry();

/** Layouts built so far (the first preset from the start). */
export const BoardTopologies: readonly BoardTopology[] = registry.topologies;

export function getBoardTopology(id: string = DEFAULT_TOPOLOGY): BoardTopology {
  return registry.get(id);
}

/** Scene position {x, z} of a space; (0, 0) for an unknown layout or space. */
export function getSpacePosition(
  spaceId: string | number,
  topologyId: string = DEFAULT_TOPOLOGY,
): ScenePosition {
  const topology = registry.find(topologyId);
  if (!topology) return { x: 0, z: 0 };
  const node =
    topology.nodes.find((n) => n.id === String(spaceId)) ??
    (isIndex(spaceId) ? topology.nodes[Number(spaceId)] : undefined);
  if (!node) return { x: 0, z: 0 };
  const width = topology.gridWidth ?? FALLBACK_GRID_SIZE;
  const height = topology.gridHeight ?? FALLBACK_GRID_SIZE;
  return {
    x: (node.x - (width - 1) / 2) * TILE_SIZE,
    z: (node.z - (height - 1) / 2) * TILE_SIZE,
  };
}

function isIndex(id: string | number): boolean {
  return typeof id === 'number' ? Number.isInteger(id) && id >= 0 : /^\d+$/.test(id);
}
