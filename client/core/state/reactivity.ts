// Change tracking for the screens. A table that nothing draws (the simulator, replays, headless tests) is
// built plain: Vue's proxies cost about a third of its CPU there and no one reads their changes. The
// choice is made while a table is built (`buildUntracked`); the stores take their containers from here.
import {
  computed as vueComputed, isRef, reactive as vueReactive, ref as vueRef, shallowReactive as vueShallowReactive,
  shallowRef as vueShallowRef, triggerRef as vueTriggerRef, type Ref, type ShallowRef,
} from 'vue';

let untracked = 0;

/** Builds a table (or part of one) without change tracking. */
export function buildUntracked<T>(build: () => T): T {
  untracked += 1;
  try {
    return build();
  } finally {
    untracked -= 1;
  }
}

const tracking = () => untracked === 0;

export function reactive<T extends object>(target: T): T {
  return tracking() ? (vueReactive(target) as T) : target;
}

export function shallowReactive<T extends object>(target: T): T {
  return tracking() ? vueShallowReactive(target) : target;
}

export function ref<T>(value: T): Ref<T> {
  return tracking() ? (vueRef(value) as Ref<T>) : ({ value } as Ref<T>);
}

export function shallowRef<T>(value: T): ShallowRef<T> {
  return tracking() ? vueShallowRef(value) : ({ value } as ShallowRef<T>);
}

/** Tells the watchers of a shallow ref that its contents changed (nothing to tell on a plain one). */
export function triggerRef(target: ShallowRef<unknown>): void {
  if (isRef(target)) vueTriggerRef(target);
}

/**
 * A value derived from `source`: Vue's `computed` on a tracked table; on a plain one it is rebuilt
 * whenever the source's items (compared one by one) change.
 */
export function derived<S extends readonly unknown[], T>(source: () => S, build: (source: S) => T): { readonly value: T } {
  if (tracking()) {
    const c = vueComputed(() => build(source()));
    return c;
  }
  let last: S | null = null;
  let value: T;
  return {
    get value() {
      const now = source();
      if (!last || last.length !== now.length || last.some((v, i) => v !== now[i])) {
        value = build(now);
        last = now;
      }
      return value;
    },
  };
}
