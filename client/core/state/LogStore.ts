// Player-visible log lines (newest first) and visual events for the board view (oldest first).
// Each change publishes a new list: cheaper than shifting a deep-reactive array and it is what a
// view needs to re-render.
import { shallowRef } from 'vue';
import { GameConfig } from './GameConfig';
import type { LogEntry, VisualEvent } from './types';

function randomEventId(): string {
  let id = '';
  while (id.length < 9) id += Math.random().toString(36).slice(2);
  return id.slice(0, 9);
}

export class LogStore {
  private readonly logsRef = shallowRef<readonly LogEntry[]>([]);
  private readonly eventsRef = shallowRef<readonly VisualEvent[]>([]);

  get logs(): readonly LogEntry[] {
    return this.logsRef.value;
  }

  get visualEvents(): readonly VisualEvent[] {
    return this.eventsRef.value;
  }

  addLog(key: string, params: Record<string, unknown> = {}): LogEntry {
    const entry: LogEntry = { key, params: { ...params } };
    const current = this.logsRef.value;
    const kept = current.length >= GameConfig.MAX_LOG_ENTRIES ? current.slice(0, GameConfig.MAX_LOG_ENTRIES - 1) : current;
    this.logsRef.value = [entry, ...kept];
    return entry;
  }

  emitVisualEvent(type: string, payload: unknown): VisualEvent {
    const event: VisualEvent = { id: randomEventId(), type, payload, timestamp: Date.now() };
    const current = this.eventsRef.value;
    const start = Math.max(0, current.length + 1 - GameConfig.MAX_VISUAL_EVENTS);
    this.eventsRef.value = [...current.slice(start), event];
    return event;
  }

  replace(logs: readonly LogEntry[], visualEvents: readonly VisualEvent[]): void {
    this.logsRef.value = logs.slice(0, GameConfig.MAX_LOG_ENTRIES);
    this.eventsRef.value = visualEvents.slice(-GameConfig.MAX_VISUAL_EVENTS);
  }

  reset(): void {
    this.logsRef.value = [];
    this.eventsRef.value = [];
  }
}
