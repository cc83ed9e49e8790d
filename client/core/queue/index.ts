// The action queue that sequences the steps of a turn.
export * from './types';
export { ActionQueue, type ActionQueueServices } from './ActionQueue';
