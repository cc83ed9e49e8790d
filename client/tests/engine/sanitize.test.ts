import { describe, expect, it } from 'vitest';
import { sanitizePlayersForWasm } from '../../core/engine/sanitize';
import type { ClientPlayer } from '../../core/state/types';
import { human } from '../state/fixtures';

function messy(): ClientPlayer {
  const p = human('p1', 0);
  Object.assign(p, {
    money: 12.9, netWorth: -5, energy: '7', gems: NaN, stars: 2.5, shields: undefined, jailTurns: 1.2,
    maxEnergy: 0.4, currentRealmId: -3, realmBuildings: [1.7, -2], isBankrupt: 0, inJail: 'yes',
    hand: [
      { id: 'inst_1', cardId: 'sun', name: 'The Sun', maxSteps: 4.8, rankedMode: { effects: [] } },
      { id: '', cardId: 'moon' },
      { id: 'only_id' },
      {},
      { id: 'x', card_id: 'star', maxSteps: 'far' },
    ],
    modifiers: [
      { type: 'double_rent', durationTurns: 2, value: 2 },
      { modifier_type: 'affair_scandal', duration_turns: 1.5, sourcePlayerId: 'bot_1' },
      'frozen',
      { durationTurns: 1 },
    ],
  });
  return p;
}

describe('sanitizePlayersForWasm', () => {
  it('clamps counters to integers the engine accepts', () => {
    const [p] = sanitizePlayersForWasm([messy()]);
    expect(p).toMatchObject({
      money: 12, netWorth: 0, energy: 0, gems: 0, stars: 2, shields: 0, jailTurns: 1,
      maxEnergy: 1, currentRealmId: 1, realmBuildings: [1, 0], isBankrupt: false, inJail: true,
    });
  });

  it('falls back for missing caps and buildings', () => {
    const raw = human();
    const loose = raw as unknown as Record<string, unknown>;
    delete loose.maxEnergy;
    delete loose.currentRealmId;
    delete loose.realmBuildings;
    const [p] = sanitizePlayersForWasm([raw]);
    expect(p).toMatchObject({ maxEnergy: 100, currentRealmId: 1, realmBuildings: [0, 0, 0, 0, 0] });
  });

  it('reduces hands to id, cardId and a numeric maxSteps', () => {
    const [p] = sanitizePlayersForWasm([messy()]);
    expect(p!.hand).toEqual([
      { id: 'inst_1', cardId: 'sun', maxSteps: 4 },
      { id: 'moon', cardId: 'moon' },
      { id: 'only_id', cardId: 'only_id' },
      { id: 'card', cardId: 'card' },
      { id: 'x', cardId: 'star' },
    ]);
  });

  it('gives every modifier the type, duration and value the engine requires', () => {
    const [p] = sanitizePlayersForWasm([messy()]);
    expect(p!.modifiers).toEqual([
      { type: 'double_rent', durationTurns: 2, value: 2 },
      { type: 'affair_scandal', durationTurns: 1, value: 0, sourcePlayerId: 'bot_1' },
    ]);
  });

  it('keeps the other fields and never hands out the live record', () => {
    const seat = messy();
    const [p] = sanitizePlayersForWasm([seat]);
    expect(p).toMatchObject({ id: 'p1', name: 'P1', position: 'start', isBot: false, relics: [] });
    (p!.relics as string[]).push('x');
    expect(seat.relics).toEqual([]);
  });
});
