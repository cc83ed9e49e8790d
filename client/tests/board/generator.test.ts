import { describe, expect, it } from 'vitest';
import {
  LANDMARK_POOLS,
  ORTHOGONAL_PRESETS,
  ProceduralBoardGenerator,
  SeededLcg,
  presetSeed,
  type BoardPreset,
  type BoardTopology,
} from '../../core/board';

/** Reference LCG in exact integer arithmetic. */
function referenceStates(seed: number, count: number): number[] {
  let s = BigInt(seed >>> 0 || 1337420);
  const out: number[] = [];
  for (let i = 0; i < count; i++) {
    s = (1664525n * s + 1013904223n) % 2n ** 32n;
    out.push(Number(s));
  }
  return out;
}

function preset(segments: Array<[number, number, number, number]>, overrides: Partial<BoardPreset> = {}): BoardPreset {
  return {
    id: 'test',
    name: 'Test',
    titleZh: '测试',
    titleEn: 'Test',
    shapeBadgeZh: '测',
    shapeBadgeEn: 'TEST',
    description: 'test layout',
    colorGroup: 'midtown',
    landmarkPool: 'midtown',
    gridWidth: 25,
    gridHeight: 25,
    start: { x: 0, z: 0 },
    segments: segments.map(([x1, z1, x2, z2]) => ({ from: { x: x1, z: z1 }, to: { x: x2, z: z2 } })),
    ...overrides,
  };
}

const coords = (t: BoardTopology): string[] => t.nodes.map((n) => `${n.id}@${n.x},${n.z}`);

describe('SeededLcg', () => {
  it.each([1, 20261024, 0xffffffff, 2 ** 32 + 5, -7])('follows the exact 32-bit recurrence for seed %s', (seed) => {
    const lcg = new SeededLcg(seed);
    for (const state of referenceStates(seed, 50)) expect(lcg.next()).toBe(state / 2 ** 32);
  });

  it('replaces seed 0 with 1337420', () => {
    const a = new SeededLcg(0);
    const b = new SeededLcg(1337420);
    expect([a.next(), a.next()]).toEqual([b.next(), b.next()]);
  });

  it('nextInt stays in range and shuffle permutes a copy deterministically', () => {
    const lcg = new SeededLcg(99);
    for (let i = 0; i < 500; i++) {
      const v = lcg.nextInt(-2, 3);
      expect(v).toBeGreaterThanOrEqual(-2);
      expect(v).toBeLessThanOrEqual(3);
    }
    const list = Object.freeze(['a', 'b', 'c', 'd', 'e', 'f']);
    const shuffled = new SeededLcg(7).shuffle(list);
    expect(shuffled).toEqual(new SeededLcg(7).shuffle(list));
    expect([...shuffled].sort()).toEqual([...list]);
    expect(() => new SeededLcg(1).pick([])).toThrow(RangeError);
  });
});

describe('walking the streets', () => {
  it('walks a length-3 segment in two steps, the last ending on the segment end', () => {
    const t = ProceduralBoardGenerator.buildFromPreset(
      preset([[0, 0, 3, 0], [3, 0, 3, 4], [3, 4, 0, 4], [0, 4, 0, 0]]),
    );
    expect(coords(t)).toEqual(['start@0,0', 'n1@2,0', 'n2@3,0', 'n3@3,2', 'n4@3,4', 'n5@1,4', 'n6@0,4', 'n7@0,2']);
    expect(t.edges.at(-1)).toEqual({ from: 'n7', to: 'start' });
  });

  it('adds a retraced edge once and keeps the direction of each segment', () => {
    const t = ProceduralBoardGenerator.buildFromPreset(
      preset([[0, 0, 4, 0], [0, 0, 4, 0], [4, 0, 0, 0]]),
    );
    expect(t.edges).toEqual([
      { from: 'start', to: 'n1' },
      { from: 'n1', to: 'n2' },
      { from: 'n2', to: 'n1' },
      { from: 'n1', to: 'start' },
    ]);
  });

  it('gives a node two exits the crossroads role and a merge node none', () => {
    // start → n1 → n2 splits into two branches that merge again at n5.
    const t = ProceduralBoardGenerator.buildFromPreset(
      preset([[0, 0, 4, 0], [4, 0, 8, 0], [4, 0, 4, 4], [8, 0, 8, 4], [4, 4, 8, 4], [8, 4, 8, 8], [8, 8, 0, 8], [0, 8, 0, 0]]),
    );
    const byXZ = (x: number, z: number) => t.nodes.find((n) => n.x === x && n.z === z)!;
    expect(byXZ(4, 0)).toMatchObject({ type: 'crossroads', name: 'space_crossroads_grand', poiType: 'crossroads' });
    expect(byXZ(8, 4).type).not.toBe('crossroads');
    expect(t.nodes.filter((n) => n.type === 'crossroads')).toHaveLength(1);
  });
});

