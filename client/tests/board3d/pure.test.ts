import { describe, expect, it } from 'vitest';
import type { Space, TopologyNode } from '../../core/board/types';
import { stakeBadge, surrealChip, twistButtonText } from '../../ui/board3d/overlay';
import { cascadePreview, previewChipText } from '../../ui/board3d/surrealPreview';
import { createSurrealWorld } from '../../core/surreal/world';
import { polygonRings, smoothRing, trackLinesOf } from '../../ui/board3d/gisShapes';
import { buildCity } from '../../ui/board3d/city';
import { InstancedMesh, Mesh, type Object3D } from 'three';
import { getBoardTopology } from '../../core/board/topologies';
import { ORTHOGONAL_PRESETS } from '../../core/board/presets';
import { cornerOffsets, spreadTokens } from '../../ui/board3d/corners';
import { PROP_PICTURES, chooseProps, gridHash, panLimits, planCourtyards } from '../../ui/board3d/diorama';
import { facingForStep, mirrored, poseAngle, stepAngle, viewOfAngle } from '../../ui/board3d/facing';
import { BoardGeometry, gisToGrid, gridToWorld } from '../../ui/board3d/geometry';
import { hopPose, hopSpeed } from '../../ui/board3d/hops';
import { directionAnchor, placeRouteLabels } from '../../ui/board3d/routeLabels';
import { clampTarget, decayShake, effectiveZoom, panTarget, shakeAfterEvent, baseZoom } from '../../ui/board3d/camera';

describe('grid to world', () => {
  it('centres the grid and scales by 0.85', () => {
    expect(gridToWorld(10, 12, 21, 25)).toEqual({ x: 0, z: 0 });
    expect(gridToWorld(0, 0, 21, 25)).toEqual({ x: -8.5, z: -10.2 });
    const p = gridToWorld(20, 24, 21, 25);
    expect(p.x).toBeCloseTo(8.5);
    expect(p.z).toBeCloseTo(10.2);
  });

  it('maps longitude across and latitude north-up onto the grid', () => {
    const b = { minLon: 10, maxLon: 20, minLat: 40, maxLat: 50 };
    expect(gisToGrid(10, 50, b, 11, 21)).toEqual({ x: 0, z: 0 });
    expect(gisToGrid(20, 40, b, 11, 21)).toEqual({ x: 10, z: 20 });
    expect(gisToGrid(15, 45, b, 11, 21)).toEqual({ x: 5, z: 10 });
  });

  it('puts unknown spaces at the centre and gives an empty board a 20 × 20 base', () => {
    const topo = getBoardTopology('lower-manhattan');
    const g = new BoardGeometry(topo);
    const start = topo.nodes.find((n) => n.id === topo.startNodeId)!;
    expect(g.position(start.id)).toEqual(gridToWorld(start.x, start.z, topo.gridWidth, topo.gridHeight));
    expect(g.position('no-such-space')).toEqual({ x: 0, z: 0 });
    const empty = new BoardGeometry({ ...topo, nodes: [], edges: [] });
    expect(empty.bounds()).toEqual({ minX: -10, maxX: 10, minZ: -10, maxZ: 10 });
  });
});

describe('corner spreading', () => {
  it('seats four tokens on the four corners in id order; a fifth shares the third corner', () => {
    const o = cornerOffsets(['p3', 'bot_2', 'p1', 'bot_1', 'p5']);
    expect(o.get('bot_1')).toEqual({ dx: -0.42, dz: -0.38 });
    expect(o.get('bot_2')).toEqual({ dx: 0.42, dz: -0.38 });
    expect(o.get('p1')).toEqual({ dx: -0.42, dz: 0.38 });
    expect(o.get('p3')).toEqual({ dx: 0.42, dz: 0.38 });
    expect(o.get('p5')).toEqual({ dx: -0.42, dz: 0.38 });
  });

  it('keeps a lone token centred and spreads each space separately', () => {
    const o = spreadTokens([{ id: 'a', spaceId: 's1' }, { id: 'b', spaceId: 's2' }, { id: 'c', spaceId: 's2' }]);
    expect(o.get('a')).toEqual({ dx: 0, dz: 0 });
    expect(o.get('b')).toEqual({ dx: -0.42, dz: -0.38 });
    expect(o.get('c')).toEqual({ dx: 0.42, dz: -0.38 });
  });
});

