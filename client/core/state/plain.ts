// Deep copies as plain data: what crosses into the engine or into a save is never a live reactive object.
import { toRaw } from 'vue';

function replacer(_key: string, value: unknown): unknown {
  if (value instanceof Map) return Object.fromEntries(value as Map<string, unknown>);
  if (value instanceof Set) return [...(value as Set<unknown>)];
  if (typeof value === 'bigint') return Number(value);
  return value;
}

export function plainCopy<T>(value: T): T {
  if (value === undefined) return value;
  // Copied from the raw object: walking Vue's reactive proxies costs several times more.
  return JSON.parse(JSON.stringify(toRaw(value), replacer)) as T;
}
