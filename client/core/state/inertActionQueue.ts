// A queue that records pushed actions and plays none; stands in until the real action queue is attached.
import { reactive } from './reactivity';
import type { ActionQueueLike, QueuedAction } from '../queue/types';
import type { PendingAction } from './types';

export interface InertActionQueue extends ActionQueueLike {
  queue: QueuedAction[];
  activeMoveAction: QueuedAction | null;
  activeMoveByPlayer: Record<string, QueuedAction | null>;
  isProcessing: boolean;
  resumeCount: number;
}

export function createInertActionQueue(): InertActionQueue {
  let seq = 0;
  const q = reactive({
    queue: [] as QueuedAction[],
    activeVisualPrompt: null as PendingAction | null,
    activeMoveAction: null as QueuedAction | null,
    activeMoveByPlayer: {} as Record<string, QueuedAction | null>,
    isProcessing: false,
    resumeCount: 0,
    push(action: QueuedAction) {
      q.queue.push({ ...action, id: action.id ?? `a${(++seq).toString(36)}` });
    },
    resume() {
      q.resumeCount += 1;
    },
    clear() {
      q.queue.splice(0);
      q.activeVisualPrompt = null;
      q.activeMoveAction = null;
      for (const key of Object.keys(q.activeMoveByPlayer)) delete q.activeMoveByPlayer[key];
      q.isProcessing = false;
    },
  });
  return q as InertActionQueue;
}
