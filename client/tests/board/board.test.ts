import { computed } from 'vue';
import { describe, expect, it } from 'vitest';
import {
  BoardStore,
  BoardTopologies,
  ORTHOGONAL_PRESETS,
  ProceduralBoardGenerator,
  TILE_SIZE,
  createBoardFromTopology,
  createDefaultBoard,
  getBoardTopology,
  getSpacePosition,
  isInherentGiantLandmark,
  presetSeed,
  type BoardTopology,
  type Space,
  type TopologyNode,
} from '../../core/board';

function reachable(board: Space[], from: string): Set<string> {
  const byId = new Map(board.map((s) => [s.id, s]));
  const seen = new Set([from]);
  const stack = [from];
  while (stack.length) {
    for (const next of byId.get(stack.pop()!)!.nextNodes) {
      if (!seen.has(next)) {
        seen.add(next);
        stack.push(next);
      }
    }
  }
  return seen;
}

describe.each(ORTHOGONAL_PRESETS.map((p) => [p.id]))('board %s', (id) => {
  const board = createDefaultBoard(id);

  it('is a closed graph: every target exists, every space has an exit and every space reaches every other', () => {
    const ids = new Set(board.map((s) => s.id));
    expect(ids.size).toBe(board.length);
    for (const s of board) {
      expect(s.nextNodes.length).toBeGreaterThan(0);
      for (const n of s.nextNodes) expect(ids.has(n)).toBe(true);
    }
    for (const s of board) expect(reachable(board, s.id).size).toBe(board.length);
    expect(board.filter((s) => s.type === 'start').map((s) => s.id)).toEqual(['start']);
  });

  it('fills prices, rents, levels, pools and events by space kind', () => {
    for (const s of board) {
      expect(s.ownerId).toBeNull();
      expect(s.modifiers).toEqual([]);
      if (s.type === 'property') {
        const n = Number(/\d+/.exec(s.id)![0]);
        expect(s.price).toBe(100 + (n % 5) * 30);
        expect(s.baseRent).toBe(Math.floor(s.price * 0.15));
        expect(s.level).toBe(1);
        expect(s.color).toBe(getBoardTopology(id).theme);
        expect(s.spaceEvent?.casualMode).toBeTruthy();
        expect(s.investmentPool).toBe(s.isGiantLandmark ? 0 : undefined);
        expect(s.isInherentGiantLandmark).toBe(s.isGiantLandmark);
      } else {
        expect([s.price, s.baseRent, s.level, s.color]).toEqual([0, 0, 0, 'none']);
        expect(s.spaceEvent).toBeUndefined();
        expect(s.isGiantLandmark).toBe(false);
        expect(s.investmentPool).toBe(s.type === 'crossroads' ? 300 : undefined);
      }
    }
  });
});

describe('createBoardFromTopology', () => {
  const node = (id: string, type: TopologyNode['type'], extra: Partial<TopologyNode> = {}): TopologyNode => ({
    id, x: 0, z: 0, type, landmarkScale: 0, landmarkOffsetX: 0, landmarkOffsetY: 0, landmarkOffsetZ: 0, ...extra,
  });
  const topology = (nodes: TopologyNode[], edges: Array<[string, string]>): BoardTopology => ({
    id: 'hand', name: 'hand', titleZh: '', titleEn: '', shapeBadgeZh: '', shapeBadgeEn: '', description: '',
    gridWidth: 9, gridHeight: 9, nodes, edges: edges.map(([from, to]) => ({ from, to })), startNodeId: 'start',
    theme: 'harlem',
  });

  it('finds forks from the edges: a merge or a two-way street is no fork, two ways on are', () => {
    const board = createBoardFromTopology(
      topology(
        [
          node('start', 'start'), node('merge', 'property'), node('twoway', 'property'), node('fork', 'property'),
          node('a', 'property'), node('b', 'property'), node('orphan', 'fortune'), node('hub', 'start'),
        ],
        [
          ['start', 'merge'], ['a', 'merge'], ['merge', 'twoway'], ['twoway', 'merge'], ['twoway', 'fork'],
          ['fork', 'a'], ['fork', 'b'], ['b', 'start'], ['orphan', 'a'], ['orphan', 'b'],
        ],
      ),
    );
    const type = (id: string) => board.find((s) => s.id === id)!.type;
    expect(type('merge')).toBe('property');
    expect(type('twoway')).toBe('property');
    expect(type('fork')).toBe('crossroads');
    expect(type('orphan')).toBe('crossroads');
    expect(board.find((s) => s.id === 'fork')).toMatchObject({ name: 'space_crossroads', investmentPool: 300, price: 0 });
  });

  it('names unnamed spaces by key, prices an id without digits as 130 and reads famous names', () => {
    const board = createBoardFromTopology(
      topology(
        [
          node('start', 'start'), node('plaza', 'property'), node('t', 'tax'), node('j', 'jail'),
          node('n7', 'property', { name: 'Times Square (Midtown)' }),
          node('n8', 'property', { name: 'Empire State Building', poiType: 'street_parcel' }),
          node('n9', 'property', { name: 'Corner Deli' }),
        ],
        [['start', 'plaza'], ['plaza', 't'], ['t', 'j'], ['j', 'n7'], ['n7', 'n8'], ['n8', 'n9'], ['n9', 'start']],
      ),
    );
    const byId = Object.fromEntries(board.map((s) => [s.id, s]));
    expect(byId.start!.name).toBe('space_go');
    expect(byId.t!.name).toBe('space_tax');
    expect(byId.j!.name).toBe('space_jail');
    expect(byId.plaza).toMatchObject({ name: 'space_plaza', price: 130, baseRent: 19, color: 'harlem' });
    // A famous name makes a giant only where the generator gave no role.
    expect(byId.n7).toMatchObject({ isGiantLandmark: true, investmentPool: 0 });
    expect(byId.n7!.spaceEvent!.rankedMode.rewardMoney).toBe(900);
    expect(byId.n8!.isGiantLandmark).toBe(false);
    expect(byId.n9!.isGiantLandmark).toBe(false);
  });

  it('hands out fresh records, so changing one board leaves the next untouched', () => {
    const a = createDefaultBoard('harlem');
    a[1]!.nextNodes.push('x');
    a[1]!.spaceEvent!.casualMode!.effects!.push({ type: 'Walk', value: 1 });
    a[0]!.modifiers.push({ type: 'banana_trap', durationTurns: 2 });
    const b = createDefaultBoard('harlem');
    expect(b[1]!.nextNodes).not.toContain('x');
    expect(b[1]!.spaceEvent!.casualMode!.effects).not.toContainEqual({ type: 'Walk', value: 1 });
    expect(b[0]!.modifiers).toEqual([]);
  });
});

