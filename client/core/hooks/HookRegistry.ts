// Holds the registered hooks in layers and exposes them as one object (`view`) that callers read.
// Several parts may register the same hook (relics and the surreal layer both score a card play):
// every registered handler runs, in registration order; the answer is the first truthy one, else the
// last defined one. The `view` is rebuilt on every change, so a read costs one property lookup.
import { markRaw } from 'vue';
// The entries' types come through the state's port (filled in by ./GameHooks), so the state may create a
// registry without importing the entries' module.
import type { HookEntries as GameHooks, HookEntryName as HookName, HookSurface } from '../state/hookPort';

type AnyFn = (...args: unknown[]) => unknown;
type Layer = Partial<Record<HookName, AnyFn>>;

function combine(fns: AnyFn[]): AnyFn {
  return (...args: unknown[]) => {
    let answer: unknown;
    let truthy: unknown;
    for (const fn of fns) {
      const value = fn(...args);
      if (value !== undefined) answer = value;
      if (value && truthy === undefined) truthy = value;
    }
    return truthy !== undefined ? truthy : answer;
  };
}

export class HookRegistry implements HookSurface {
  /** The combined hooks; read entries from here (`hooks.view.onCardPlayed?.(…)`). */
  view: GameHooks = {};
  /** Layer edited by `set` (single-owner entries such as presentation); always called first. */
  private readonly base: Layer = {};
  private readonly layers: Layer[] = [];

  constructor(initial: Partial<GameHooks> = {}) {
    markRaw(this);
    this.set(initial);
  }

  /** Adds a layer of hooks; returns the function that removes it again. */
  register(hooks: Partial<GameHooks>): () => void {
    const layer: Layer = {};
    for (const [name, fn] of Object.entries(hooks)) if (typeof fn === 'function') layer[name as HookName] = fn as AnyFn;
    this.layers.push(layer);
    this.rebuild();
    return () => {
      const i = this.layers.indexOf(layer);
      if (i >= 0) {
        this.layers.splice(i, 1);
        this.rebuild();
      }
    };
  }

  /** Sets or (with `undefined`) removes entries of the base layer. */
  set(hooks: Partial<GameHooks>): void {
    for (const [name, fn] of Object.entries(hooks)) {
      if (typeof fn === 'function') this.base[name as HookName] = fn as AnyFn;
      else delete this.base[name as HookName];
    }
    this.rebuild();
  }

  /** Drops every layer and base entry. */
  clear(): void {
    for (const key of Object.keys(this.base)) delete this.base[key as HookName];
    this.layers.splice(0);
    this.rebuild();
  }

  has(name: HookName): boolean {
    return typeof this.view[name] === 'function';
  }

  private rebuild(): void {
    const byName = new Map<HookName, AnyFn[]>();
    for (const layer of [this.base, ...this.layers]) {
      for (const [name, fn] of Object.entries(layer) as Array<[HookName, AnyFn]>) {
        const list = byName.get(name);
        if (list) list.push(fn);
        else byName.set(name, [fn]);
      }
    }
    const view: Record<string, AnyFn> = {};
    for (const [name, fns] of byName) view[name] = fns.length === 1 ? fns[0]! : combine(fns);
    this.view = markRaw(view) as GameHooks;
  }
}
