// Named timers, so that whole families (bot_thinking_, action_watchdog_, …) can be cancelled at once.

interface Handle { cancel(): void }

export interface TimerRegistryOptions {
  /**
   * Runs zero-delay timers on the next turn of the event loop (`setImmediate`) instead of a timeout,
   * which Node rounds up to a millisecond: headless tables, whose waits are all scaled to zero, then play
   * at the speed of the rules instead of one millisecond per step.
   */
  immediateZeroDelay?: boolean;
}

export class NamedTimerRegistry {
  private readonly timers = new Map<string, Handle>();
  private readonly immediate: boolean;

  constructor(options: TimerRegistryOptions = {}) {
    this.immediate = options.immediateZeroDelay === true && typeof setImmediate === 'function';
  }

  /** Replaces any timer of the same key. */
  schedule(key: string, ms: number, fn: () => void): void {
    this.clear(key);
    const run = () => {
      if (this.timers.get(key) === handle) this.timers.delete(key);
      fn();
    };
    let handle: Handle;
    if (this.immediate && !(ms > 0)) {
      const id = setImmediate(run);
      handle = { cancel: () => clearImmediate(id) };
    } else {
      const id = setTimeout(run, Math.max(0, ms));
      handle = { cancel: () => clearTimeout(id) };
    }
    this.timers.set(key, handle);
  }

  clear(key: string): void {
    const handle = this.timers.get(key);
    if (handle === undefined) return;
    handle.cancel();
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
