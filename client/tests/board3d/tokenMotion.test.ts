import { describe, expect, it } from 'vitest';
import { TokenMotion, type MotionHost } from '../../ui/board3d/tokenMotion';

// A straight street: space i sits at x = 0.85 × i.
function host(isBot = false, turnSpeed = 1) {
  const events: string[] = [];
  const h: MotionHost = {
    position: (id) => ({ x: Number(id.slice(1)) * 0.85, z: 0 }),
    isBot: () => isBot,
    turnSpeed: () => turnSpeed,
    onHopReached: (p, s) => events.push(`${p}@${s}`),
    onMoveFinished: (p) => events.push(`${p} done`),
  };
  return { h, events };
}

function run(m: TokenMotion, seconds: number): void {
  for (let t = 0; t < seconds; t += 1 / 60) m.update(1 / 60);
}

describe('token motion', () => {
  it('reports every hop in path order at 3.6 hops per second, then finishes on the last space', () => {
    const { h, events } = host();
    const m = new TokenMotion('p1', h, 's0');
    m.start({ id: 'a1', kind: 'MOVE', path: ['s0', 's1', 's2', 's3'], targetPos: 's3' });
    run(m, 0.5);
    expect(events).toEqual(['p1@s1']);
    run(m, 0.4);
    expect(events).toEqual(['p1@s1', 'p1@s2', 'p1@s3', 'p1 done']);
    expect(m.moving).toBe(false);
    expect(m.pose.x).toBeCloseTo(2.55);
    expect(m.pose.y).toBe(0.5);
  });

  it('ignores the same order seen again and places one-space moves at once', () => {
    const { h, events } = host(true, 2);
    const m = new TokenMotion('bot_1', h, 's0');
    const order = { id: 'x', kind: 'MOVE' as const, path: ['s4'], targetPos: 's4' };
    m.start(order);
    m.start(order);
    expect(events).toEqual(['bot_1@s4', 'bot_1 done']);
    expect(m.pose.x).toBeCloseTo(3.4);
  });

  it('shrinks, moves and grows a teleport, reporting after 300 ms; a newer move supersedes it without a second jump', () => {
    const { h, events } = host();
    const m = new TokenMotion('p1', h, 's0');
    m.start({ id: 't1', kind: 'TELEPORT', path: [], targetPos: 's9' });
    run(m, 0.1);
    expect(m.pose.x).toBe(0);
    expect(m.pose.scaleY).toBeLessThan(1);
    m.start({ id: 'm2', kind: 'MOVE', path: ['s0', 's1'], targetPos: 's1' });
    run(m, 0.6);
    expect(events).toEqual(['p1@s1', 'p1 done']);
    expect(m.pose.x).toBeCloseTo(0.85);

    const fresh = host();
    const t = new TokenMotion('p1', fresh.h, 's0');
    t.start({ id: 't2', kind: 'TELEPORT', path: [], targetPos: 's9' });
    run(t, 0.2);
    expect(fresh.events).toEqual(['p1@s9']);
    run(t, 0.15);
    expect(fresh.events).toEqual(['p1@s9', 'p1 done']);
    expect(t.pose.scaleX).toBe(1);
  });

  it('snaps to the given space when its move vanishes midway', () => {
    const { h, events } = host();
    const m = new TokenMotion('p1', h, 's0');
    m.start({ id: 'a', kind: 'MOVE', path: ['s0', 's1', 's2'], targetPos: 's2' });
    run(m, 0.1);
    m.snap('s2');
    run(m, 1);
    expect(events).toEqual([]);
    expect(m.pose.x).toBeCloseTo(1.7);
  });
});

describe('token motion on a slow renderer', () => {
  it('keeps real-time pace at 4 frames a second (each hop within the queue wait) but never skips a hop on a long pause', () => {
    const { h, events } = host();
    const m = new TokenMotion('p1', h, 's0');
    m.start({ id: 'a', kind: 'MOVE', path: ['s0', 's1', 's2', 's3'], targetPos: 's3' });
    m.update(0.25);
    m.update(0.25);
    expect(events).toEqual(['p1@s1']);
    m.update(10);
    expect(events).toEqual(['p1@s1', 'p1@s2']);
  });
});
