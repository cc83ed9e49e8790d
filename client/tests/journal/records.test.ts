import { describe, expect, it } from 'vitest';
import { JournalError, MAX_JOURNAL_ENTRIES, readJournal } from '../../core/journal/entries';
import { readSnapshot, snapshotProblem } from '../../core/run/snapshot';

const deck = Array.from({ length: 8 }, (_, i) => ({ id: `inst_${i}`, cardId: `wands_${i + 1}`, prankAffix: null, goldenSeal: false }));
const good = {
  version: 1, savedAt: 1, seed: 'ABCD2345', campaignMode: 'world_tour_8', playstyleMode: 'tactician', tableMode: 'party_4',
  endlessMode: false, deckId: 'wall_st_standard', ascensionLevel: 2, actIndex: 3, inBlackMarket: false, cash: 12000,
  relics: ['unicorn_gavel'], runDeck: deck, totalCardsPlayed: 30, peakNetWorth: 20000,
};

describe('a saved run is checked against its campaign before it is offered', () => {
  it('accepts a plain record and an endless one', () => {
    expect(readSnapshot(good)?.actIndex).toBe(3);
    expect(readSnapshot({ ...good, endlessMode: true, actIndex: 12 })?.actIndex).toBe(12);
  });

  it.each([
    ['act 99 outside endless mode', { actIndex: 99 }, 'act beyond the campaign'],
    ['act 99 in endless mode', { actIndex: 99, endlessMode: true }, 'endless act out of range'],
    ['act 4 of the three-act campaign', { campaignMode: 'demo_3', actIndex: 4 }, 'act beyond the campaign'],
    ['a fractional act', { actIndex: 1.5 }, 'bad act'],
    ['ascension 9', { ascensionLevel: 9 }, 'bad ascension'],
    ['cash of 1e300', { cash: 1e300 }, 'cash out of range'],
    ['negative cash', { cash: -5 }, 'cash out of range'],
    ['five cards', { runDeck: deck.slice(0, 5) }, 'bad run deck size'],
    ['an unknown card', { runDeck: [...deck.slice(1), { id: 'x', cardId: 'joker' }] }, 'unknown card'],
    ['a card id twice', { runDeck: [...deck.slice(1), { ...deck[1] }] }, 'bad card instance id'],
    ['an unknown seal', { runDeck: [...deck.slice(1), { id: 'y', cardId: 'cups_2', prankAffix: 'nuke' }] }, 'unknown seal'],
    ['a malformed relic id', { relics: ['<img onerror=x>'] }, 'bad relic id'],
    ['an unknown campaign', { campaignMode: 'forever' }, 'unknown campaign'],
    ['a play style named __proto__', { playstyleMode: '__proto__' }, 'unknown play style'],
    ['a negative counter', { totalCardsPlayed: -1 }, 'totalCardsPlayed out of range'],
    ['another version', { version: 2 }, 'unknown version'],
  ])('refuses %s', (_label, change, problem) => {
    const record = { ...good, ...change };
    expect(snapshotProblem(record)).toBe(problem);
    expect(readSnapshot(record)).toBeNull();
  });
});

describe('a saved journal is read whole or refused', () => {
  const entries = [{ k: 'card', card: 'inst_1', rev: true, nudge: -1 }, { k: 'path', i: 1 }, { k: 'buyRelic', id: 'unicorn_gavel' }];

  it('reads a valid journal', () => {
    expect(readJournal({ v: 1, from: 1, entries }).entries).toEqual(entries);
  });

  it.each([
    ['another version', { v: 2, from: 0, entries }],
    ['an unknown kind', { v: 1, from: 0, entries: [...entries, { k: 'teleport' }] }],
    ['a nudge of 5', { v: 1, from: 0, entries: [{ k: 'card', card: 'inst_1', rev: false, nudge: 5 }] }],
    ['an id of 10 000 characters', { v: 1, from: 0, entries: [{ k: 'target', id: 'x'.repeat(10000) }] }],
    ['a part starting past the end', { v: 1, from: 4, entries }],
    ['too many entries', { v: 1, from: 0, entries: Array.from({ length: MAX_JOURNAL_ENTRIES + 1 }, () => ({ k: 'reroll' })) }],
    ['no entries at all', { v: 1, from: 0 }],
  ])('refuses %s', (_label, record) => {
    expect(() => readJournal(record)).toThrow(JournalError);
  });
});
