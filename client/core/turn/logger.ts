// Console diagnostics of the turn flow; injectable so tests and headless acts can silence or record them.
export interface FlowLogger {
  /** False when debug lines go nowhere: callers then skip building them (they run on every queue step). */
  readonly debugEnabled?: boolean;
  debug(...args: unknown[]): void;
  info(...args: unknown[]): void;
  warn(...args: unknown[]): void;
  error(...args: unknown[]): void;
}

export const consoleLogger: FlowLogger = {
  debug: (...a) => console.debug(...a),
  info: (...a) => console.info(...a),
  warn: (...a) => console.warn(...a),
  error: (...a) => console.error(...a),
};

/** Keeps every line (for assertions) and prints nothing. */
export class RecordingLogger implements FlowLogger {
  readonly lines: Array<{ level: 'debug' | 'info' | 'warn' | 'error'; args: unknown[] }> = [];
  /** Keeps debug lines too (off by default: the queue logs every push). */
  constructor(private readonly keepDebug = false) {}
  get debugEnabled(): boolean { return this.keepDebug; }
  debug(...args: unknown[]): void { if (this.keepDebug) this.lines.push({ level: 'debug', args }); }
  info(...args: unknown[]): void { this.lines.push({ level: 'info', args }); }
  warn(...args: unknown[]): void { this.lines.push({ level: 'warn', args }); }
  error(...args: unknown[]): void { this.lines.push({ level: 'error', args }); }
  /** First arguments of the lines of a level (or of all levels). */
  messages(level?: 'debug' | 'info' | 'warn' | 'error'): string[] {
    return this.lines.filter((l) => !level || l.level === level).map((l) => String(l.args[0]));
  }
  has(prefix: string): boolean {
    return this.lines.some((l) => String(l.args[0]).startsWith(prefix));
  }
}
