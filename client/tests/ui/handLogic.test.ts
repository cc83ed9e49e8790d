import { describe, expect, it } from 'vitest';
import type { Space } from '../../core/board/types';
import type { CardInstance, PendingAction } from '../../core/state/types';
import {
  computeRollingCashStep, dialogForPrompt, fanLayout, localPrompt, routeCards, routeTarget, slotSize,
} from '../../ui/hand/handLogic';
import { tipStep } from '../../ui/hud/quickTips';

const card = (id: string, cardId = id): CardInstance => ({ id, cardId, name: cardId, name_en: cardId, name_zh: cardId,
  rankedMode: { desc_en: '', desc_zh: '', effects: [] } });

describe('card fan', () => {
  it.each([
    [1, [0], [0]],
    [2, [-5, 5], [8, 8]],
    [4, [-12, -4, 4, 12], [14, 5, 5, 14]],
    [7, [-14, -9, -4.5, 0, 4.5, 9, 14], [22, 12, 5, 2, 5, 12, 22]],
    [8, [0, 0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0, 0]],
  ])('%i cards stand at the table\'s angles and offsets', (n, rot, off) => {
    const fan = fanLayout(n);
    expect(fan.map((s) => s.rotate)).toEqual(rot);
    expect(fan.map((s) => s.offset)).toEqual(off);
  });

  it.each([
    [4, 1280, 800, 8, 1],
    [5, 1280, 800, 7, 0.875],
    [3, 600, 800, 7, 0.875],
    [6, 600, 800, 6, 0.75],
  ])('%i cards on a %ix%i window take %i rem slots', (n, w, h, width, scale) => {
    const s = slotSize(n, w, h);
    expect([s.widthRem, s.faceScale]).toEqual([width, scale]);
  });
});

describe('route cards at a crossroads', () => {
  it('pads the hand with discarded echoes (newest first, once each) and then the four substitute arcana', () => {
    const hand = [card('h1', 'cups_3')];
    const discard = [card('d1', 'wands_2'), card('d2', 'swords_5'), card('d3', 'wands_2')];
    const routes = routeCards(hand, discard, 7);
    expect(routes.map((r) => r.kind)).toEqual(['hand', 'echo', 'echo', 'substitute', 'substitute', 'substitute', 'substitute']);
    expect(routes[1].card.id).toBe('xroad_echo_d3');
    expect(routes[2].card.cardId).toBe('swords_5');
    expect(routes.slice(3).map((r) => r.card.cardId)).toEqual(['wheel', 'chariot', 'world', 'star']);
    expect(new Set(routes.map((r) => r.card.id)).size).toBe(7);
  });

  it('uses only the hand when it has enough cards and renames repeated instance ids', () => {
    expect(routeCards([card('a'), card('b'), card('c')], [], 2).map((r) => r.card.id)).toEqual(['a', 'b']);
    const dup = routeCards([card('x'), card('x')], [], 2);
    expect(dup.map((r) => r.card.id)).toEqual(['x', 'x_dup_1']);
  });

  it('names a route after its stop, or a notable space up to five further', () => {
    const sp = (id: string, name: string, type: Space['type'] = 'property'): Space => ({ id, name, type, color: 'none', price: 0,
      baseRent: 0, ownerId: null, level: 0, modifiers: [], nextNodes: [] });
    const spaces = new Map([sp('a', 'Lot #1'), sp('b', 'Lot #2'), sp('c', 'Federal Hall'), sp('d', 'space_crossroads', 'crossroads')]
      .map((s) => [s.id, s]));
    expect(routeTarget(['a', 'b', 'c'], 1, spaces)?.id).toBe('c');
    expect(routeTarget(['c', 'a'], 2, spaces)?.id).toBe('a');
    expect(routeTarget(['a', 'd'], 0, spaces)?.id).toBe('d');
    expect(routeTarget([], 3, spaces)).toBeNull();
  });
});

describe('rolling cash', () => {
  it.each([
    [100, 101, 101],
    [0, 1000, 280],
    [0, 10, 3],
    [990, 1000, 993],
    [1000, 0, 720],
    [5, 3, 4],
  ])('from %i towards %i shows %i', (shown, target, next) => {
    expect(computeRollingCashStep(shown, target, 0.28)).toBe(next);
  });

  it('never overshoots and reaches the target', () => {
    let shown = 0;
    for (let i = 0; i < 60 && shown !== 12345; i++) {
      const next = computeRollingCashStep(shown, 12345, 0.28);
      expect(next).toBeGreaterThan(shown);
      expect(next).toBeLessThanOrEqual(12345);
      shown = next;
    }
    expect(shown).toBe(12345);
  });
});

describe('the local player\'s prompt', () => {
  const p = (type: string, playerId = 'p1'): PendingAction => ({ type, playerId });
  it('prefers the visual prompt, then the own pending action, then the global one; none while moving', () => {
    const base = { localId: 'p1', localMoving: false, visualPrompt: p('chooseDirection'), localPending: p('buy'), globalPending: p('x') };
    expect(localPrompt(base)?.type).toBe('chooseDirection');
    expect(localPrompt({ ...base, visualPrompt: p('chooseDirection', 'b1') })?.type).toBe('buy');
    expect(localPrompt({ ...base, visualPrompt: null, localPending: null })?.type).toBe('x');
    expect(localPrompt({ ...base, visualPrompt: null, localPending: null, globalPending: p('x', 'b2') })).toBeNull();
    expect(localPrompt({ ...base, localMoving: true })).toBeNull();
  });

  it.each([
    ['selectTarget', 'TargetingOverlay'], ['playEvent', 'TarotEventModal'], ['tarotEventDialog', 'TarotEventModal'],
    ['spaceEventDialog', 'SpaceEventModal'], ['choose_path', null], ['buy_property', 'EconomyModal'],
  ])('%s is answered by %s', (type, dialog) => {
    expect(dialogForPrompt({ type })).toBe(dialog);
  });
});

describe('quick tips', () => {
  it.each([
    ['playing', 0, 0, 1], ['playing', 1, 0, 2], ['playing', 1, 1, 3], ['playing', 2, 0, 3], ['playing', 3, 0, 'done'],
    ['shop', 0, 0, 'done'],
  ] as const)('%s after %i cards and %i reversals: step %s', (phase, cards, rev, step) => {
    expect(tipStep(phase, cards, rev)).toBe(step);
  });
});
