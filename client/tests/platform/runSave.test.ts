import { describe, expect, it } from 'vitest';
import { decodeSnapshot, encodeSnapshot, readSnapshot, SnapshotError } from '../../core/run/snapshot';
import { RoguelikeMeta } from '../../platform/meta/RoguelikeMeta';
import { parseRunRecord, RUN_SAVE_KEY } from '../../platform/meta/runSave';
import { memoryStorage, runRecord } from './support';

describe('the stored run and the resume share one record and one validity rule', () => {
  it.each([
    ['a deck of five (the shop keeps six)', { runDeck: (runRecord().runDeck as unknown[]).slice(0, 5) }, 'bad run deck size'],
    ['a card no deck holds', { runDeck: [...(runRecord().runDeck as unknown[]).slice(1), { id: 'x', cardId: 'joker' }] }, 'unknown card'],
    ['act 40 of the campaign', { actIndex: 40 }, 'act beyond the campaign'],
  ])('the platform slot refuses what a resume refuses: %s', (_label, change, reason) => {
    const text = JSON.stringify(runRecord(change));
    expect(parseRunRecord(text)).toBeNull();
    expect(new RoguelikeMeta({ storage: memoryStorage({ [RUN_SAVE_KEY]: text }), host: null }).savedRun).toBeNull();
    expect(() => decodeSnapshot(JSON.parse(text))).toThrow(SnapshotError);
    try {
      decodeSnapshot(JSON.parse(text));
    } catch (error) {
      expect((error as SnapshotError).reason).toBe(reason);
    }
  });

  it('reads back every field it writes', () => {
    const deck = (runRecord().runDeck as { id: string; cardId: string }[]).map((c) => ({ ...c, prankAffix: null, goldenSeal: false }));
    const run = {
      seed: 'ABCD2345', campaignMode: 'demo_3', playstyleMode: 'tactician', tableMode: 'duel_1v1', isEndlessMode: false,
      activeHeadline: { id: 'midnight_tarot_craze' }, starterDeckId: 'wall_st_standard', ascensionLevel: 2, actIndex: 1,
      runDeck: deck, peakNetWorth: 9000, thoughtCabinetSlots: [{ id: 'slot' }], heatModifiers: ['tight_turns'], dailyDate: null,
      totalCardsPlayed: 7, pranksTriggeredTotal: 2, bossesBankrupted: 1, sealsImbuedTotal: 3, cardsDestroyedThisRun: 0,
      totalShopRerolls: 4, lexicalCharges: 5, signsTwistedThisRun: 6,
      relics: ['unicorn_gavel'], discoveredThoughts: ['a'], internalizedThoughts: ['b'],
    };
    const saved = encodeSnapshot(run, 2500.4, true, 42);
    const read = readSnapshot(JSON.parse(JSON.stringify(saved)))!;
    expect(read).toEqual(saved);
    expect(parseRunRecord(JSON.stringify(saved))).toEqual(saved);
    expect([read.cash, read.inBlackMarket, read.lexicalCharges, read.relics]).toEqual([2500, true, 5, ['unicorn_gavel']]);
  });
});
