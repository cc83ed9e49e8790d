// Test doubles: an in-memory storage and a host save folder that records the calls it got.
import { guardStorage, type GuardedStorage } from '../../platform/storage/guardedStorage';
import type { HostSaves } from '../../platform/meta/RoguelikeMeta';

export function memoryStorage(initial: Record<string, string> = {}): GuardedStorage & { data: Map<string, string> } {
  const data = new Map(Object.entries(initial));
  const store = guardStorage(() => ({
    getItem: (k: string) => data.get(k) ?? null,
    setItem: (k: string, v: string) => { data.set(k, v); },
    removeItem: (k: string) => { data.delete(k); },
  }));
  return Object.assign(store, { data });
}

export function fakeHost(files: Record<string, string> = {}): HostSaves & { files: Map<string, string>; calls: string[] } {
  const map = new Map(Object.entries(files));
  const calls: string[] = [];
  return {
    files: map,
    calls,
    async read(name) { calls.push(`read ${name}`); return map.get(name) ?? null; },
    async write(name, content) { calls.push(`write ${name}`); map.set(name, content); return true; },
    async remove(name) { calls.push(`delete ${name}`); map.delete(name); return true; },
    async unlockAchievement(id) { calls.push(`unlock ${id}`); return true; },
  };
}

export function runRecord(overrides: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    version: 1, savedAt: 1000, campaignMode: 'world_tour_8', playstyleMode: 'tactician', tableMode: 'party_4',
    endlessMode: false, deckId: 'wall_st_standard', ascensionLevel: 0, actIndex: 1, inBlackMarket: false, cash: 2000,
    relics: [], runDeck: Array.from({ length: 6 }, (_, i) => ({ id: `c${i}`, cardId: 'cups_3', prankAffix: null, goldenSeal: false })),
    totalCardsPlayed: 3, pranksTriggeredTotal: 0, bossesBankrupted: 0, sealsImbuedTotal: 0, cardsDestroyedThisRun: 0,
    totalShopRerolls: 0, peakNetWorth: 2000, ...overrides,
  };
}
