// Named timers, so that whole families (bot_thinking_, action_watchdog_, …) can be cancelled at once.

type Handle = ReturnType<typeof setTimeout>;

export class NamedTimerRegistry {
  private readonly timers = new Map<string, Handle>();

  /** Replaces any timer of the same key. */
  schedule(key: string, ms: number, fn: () => void): void {
    this.clear(key);
    const handle = setTimeout(() => {
      if (this.timers.get(key) === handle) this.timers.delete(key);
      fn();
    }, Math.max(0, ms));
    this.timers.set(key, handle);
  }

  clear(key: string): void {
    const handle = this.timers.get(key);
    if (handle === undefined) return;
    clearTimeout(handle);
    this.timers.delete(key);
  }

  clearPrefix(prefix: string): void {
    for (const key of [...this.timers.keys()]) if (key.startsWith(prefix)) this.clear(key);
  }

  clearAll(): void {
    for (const key of [...this.timers.keys()]) this.clear(key);
  }

  getActiveTimerKeys(): string[] {
    return [...this.timers.keys()];
  }
}

export const TimerRegistry = new NamedTimerRegistry();
