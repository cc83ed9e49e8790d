import { afterEach, describe, expect, it, vi } from 'vitest';
import { readFileSync } from 'node:fs';
import { CardCatalog } from '../../core/state/CardCatalog';
import { DeterministicRng, DeterministicRngSource } from '../../core/state/DeterministicRng';
import { gameRulesStore } from '../../core/state/gameRulesStore';
import { ModifierSystem } from '../../core/state/ModifierSystem';
import { PlayerStore } from '../../core/state/PlayerStore';
import { NamedTimerRegistry } from '../../core/state/TimerRegistry';
import type { Modifier } from '../../core/state/types';
import { bot } from './fixtures';

afterEach(() => {
  vi.useRealTimers();
});

describe('DeterministicRng', () => {
  it('follows the 32-bit LCG from seed 123456789', () => {
    const rng = new DeterministicRngSource();
    const seeds = [rng.random(), rng.random(), rng.random()].map((v) => v * 2 ** 32);
    expect(seeds).toEqual([920370032, 3761641487, 2252023330]);
  });

  it('stores seeds as unsigned 32-bit and folds text hashes (with overflow) into the seed', () => {
    const rng = new DeterministicRngSource();
    rng.setSeed(-1);
    expect(rng.getSeed()).toBe(4294967295);
    for (const [text, seed] of [['abc', 123385207], ['velmora-long-name-overflow', 3611867687]] as const) {
      rng.setSeed(123456789);
      rng.mixHash(text);
      expect(rng.getSeed()).toBe(seed);
    }
  });

  it('keeps randomInt inside its bounds and refuses an empty list', () => {
    const rng = new DeterministicRngSource(5);
    const seen = new Set<number>();
    for (let i = 0; i < 500; i++) seen.add(rng.randomInt(2, 4));
    expect([...seen].sort()).toEqual([2, 3, 4]);
    expect(() => rng.randomElement([])).toThrow('Cannot get random element from empty array');
  });
});

describe('ModifierSystem', () => {
  it('ticks durations, dropping expired entries and stray strings, in either spelling', () => {
    const list = [
      { type: 'double_rent', durationTurns: 2 },
      { type: 'skip_turn', durationTurns: 1 },
      'frozen',
      { modifier_type: 'banana_trap', duration_turns: 3 },
    ] as unknown[];
    const kept = ModifierSystem.tick(list);
    expect(kept).toEqual([
      { type: 'double_rent', durationTurns: 1 },
      { modifier_type: 'banana_trap', duration_turns: 2 },
    ]);
    expect(list).toEqual(kept);
  });

  it('adds with ids, answers has/get/multiplier and consumes only the first of a type', () => {
    const list: Modifier[] = [];
    const added = ModifierSystem.add(list, { type: 'shield', durationTurns: 2, value: 1 });
    expect(added.id).toMatch(/^mod_[1-9]\d{5}$/);
    ModifierSystem.add(list, { modifier_type: 'double_rent', durationTurns: 2, value: 3 });
    ModifierSystem.add(list, { type: 'double_rent', durationTurns: 2, value: 2 });
    expect(ModifierSystem.has(list, 'double_rent')).toBe(true);
    expect(ModifierSystem.get(list, 'double_rent')?.value).toBe(3);
    expect(ModifierSystem.multiplier(list, 'double_rent')).toBe(3);
    expect(ModifierSystem.multiplier(list, 'frozen')).toBe(1);
    expect(ModifierSystem.multiplier([{ type: 'x', value: 0.5 }], 'x')).toBe(1);
    expect(ModifierSystem.consume(list, 'double_rent')).toBe(true);
    expect(list.map((m) => m.value)).toEqual([1, 2]);
    expect(ModifierSystem.consume(list, 'frozen')).toBe(false);
  });
});

describe('TimerRegistry', () => {
  it('replaces timers of the same key and cancels by family', () => {
    vi.useFakeTimers();
    const timers = new NamedTimerRegistry();
    const fired: string[] = [];
    timers.schedule('bot_thinking_b1_1', 10, () => fired.push('first'));
    timers.schedule('bot_thinking_b1_1', 20, () => fired.push('second'));
    timers.schedule('bot_thinking_b2_1', 10, () => fired.push('b2'));
    timers.schedule('action_watchdog_x', 10, () => fired.push('watchdog'));
    timers.clearPrefix('bot_thinking_b2');
    expect(timers.getActiveTimerKeys().sort()).toEqual(['action_watchdog_x', 'bot_thinking_b1_1']);
    vi.advanceTimersByTime(25);
    expect(fired).toEqual(['watchdog', 'second']);
    expect(timers.getActiveTimerKeys()).toEqual([]);
    timers.schedule('a', 5, () => fired.push('a'));
    timers.clearAll();
    vi.advanceTimersByTime(10);
    expect(fired).toHaveLength(2);
  });
});