describe('hop speed table', () => {
  it.each([
    ['bot, fast', true, 2, 0.85, 12.5],
    ['bot, normal', true, 1, 0.85, 6.8],
    ['human, fast', false, 2, 0.85, 6.2],
    ['human, normal', false, 1, 1.7, 3.6],
    ['bot long hop', true, 1, 4, 3.25],
    ['bot very long hop floors at 2.6', true, 2, 10, 2.6],
    ['human long hop', false, 2, 5, 1.2],
    ['human very long hop floors at 0.8', false, 1, 12, 0.8],
  ])('%s', (_n, isBot, turnSpeed, length, speed) => {
    expect(hopSpeed({ isBot, turnSpeed, length })).toBeCloseTo(speed);
  });

  it('arcs 1.5 high on short hops and 0.4 × length on long ones, squashing at the top', () => {
    expect(hopPose(0, 0.85).y).toBeCloseTo(0.5);
    expect(hopPose(0.5, 0.85)).toEqual({ y: 2, scaleX: 0.8, scaleY: 1.4 });
    expect(hopPose(0.5, 10).y).toBeCloseTo(4.5);
  });
});

describe('facing', () => {
  it.each([
    [1, 0, false, 'right'],
    [0, 1, false, 'left'],
    [-1, 0, true, 'left'],
    [0, -1, true, 'right'],
    [-0.005, 0, false, 'left'],
  ] as const)('a step (%d, %d) shows the back: %s, towards %s', (dx, dz, back, toward) => {
    expect(facingForStep(dx, dz)).toEqual({ back, toward });
  });

  it('keeps the side when stepping straight along the view and mirrors a picture facing the other way', () => {
    expect(facingForStep(1, 1, 'left').toward).toBe('left');
    expect(mirrored('left', 'right')).toBe(true);
    expect(mirrored('right', 'right')).toBe(false);
  });

  it('turns at 3.2 rad/s through an edge-on pose into the back view', () => {
    const front = poseAngle({ back: false, toward: 'right' });
    const back = poseAngle({ back: true, toward: 'right' });
    expect(viewOfAngle(front)).toEqual({ back: false, toward: 'right', width: expect.closeTo(1, 6) });
    const mid = stepAngle(front, back, 0.2);
    expect(mid).toBeCloseTo(front + 0.64);
    let a = front;
    for (let i = 0; i < 40; i++) a = stepAngle(a, back, 0.05);
    expect(a).toBe(back);
    expect(viewOfAngle(a).back).toBe(true);
    expect(viewOfAngle(0).width).toBeCloseTo(0.2);
  });
});

describe('park props', () => {
  it('hashes grid points as unsigned 32-bit values, deterministically', () => {
    const h = gridHash(3, 7);
    expect(h).toBe(gridHash(3, 7));
    expect(h).toBeGreaterThanOrEqual(0);
    expect(h).toBeLessThan(2 ** 32);
    expect(gridHash(3, 7)).not.toBe(gridHash(7, 3));
    expect(gridHash(0, 0)).toBe(gridHash(0, 0) >>> 0);
  });

  it.each(ORTHOGONAL_PRESETS.map((p) => [p.id]))('%s: at most eight props, spread out and clear of anchors', (id) => {
    const topo = getBoardTopology(id);
    const plan = planCourtyards(topo.nodes, topo.edges, topo.gridWidth, topo.gridHeight);
    const props = chooseProps(plan);
    expect(props.length).toBeGreaterThan(0);
    expect(props.length).toBeLessThanOrEqual(8);
    props.forEach((p, i) => {
      expect(p.picture).toBe(PROP_PICTURES[i % 5]);
      expect(p.courtyard.kind).toBe('park');
      for (const a of plan.anchors) expect(Math.hypot(a.x - p.courtyard.world.x, a.z - p.courtyard.world.z)).toBeGreaterThanOrEqual(2.55);
      for (const q of props.slice(0, i)) {
        expect(Math.hypot(q.courtyard.world.x - p.courtyard.world.x, q.courtyard.world.z - p.courtyard.world.z)).toBeGreaterThanOrEqual(4.2);
      }
    });
    // Inner blocks come first.
    const firstOuter = props.findIndex((p) => !p.courtyard.inner);
    if (firstOuter >= 0) expect(props.slice(firstOuter).every((p) => !p.courtyard.inner)).toBe(true);
  });

  it('skips node points and turns points beside a landmark anchor into plinths', () => {
    const node = (id: string, x: number, z: number, type: TopologyNode['type']): TopologyNode =>
      ({ id, x, z, type, landmarkScale: 1, landmarkOffsetX: 0, landmarkOffsetY: 0, landmarkOffsetZ: 1.7 });
    const plan = planCourtyards([node('a', 0, 0, 'start'), node('b', 4, 0, 'property')], [{ from: 'a', to: 'b' }], 5, 1);
    const at = (x: number, z: number) => plan.courtyards.find((c) => c.gx === x && c.gz === z);
    expect(at(0, 0)).toBeUndefined();
    expect(at(4, 0)).toBeUndefined();
    expect(at(2, 0)).toBeUndefined(); // the edge's midpoint
    expect(at(0, 2)?.kind).toBe('plinth');
    expect(at(4, 2)?.kind).toBe('plinth');
    expect(at(2, 2)?.kind).toBe('park');
  });
});

