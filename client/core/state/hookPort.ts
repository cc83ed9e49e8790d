// The hook surface as the game state carries it. The entries take the state itself as their first
// argument, so their signatures are declared beside the rules (`hooks/GameHooks.ts`), which merges them
// into `HookEntries` with a module augmentation. This file imports nothing: the state reaches the
// entries' types without importing the hooks' module, and the two never form an import circle.

/** Every hook entry by name (filled in by `hooks/GameHooks.ts`). */
export interface HookEntries {}

export type HookEntryName = keyof HookEntries;

/** What the state needs of the registry: the combined entries, and the base layer it bridges its delegates to. */
export interface HookSurface {
  readonly view: HookEntries;
  set(hooks: Partial<HookEntries>): void;
}

/** Options of a floating text over the board (effects layer). */
export interface FloatTextOptions {
  color?: string;
  playerId?: string;
}
