import { derived, ref } from '../state/reactivity';
import { createDefaultBoard } from './boardFactory';
import { DEFAULT_TOPOLOGY } from './presets';
import type { Space } from './types';

/** The reactive board the table plays on. */
export class BoardStore {
  private readonly spaces = ref<Space[]>([]);
  private readonly byId = derived(() => [this.spaces.value, this.spaces.value.length] as const,
    ([spaces]) => new Map(spaces.map((s) => [s.id, s] as const)));

  get board(): Space[] {
    return this.spaces.value;
  }

  set board(spaces: Space[]) {
    this.spaces.value = spaces;
  }

  /** Replaces the board with a fresh default board of the layout. */
  initBoard(topologyId: string = DEFAULT_TOPOLOGY): void {
    this.spaces.value = createDefaultBoard(topologyId);
  }

  getSpace(id: string): Space | undefined {
    return this.byId.value.get(id);
  }

  getSpacesByType(type: string): Space[] {
    return this.spaces.value.filter((s) => s.type === type);
  }

  /**
   * The closest space of a type along the movement graph, at least one hop
   * away (so standing on one does not count); null when none is reachable.
   */
  getNearestSpace(fromId: string, type: string): Space | null {
    const byId = this.byId.value;
    if (!byId.has(fromId)) return null;
    const seen = new Set<string>([fromId]);
    let frontier = [fromId];
    while (frontier.length > 0) {
      const nextFrontier: string[] = [];
      for (const id of frontier) {
        for (const nextId of byId.get(id)?.nextNodes ?? []) {
          const space = byId.get(nextId);
          if (!space) continue;
          if (space.type === type) return space;
          if (seen.has(nextId)) continue;
          seen.add(nextId);
          nextFrontier.push(nextId);
        }
      }
      frontier = nextFrontier;
    }
    return null;
  }

  reset(): void {
    this.spaces.value = [];
  }
}