describe('route labels', () => {
  it('places each label by its route direction and flips one that would overlap', () => {
    const placed = placeRouteLabels([
      { x: 400, y: 300, dirY: -1 },
      { x: 450, y: 310, dirY: -1 },
      { x: 900, y: 300, dirY: 1 },
    ]);
    expect(placed.map((p) => p.side)).toEqual(['above', 'below', 'below']);
    expect(placed[0]!.cy).toBe(268);
  });

  it('flips a label whose other side only touches its neighbour (projected coordinates carry rounding)', () => {
    const y = 482.5929545901816;
    const placed = placeRouteLabels([{ x: 689.59, y, dirY: 0.16 }, { x: 590.41, y, dirY: 0.16 }]);
    expect(placed.map((p) => p.side)).toEqual(['below', 'above']);
  });

  it('moves a label further out on its side when both sides are taken, and no two labels overlap', () => {
    const placed = placeRouteLabels([
      { x: 0, y: 0, dirY: -1 }, { x: 0, y: 0, dirY: 1 }, { x: 10, y: 0, dirY: -1 }, { x: 20, y: 10, dirY: 1 },
    ]);
    expect(placed.map((p) => p.side)).toEqual(['above', 'below', 'above', 'below']);
    expect(placed[2]!.shift).toBe(64);
    for (const [i, a] of placed.entries()) {
      for (const b of placed.slice(i + 1)) {
        expect(Math.abs(a.cx - b.cx) >= 175 - 0.5 || Math.abs(a.cy - b.cy) >= 64 - 0.5).toBe(true);
      }
    }
  });

  it('anchors a direction label min(1.15, 0.55 × distance) towards the first space', () => {
    expect(directionAnchor({ x: 0, z: 0 }, { x: 0.85, z: 0 }).x).toBeCloseTo(0.4675);
    expect(directionAnchor({ x: 0, z: 0 }, { x: 0, z: 5 }).z).toBeCloseTo(1.15);
  });
});

describe('camera', () => {
  it.each([[400, 50], [600, 56], [900, 65], [1280, 75]])('base zoom for a %i px window is %i', (w, z) => {
    expect(baseZoom(w)).toBe(z);
  });

  it('clamps the user offset and the zoom', () => {
    expect(effectiveZoom(75, 40)).toBe(103);
    expect(effectiveZoom(50, -30)).toBe(34);
  });

  it('pans along the diagonal view and never past the clamp', () => {
    const limits = panLimits(21, 25);
    expect(limits).toEqual({ x: 14, z: 14 });
    expect(panLimits(40, 40)).toEqual({ x: 23, z: 23 });
    const p = panTarget({ x: 0, z: 0 }, 10, 0, 75, limits);
    expect(p.x).toBeCloseTo(-10 / (75 * 1.414));
    expect(p.z).toBeCloseTo(10 / (75 * 1.414));
    expect(panTarget({ x: 13.9, z: 0 }, -100000, 0, 75, limits)).toEqual({ x: 14, z: -14 });
    expect(clampTarget({ x: -99, z: 99 }, limits)).toEqual({ x: -14, z: 14 });
  });

  it('shakes hard on ruinous events, lightly on jackpots, and settles', () => {
    expect(shakeAfterEvent('card_death', 0)).toBe(2);
    expect(shakeAfterEvent('jackpot_win', 0.2)).toBe(0.85);
    expect(shakeAfterEvent('jackpot_win', 1.5)).toBe(1.5);
    expect(shakeAfterEvent('float', 0.3)).toBe(0.3);
    let s = 2;
    let frames = 0;
    while (s > 0 && frames < 200) { s = decayShake(s, 1 / 60); frames++; }
    expect(frames).toBe(29);
  });
});