describe('game rules and card catalogue', () => {
  it('holds the very document the engine builds in', () => {
    const onDisk = JSON.parse(readFileSync(new URL('../../../engine/data/game_data.json', import.meta.url), 'utf8'));
    expect(gameRulesStore.rules).toEqual(onDisk);
    return expect(gameRulesStore.initialize()).resolves.toBe(gameRulesStore.rules);
  });

  it.each([
    ['wands_10', 10, true],
    ['chariot', 8, true],
    ['fool', undefined, true],      // movement only inside a chance: no fixed stride
    ['cups_14', undefined, false],
    ['pentacles_1', undefined, false],
  ])('%s → maxSteps %s, major %s', (cardId, steps, _movement) => {
    const card = CardCatalog.getCardDefinition(cardId)!;
    expect(card.maxSteps).toBe(steps);
    expect(CardCatalog.isMajorArcana(cardId)).toBe(!/^(wands|cups|swords|pentacles)/.test(cardId));
  });

  it('hydrates names and texts, defaulting missing descriptions', () => {
    const devil = CardCatalog.getCardDefinition('devil')!;
    expect(devil).toMatchObject({ cardId: 'devil', name: 'The Devil', name_zh: '恶魔', name_en: 'The Devil' });
    expect(devil.id).toMatch(/^inst_devil_[0-9a-z]+_[0-9a-z]+_[0-9a-z]+$/);
    expect(devil.casualMode?.effects).not.toEqual(devil.rankedMode.effects);
    expect(CardCatalog.getCardDefinition('wands_1')?.casualMode).toBeUndefined();
    expect(CardCatalog.getCardDefinition('nope')).toBeNull();

    const bare = CardCatalog.hydrateCardFromDef({
      id: 'x', name: 'X', rankedMode: { effects: [{ type: 'WalkRandom', min: 1, max: 6 }, { type: 'Walk', value: 4 }] },
      casualMode: { desc_en: 'casual', effects: [] },
    }, 'given');
    expect(bare).toMatchObject({
      id: 'given', name_zh: 'X', maxSteps: 6,
      rankedMode: { desc_zh: 'Undefined', desc_en: 'Undefined' },
      casualMode: { desc_zh: 'Undefined', desc_en: 'casual', effects: [] },
    });
    const a = CardCatalog.getCardDefinition('sun')!;
    const b = CardCatalog.getCardDefinition('sun')!;
    expect(a.id).not.toBe(b.id);
  });

  it('lists the codex and draws movement cards only from cards that move', () => {
    const codex = CardCatalog.getAllCardDefinitions();
    expect(codex).toHaveLength(78);
    expect(codex[0]?.id).toBe('codex_chariot');
    for (let i = 0; i < 40; i++) {
      const card = CardCatalog.getRandomMovementCard();
      const def = CardCatalog.findDefinition(card.cardId)!;
      const types = [...def.rankedMode.effects, ...(def.casualMode?.effects ?? [])].map((e) => e.type);
      expect(types.some((t) => ['Walk', 'Jump', 'WalkRandom', 'JumpRandom'].includes(t))).toBe(true);
    }
  });
});

describe('PlayerStore', () => {
  it('deals a starter deck of four movement cards and two others', () => {
    const deck = new PlayerStore().generateStarterDeck();
    expect(deck).toHaveLength(6);
    expect(deck.slice(0, 4).every((c) => c.maxSteps !== undefined || c.cardId === 'fool' || c.cardId === 'wands_13')).toBe(true);
  });

  it('draws up to three, refilling from a shuffled discard pile and renaming clashing ids', () => {
    DeterministicRng.setSeed(42);
    const store = new PlayerStore();
    const seat = bot('bot_1');
    const c = (id: string, cardId: string) => ({ ...CardCatalog.getCardDefinition(cardId)!, id });
    seat.hand = [c('dup', 'sun')];
    seat.discardPile = [c('d1', 'moon'), c('dup', 'star')];
    store.drawCardToHand(seat);
    store.drawCardToHand(seat);
    expect(store.drawCardToHand(seat)).toBeNull();
    expect(seat.hand).toHaveLength(3);
    expect(seat.discardPile).toHaveLength(0);
    expect(new Set(seat.hand.map((h) => h.id)).size).toBe(3);
    expect(seat.hand.map((h) => h.cardId).sort()).toEqual(['moon', 'star', 'sun']);
  });

  it('puts a random card into an empty deck with nothing discarded', () => {
    const store = new PlayerStore();
    const seat = bot('bot_1');
    const drawn = store.drawCardToHand(seat);
    expect(drawn && CardCatalog.findDefinition(drawn.cardId)).toBeTruthy();
    expect(seat.deck).toHaveLength(0);
  });
});
