// The dialog registry: every module in ./modals/*.vue is a dialog, named by its file name and loaded on
// first use. Dialogs stack in layers; the top one takes keyboard focus.
import { defineAsyncComponent, markRaw, reactive, type Component } from 'vue';

export type DialogLayer = 'board' | 'modal' | 'overlay' | 'system';
export const LAYER_ORDER: readonly DialogLayer[] = ['board', 'modal', 'overlay', 'system'];

export interface OpenDialog {
  id: number;
  name: string;
  props: Record<string, unknown>;
  layer: DialogLayer;
  component: Component;
}

const modules = import.meta.glob<{ default: Component }>('./modals/*.vue');

function nameOf(path: string): string {
  return path.replace(/^.*\//, '').replace(/\.vue$/, '');
}

const loaders = new Map<string, () => Promise<{ default: Component }>>(
  Object.entries(modules).map(([path, load]) => [nameOf(path), load]),
);
const components = new Map<string, Component>();

export function registeredDialogs(): string[] {
  return [...loaders.keys()].sort();
}

export function hasDialog(name: string): boolean {
  return loaders.has(name);
}

/** The lazily loaded component of a dialog module, or null when no such module exists. */
export function componentFor(name: string): Component | null {
  const cached = components.get(name);
  if (cached) return cached;
  const load = loaders.get(name);
  if (!load) return null;
  const c = markRaw(defineAsyncComponent({ loader: () => load().then((m) => m.default) }));
  components.set(name, c);
  return c;
}

/** Starts fetching a dialog's module ahead of need (e.g. while a card flies). */
export function preloadDialog(name: string): Promise<void> {
  const load = loaders.get(name);
  return load ? load().then(() => undefined, () => undefined) : Promise.resolve();
}

let nextId = 1;
export const dialogStack = reactive<{ open: OpenDialog[] }>({ open: [] });

/** Opens a dialog by module name; returns its id, or null when no such dialog exists. */
export function openDialog(name: string, props: Record<string, unknown> = {}, layer: DialogLayer = 'modal'): number | null {
  const component = componentFor(name);
  if (!component) {
    console.warn(`[DialogRegistry] no dialog named ${name}`);
    return null;
  }
  const id = nextId++;
  dialogStack.open.push({ id, name, props, layer, component });
  return id;
}

export function closeDialog(id: number): void {
  const i = dialogStack.open.findIndex((d) => d.id === id);
  if (i >= 0) dialogStack.open.splice(i, 1);
}

export function closeDialogsNamed(name: string): void {
  dialogStack.open = dialogStack.open.filter((d) => d.name !== name);
}

export function closeAllDialogs(): void {
  dialogStack.open = [];
}

/** Open dialogs ordered bottom to top: by layer, then by opening order. */
export function orderedDialogs(): OpenDialog[] {
  return [...dialogStack.open].sort((a, b) => LAYER_ORDER.indexOf(a.layer) - LAYER_ORDER.indexOf(b.layer) || a.id - b.id);
}

export function topDialog(): OpenDialog | null {
  const all = orderedDialogs();
  return all.length ? all[all.length - 1] : null;
}
