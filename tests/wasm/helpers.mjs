// Shared set-up for the engine module's Node tests.
import { fileURLToPath } from 'node:url';

const modulePath = fileURLToPath(new URL('../../build/wasm/velmora_core.js', import.meta.url));

export async function loadCore() {
  const m = await import(modulePath);
  await m.default();
  m.init_core();
  return m;
}

export function player(id, overrides = {}) {
  return {
    id,
    name: `Player ${id}`,
    money: 1500,
    gems: 0,
    energy: 100,
    maxEnergy: 100,
    stars: 0,
    shields: 0,
    netWorth: 1500,
    currentRealmId: 0,
    realmBuildings: [],
    position: 'start',
    ...overrides,
  };
}

/** A ring of `n` spaces: start, then `kindAt(i)` spaces (properties), each pointing at the next. */
export function ringBoard(n = 12, kindAt = () => 'property') {
  const spaces = [];
  for (let i = 0; i < n; i++) {
    const id = i === 0 ? 'start' : `s${i}`;
    const next = (i + 1) % n === 0 ? 'start' : `s${(i + 1) % n}`;
    spaces.push({
      id,
      name: id === 'start' ? 'Start' : `Street ${i}`,
      type: i === 0 ? 'start' : kindAt(i),
      color: 'none',
      price: i === 0 ? 0 : 100 + i * 10,
      baseRent: i === 0 ? 0 : 10 + i,
      level: 0,
      nextNodes: [next],
    });
  }
  return spaces;
}

export function thrown(fn) {
  try {
    fn();
  } catch (e) {
    return e;
  }
  return undefined;
}

export function space(id, type, nextNodes, extra = {}) {
  return { id, name: id, type, color: 'none', price: 0, baseRent: 0, level: 0, nextNodes, ...extra };
}

/** start -> a -> fork -> {l1 -> l2, r1 -> r2} -> join -> start. */
export function forkBoard(forkType = 'crossroads') {
  const street = { price: 100, baseRent: 10 };
  return [
    space('start', 'start', ['a']),
    space('a', 'property', ['fork'], street),
    space('fork', forkType, ['l1', 'r1']),
    space('l1', 'property', ['l2'], street),
    space('l2', 'property', ['join'], street),
    space('r1', 'property', ['r2'], street),
    space('r2', 'property', ['join'], street),
    space('join', 'property', ['start'], street),
  ];
}