describe('landmark stake badge', () => {
  const space = (over: Partial<Space>): Space => ({
    id: 's', name: 'Tower', type: 'property', color: 'midtown', price: 200, baseRent: 20, ownerId: null, level: 0,
    modifiers: [], nextNodes: [], ...over,
  });
  it.each([
    ['nothing of mine', space({ ownerId: 'b1' }), 0, undefined, null],
    ['a stake in an unowned pool', space({ investmentPool: 700, investorShares: { p1: 2 } }), 0, undefined, '★2'],
    ['a giant landmark as the engine marks it', space({ investmentPool: 300, investorShares: { p1: 1, b1: 1, b2: 1 }, isGiantLandmark: true }), 0, undefined, '👑'],
    ['my chain of two', space({ ownerId: 'p1', level: 1 }), 2, undefined, /^🔗×/],
    ['my chain of three', space({ ownerId: 'p1', level: 1 }), 3, undefined, /^👑×/],
    ['a rival chain', space({ ownerId: 'b1', level: 1 }), 3, undefined, null],
    ['a spirit spire anywhere', space({ ownerId: 'b1' }), 0, 'spirit_spire', '🔮Spire'],
    ['a wealth monolith', space({ ownerId: 'p1' }), 2, 'wealth_monolith', '💎×1.3'],
  ] as const)('%s', (_n, s, chain, monument, expected) => {
    const badge = stakeBadge(s, 'p1', chain, monument);
    if (expected === null) expect(badge).toBeNull();
    else if (typeof expected === 'string') expect(badge?.text).toBe(expected);
    else expect(badge?.text).toMatch(expected);
  });

  it('shows the multiplier the run scores with', () => {
    const badge = stakeBadge(space({ ownerId: 'p1', level: 1 }), 'p1', 3, undefined, (n) => (n === 3 ? 2.5 : 1));
    expect(badge?.text).toBe('👑×2.5');
  });
});

describe('surreal state chip', () => {
  const st = (stateId: string, stacks: number) => ({ stateId, stacks, polarity: 1, ownerId: 'p1' }) as never;
  it.each([
    [[], ''],
    [[st('tulip_bubble', 1)], '🌷'],
    [[st('tulip_bubble', 3)], '🌷×3'],
    [[st('mirage_twin', 2), st('tulip_bubble', 1), st('omen_seal', 1)], '🎭×2 +2'],
  ])('%j → %s', (states, text) => {
    expect(surrealChip(states)).toBe(text);
  });
});

describe('landing preview extras', () => {
  it.each([
    ['🏛️ Claim Turf · 200', 0, '🏛️ Claim Turf · 200'],
    ['🏛️ Claim Turf · 200', 1, '🏛️ Claim Turf · 200'],
    ['🏛️ Claim Turf · 200', 3, '🏛️ Claim Turf · 200 ⚡3x'],
  ])('chip %s with a chain of %i → %s', (summary, chain, text) => {
    expect(previewChipText(summary, chain)).toBe(text);
  });

  it('offers a twist with both pivot words', () => {
    expect(twistButtonText(['WEIGHT', 'WAIT'])).toBe('🔄 [WEIGHT]➔[WAIT]');
  });

  it('predicts the cascade on a copy: the run’s world is untouched and the touched tiles are board spaces', () => {
    const spaces = Array.from({ length: 12 }, (_, i) => ({ id: `s${i}`, type: i === 0 ? 'start' : 'property', ownerId: null, level: 0, price: 200 }));
    const world = createSurrealWorld({
      act: 2, spaces: spaces as never,
      players: [{ id: 'p1', name: 'You', isHuman: true, isBoss: false, money: 1500, shields: 0, positionIndex: 0 },
        { id: 'b1', name: 'Boss', isHuman: false, isBoss: true, money: 1500, shields: 0, positionIndex: 0 }],
      lexicalCharges: 2,
    });
    const before = JSON.stringify(world);
    const preview = { cardId: 'the_magician', reversed: false, path: ['s0', 's1', 's2', 's3', 's4'], targetId: 's4' } as never;
    const cascade = cascadePreview(world, preview, 'p1');
    expect(JSON.stringify(world)).toBe(before);
    expect(cascade.chainLength).toBeGreaterThan(0);
    for (const id of cascade.affectedSpaceIds) expect(spaces.some((s) => s.id === id)).toBe(true);
    expect(cascadePreview(null, preview, 'p1').chainLength).toBe(0);
  });
});