describe('isInherentGiantLandmark', () => {
  const base = { name: 'Corner Deli', price: 100, isGiantLandmark: false, isInherentGiantLandmark: false };
  it.each([
    ['flagged by birth', { isInherentGiantLandmark: true }, true],
    ['a giant never for sale', { price: 0, isGiantLandmark: true }, true],
    ['a giant by upgrade', { isGiantLandmark: true }, false],
    ['a famous name', { name: 'The Vessel (Hudson Yards)' }, true],
    ['a famous extra name', { name: 'Covent Garden' }, true],
    ['a street lot', { name: 'Wall St. Lot #1' }, false],
    ['an ordinary shop', {}, false],
  ] as const)('%s', (_label, patch, expected) => {
    expect(isInherentGiantLandmark({ ...base, ...patch })).toBe(expected);
  });
});

describe('topologies and positions', () => {
  it('builds each preset once with its own seed and keeps it', () => {
    const i = 6;
    const id = ORTHOGONAL_PRESETS[i]!.id;
    const t = getBoardTopology(id);
    expect(getBoardTopology(id)).toBe(t);
    expect(BoardTopologies.filter((x) => x.id === id)).toEqual([t]);
    expect(t).toEqual(ProceduralBoardGenerator.buildFromPreset(ORTHOGONAL_PRESETS[i]!, presetSeed(i)));
    expect(BoardTopologies[0]!.id).toBe('lower-manhattan');
  });

  it('falls back to the first preset for an unknown layout id', () => {
    expect(getBoardTopology('atlantis').id).toBe('lower-manhattan');
    expect(BoardTopologies.some((t) => t.id === 'atlantis')).toBe(false);
  });

  it.each([
    ['start by id', 'start', 'lower-manhattan', { x: (4 - 10) * TILE_SIZE, z: (4 - 12) * TILE_SIZE }],
    ['start by index', 0, 'lower-manhattan', { x: (4 - 10) * TILE_SIZE, z: (4 - 12) * TILE_SIZE }],
    ['a node on a 25 × 25 grid', 'start', 'harlem', { x: (4 - 12) * TILE_SIZE, z: (10 - 12) * TILE_SIZE }],
    ['an unknown space', 'n999', 'lower-manhattan', { x: 0, z: 0 }],
    ['an index past the end', 999, 'lower-manhattan', { x: 0, z: 0 }],
    ['an unknown layout', 'start', 'atlantis', { x: 0, z: 0 }],
  ] as const)('getSpacePosition: %s', (_label, spaceId, topologyId, expected) => {
    const p = getSpacePosition(spaceId, topologyId);
    expect(p.x).toBeCloseTo(expected.x, 10);
    expect(p.z).toBeCloseTo(expected.z, 10);
  });
});

describe('BoardStore', () => {
  it('builds, queries and empties the board reactively', () => {
    const store = new BoardStore();
    const size = computed(() => store.board.length);
    expect(size.value).toBe(0);
    store.initBoard();
    expect(size.value).toBe(createDefaultBoard('lower-manhattan').length);
    expect(store.getSpacesByType('jail').map((s) => s.id)).toEqual(['n14']);
    expect(store.getSpace('n3')?.type).toBe('crossroads');
    store.initBoard('paris-royale');
    expect(store.board[1]!.name).toBe('Eiffel Tower');
    store.reset();
    expect(size.value).toBe(0);
    expect(store.getSpace('n3')).toBeUndefined();
  });

  it.each([
    ['the nearer branch of a fork', 'n3', 'fortune', 'n21'],
    ['never the space itself', 'n3', 'crossroads', 'n17'],
    ['across the start', 'n38', 'crossroads', 'n3'],
    ['a type absent from the board', 'start', 'plinko', null],
    ['from an unknown space', 'nowhere', 'property', null],
  ] as const)('getNearestSpace: %s', (_label, from, type, expected) => {
    const store = new BoardStore();
    store.initBoard('lower-manhattan');
    expect(store.getNearestSpace(from, type)?.id ?? null).toBe(expected);
  });
});