describe('classifying nodes', () => {
  it('has a jail only from the eleventh ordinary node on', () => {
    const loop = (w: number, h: number) =>
      ProceduralBoardGenerator.buildFromPreset(preset([[0, 0, w, 0], [w, 0, w, h], [w, h, 0, h], [0, h, 0, 0]]));
    const ten = loop(4, 6); // 9 ordinary nodes
    expect(ten.nodes).toHaveLength(10);
    expect(ten.nodes.some((n) => n.type === 'jail')).toBe(false);
    // 11 ordinary nodes, but the eleventh has no free plot beside it.
    const twelve = loop(6, 6);
    expect(twelve.nodes).toHaveLength(12);
    expect(twelve.nodes.some((n) => n.type === 'jail')).toBe(false);
    // 13 ordinary nodes: the twelfth is the first with a free plot and becomes the jail.
    const fourteen = loop(6, 8);
    expect(fourteen.nodes.filter((n) => n.type === 'jail')).toMatchObject([
      { id: 'n12', name: 'space_jail_precinct', poiType: 'prison', landmarkScale: 0.64 },
    ]);
  });

  it('places fortune on every sixth and tax on every tenth ordinary node, one pavilion each', () => {
    const t = ProceduralBoardGenerator.buildFromPreset(ORTHOGONAL_PRESETS[5]!, presetSeed(5));
    const ordinary = t.nodes.filter((n) => n.type !== 'start' && n.type !== 'crossroads');
    const jailIndex = ordinary.findIndex((n) => n.type === 'jail');
    expect(jailIndex).toBeGreaterThanOrEqual(10);
    ordinary.forEach((n, i) => {
      const k = i + 1;
      if (n.type === 'jail') return;
      expect(n.type).toBe(k % 6 === 0 ? 'fortune' : k % 10 === 0 ? 'tax' : 'property');
    });
    expect(t.nodes.filter((n) => n.name === 'space_fortune_pavilion')).toHaveLength(1);
    expect(t.nodes.filter((n) => n.name === 'space_tax_pavilion')).toHaveLength(1);
    for (const n of t.nodes.filter((x) => (x.type === 'fortune' || x.type === 'tax') && !x.name)) {
      expect([n.landmarkScale, n.landmarkOffsetX, n.landmarkOffsetZ]).toEqual([1, 0, 0]);
    }
  });

  it.each(ORTHOGONAL_PRESETS.map((p, i) => [p.id, i] as const))(
    '%s: giants come from the front of its pool in order, at most 4 giants and 3 shops',
    (_id, i) => {
      const p = ORTHOGONAL_PRESETS[i]!;
      const t = ProceduralBoardGenerator.buildFromPreset(p, presetSeed(i));
      const giants = t.nodes.filter((n) => n.poiType === 'giant_landmark').map((n) => n.name);
      expect(giants.length).toBeGreaterThanOrEqual(1);
      expect(giants.length).toBeLessThanOrEqual(4);
      expect(giants).toEqual(LANDMARK_POOLS[p.landmarkPool].names.slice(0, giants.length));
      const shops = t.nodes.filter((n) => n.poiType === 'landmark').map((n) => n.name);
      expect(shops.length).toBeLessThanOrEqual(3);
      expect(new Set(shops).size).toBe(shops.length);
      expect(t.nodes.every((n) => n.type !== 'property' || n.color === p.colorGroup)).toBe(true);
      // Landmark plots never sit on the road or share a cell.
      const road = new Set(t.nodes.map((n) => `${n.x},${n.z}`));
      const plots = t.nodes
        .filter((n) => n.landmarkScale > 0 && (n.landmarkOffsetX !== 0 || n.landmarkOffsetZ !== 0))
        .map((n) => `${n.x + Math.round(n.landmarkOffsetX / 0.85)},${n.z + Math.round(n.landmarkOffsetZ / 0.85)}`);
      expect(new Set(plots).size).toBe(plots.length);
      expect(plots.filter((c) => road.has(c))).toEqual([]);
    },
  );

  it('gives the same preset a different shop order under another seed, and the same ids', () => {
    const a = ProceduralBoardGenerator.buildFromPreset(ORTHOGONAL_PRESETS[0]!, 1);
    const b = ProceduralBoardGenerator.buildFromPreset(ORTHOGONAL_PRESETS[0]!, 2);
    expect(coords(a)).toEqual(coords(b));
    const shops = (t: BoardTopology) => t.nodes.filter((n) => n.poiType === 'landmark').map((n) => n.name);
    expect(shops(a)).not.toEqual(shops(b));
  });
});

describe('computeSidewalkOffset', () => {
  const road = (...cells: string[]) => new Set(cells);
  it.each([
    ['open ground: first candidate (left)', 10, 10, road(), road(), [8, 10, -1.7, 0]],
    ['road on the left cell', 10, 10, road('8,10'), road(), [10, 8, 0, -1.7]],
    ['road on the left midpoint only', 10, 10, road('9,10'), road(), [10, 8, 0, -1.7]],
    ['left on road, up reserved', 10, 10, road('8,10'), road('10,8'), [12, 10, 1.7, 0]],
    ['facing away from the centre wins over a closer cell', 18, 10, road(), road(), [18, 8, 0, -1.7]],
    ['equal best scores: the earlier candidate wins', 18, 18, road(), road(), [16, 18, -1.7, 0]],
  ] as const)('%s', (_label, x, z, roads, reserved, [gx, gz, ox, oz]) => {
    const r = ProceduralBoardGenerator.computeSidewalkOffset(x, z, roads, 21, 21, reserved);
    expect(r.targetGx).toBe(gx);
    expect(r.targetGz).toBe(gz);
    expect(r.offsetX).toBeCloseTo(ox, 10);
    expect(r.offsetZ).toBeCloseTo(oz, 10);
  });
});