describe('map-traced boards', () => {
  const square = (n: number): Array<[number, number]> => Array.from({ length: n }, (_, i) => {
    const a = (i / n) * Math.PI * 2;
    return [Math.cos(a), Math.sin(a)];
  });

  it('reads the rings of a Polygon and a MultiPolygon, nothing else', () => {
    const ring = square(4);
    expect(polygonRings({ type: 'Polygon', coordinates: [ring, ring] })).toHaveLength(2);
    expect(polygonRings({ type: 'MultiPolygon', coordinates: [[ring], [ring, ring]] })).toHaveLength(3);
    expect(polygonRings({ type: 'LineString', coordinates: ring })).toEqual([]);
    expect(polygonRings(null)).toEqual([]);
    expect(trackLinesOf({ trackLine: [[0, 0], [1, 1]] })).toHaveLength(1);
    expect(trackLinesOf({ trackLines: [[[0, 0], [1, 1]], [[2, 2]]] })).toHaveLength(1);
  });

  it('smooths rings of more than 20 points at 4 samples per vertex and keeps short rings as they are', () => {
    const pts = (n: number) => square(n).map(([x, z]) => ({ x, z }));
    const closed = [...pts(8), pts(8)[0]!];
    expect(smoothRing(closed)).toEqual(pts(8));
    expect(smoothRing(pts(20))).toHaveLength(20);
    expect(smoothRing(pts(21))).toHaveLength(84);
  });

  it('draws the outline and the transit lines instead of the slabs and the road strips', () => {
    const base = getBoardTopology(ORTHOGONAL_PRESETS[0]!.id);
    const gisMetadata = { minLon: -1, maxLon: 1, minLat: -1, maxLat: 1 };
    const traced = { ...base, gisMetadata, boundaryPolygon: { type: 'Polygon', coordinates: [square(30)] }, trackLines: [square(6)] };
    const count = (topo: typeof base) => {
      const city = buildCity(new BoardGeometry(topo), []);
      const kinds = city.group.children.map((c) => (c as { geometry?: { type: string } }).geometry?.type ?? c.type);
      city.dispose();
      return kinds;
    };
    const plain = count(base), map = count(traced);
    expect(plain.filter((k) => k === 'TubeGeometry')).toHaveLength(0);
    expect(map.filter((k) => k === 'TubeGeometry')).toHaveLength(2);
    expect(map.filter((k) => k === 'ShapeGeometry')).toHaveLength(1);
    expect(map.length).toBe(plain.length - 4 + 3);
  });
});

describe('baked city (software rasterisers)', () => {
  const triangles = (root: Object3D) => {
    let n = 0;
    root.traverseVisible((o) => {
      if (!(o instanceof Mesh)) return;
      const g = o.geometry;
      const per = (g.index ? g.index.count : g.getAttribute('position').count) / 3;
      n += per * (o instanceof InstancedMesh ? o.count : 1);
    });
    return n;
  };

  it('copies every drawn instance into a few meshes and keeps the tiles pickable', () => {
    const topo = getBoardTopology(ORTHOGONAL_PRESETS[0]!.id);
    const city = buildCity(new BoardGeometry(topo), []);
    const before = triangles(city.group);
    const pickCount = city.tilePick.count;
    city.bake();
    expect(triangles(city.group)).toBe(before);
    let drawn = 0;
    city.group.traverseVisible((o) => { if (o instanceof Mesh) drawn += 1; });
    expect(drawn).toBeLessThanOrEqual(4);
    expect(city.tilePick.visible).toBe(false);
    expect(city.tilePick.count).toBe(pickCount);
    city.dispose();
  });
});
