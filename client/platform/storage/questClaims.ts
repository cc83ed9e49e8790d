// The device's claimed quests, kept in local storage through the guarded store: a refused or missing
// storage reads as unclaimed and drops the write, so a quest may pay again there but nothing throws.
import type { QuestClaims } from '../../core/economy/quests';
import { localStore, type GuardedStorage } from './guardedStorage';

export function questClaims(store: GuardedStorage = localStore): QuestClaims {
  return {
    isClaimed: (flag) => store.get(flag) === '1',
    markClaimed: (flag) => store.set(flag, '1'),
  };
}
