import { describe, expect, it } from 'vitest';
import { loadSetupChoices, saveSetupChoices, SETUP_CHOICES_KEY } from '../../platform/persistence/setupChoices';
import { guardStorage } from '../../platform/storage/guardedStorage';

function memoryStorage() {
  const map = new Map<string, string>();
  return guardStorage(() => ({
    getItem: (k) => map.get(k) ?? null, setItem: (k, v) => { map.set(k, v); }, removeItem: (k) => { map.delete(k); },
  }));
}

describe('the last setup choices', () => {
  it('come back as they were chosen', () => {
    const storage = memoryStorage();
    const choices = { deckId: 'prank_syndicate', campaignMode: 'demo_3', tableMode: 'duel_1v1', playstyleMode: 'blitz', ascensionLevel: 3, seedText: 'ABC' } as const;
    saveSetupChoices(choices, storage);
    expect(loadSetupChoices(storage)).toEqual(choices);
  });

  it('keep only the members that are known values', () => {
    const storage = memoryStorage();
    storage.set(SETUP_CHOICES_KEY, JSON.stringify({ deckId: 'cheat', campaignMode: 'demo_3', tableMode: 'party_9', playstyleMode: '__proto__', ascensionLevel: 20, seedText: 7 }));
    expect(loadSetupChoices(storage)).toEqual({ campaignMode: 'demo_3' });
    storage.set(SETUP_CHOICES_KEY, '{"campaignMode": ');
    expect(loadSetupChoices(storage)).toEqual({});
  });
});
