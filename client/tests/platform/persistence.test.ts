import { describe, expect, it } from 'vitest';
import { IdbStoreImpl } from '../../platform/persistence/IdbStore';
import { AUTO_SAVE_KEY, extractPrimaryScore, PersistenceService } from '../../platform/persistence/Persistence';
import { memoryStorage } from './support';

function memoryIdb() {
  const data = new Map<string, unknown>();
  return {
    data,
    get: async (k: string) => data.get(k) as never,
    set: async (k: string, v: unknown) => { data.set(k, JSON.parse(JSON.stringify(v))); },
    del: async (k: string) => { data.delete(k); },
  };
}

const snapshot = (gameMode: string) => ({ gameMode, players: [{ id: 'p1', money: 1500 }], board: [] });

describe('casual auto-save', () => {
  it('never stores ranked or standard snapshots and keeps the level index', async () => {
    const idb = memoryIdb();
    const service = new PersistenceService(idb, () => 42);
    await service.setCurrentLevelIndex(3);
    expect(idb.data.get(AUTO_SAVE_KEY)).toEqual({ currentLevelIndex: 3, updatedAt: 42 });
    await service.saveState(snapshot('casual'), { localPlayerName: 'Vozu' });
    for (const mode of ['ranked', 'standard']) await service.saveState(snapshot(mode));
    const stored = await service.loadState();
    expect(stored).toMatchObject({ currentLevelIndex: 3, localPlayerName: 'Vozu', roomId: null, snapshot: { gameMode: 'casual' } });
    expect(await service.getCurrentLevelIndex()).toBe(3);
    await service.clearState();
    expect(await service.loadState()).toBeNull();
  });

  it('scores a save by the local player\'s wealth, shares and progress', () => {
    const record = {
      currentLevelIndex: 0, updatedAt: 0,
      snapshot: {
        players: [{ id: 'b1', isBot: true, money: 9e9 }, {
          id: 'p1', money: 1000, netWorth: 500, stars: 1, gems: 2, currentRealmId: 2, treeNodes: ['a'],
          deck: new Array(7), hand: [], discardPile: [],
        }],
        board: [
          { id: 's1', investorShares: { p1: 1, b1: 3 }, investmentPool: 1001 },
          { id: 's2', owner: 'p1', level: 3 },
          { id: 's3', owner: 'p1', price: 300, isGiantLandmark: true, investmentPool: 5000 },
        ],
      },
    };
    // 1000 + floor(1001/4)=250 + 200×3 + max(300, 5000) → 6850; + 1500 + 30 + 5000 + 500 + 300
    expect(extractPrimaryScore(record)).toBe(6850 + 1500 + 30 + 5000 + 500 + 300);
  });
});

describe('IdbStore without IndexedDB', () => {
  it('falls back to local storage under idb_ keys', async () => {
    const storage = memoryStorage();
    const store = new IdbStoreImpl(() => undefined, storage);
    await store.set('velmora_auto_save', { a: 1 });
    expect(storage.data.get('idb_velmora_auto_save')).toBe('{"a":1}');
    expect(await store.get('velmora_auto_save')).toEqual({ a: 1 });
    await store.del('velmora_auto_save');
    expect(await store.get('velmora_auto_save')).toBeUndefined();
  });
});
