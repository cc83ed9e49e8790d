// Operations on modifier lists of players and spaces.
import type { Modifier } from './types';

export function modifierType(m: Modifier): string | undefined {
  return m.type ?? m.modifier_type;
}

function modifierDuration(m: Modifier): number {
  return Number(m.durationTurns ?? m.duration_turns ?? 0);
}

let seededIds: (() => number) | null = null;

/** Draws modifier ids from a seeded source from now on (null: `Math.random`); a run sets it, so its tables repeat. */
export function seedModifierIds(random: (() => number) | null): void {
  seededIds = random;
}

function newModifierId(): string {
  const random = seededIds ?? Math.random;
  return `mod_${100000 + Math.floor(random() * 900000)}`;
}

export const ModifierSystem = {
  add(list: Modifier[], modifier: Modifier): Modifier {
    const entry: Modifier = { ...modifier, id: modifier.id ?? newModifierId() };
    list.push(entry);
    return entry;
  },

  /** Decrements every duration and drops what runs out; stray non-records are dropped too. */
  tick(list: unknown[]): Modifier[] {
    const kept: Modifier[] = [];
    for (const raw of list) {
      if (raw === null || typeof raw !== 'object') continue;
      const m = raw as Modifier;
      const left = modifierDuration(m) - 1;
      if (left <= 0) continue;
      const next: Modifier = { ...m };
      if (m.duration_turns !== undefined && m.durationTurns === undefined) next.duration_turns = left;
      else next.durationTurns = left;
      kept.push(next);
    }
    list.splice(0, list.length, ...kept);
    return kept;
  },

  has(list: readonly Modifier[] | undefined, type: string): boolean {
    return (list ?? []).some((m) => m && modifierType(m) === type);
  },

  get(list: readonly Modifier[] | undefined, type: string): Modifier | undefined {
    return (list ?? []).find((m) => m && modifierType(m) === type);
  },

  /** Removes the first modifier of the type; reports whether there was one. */
  consume(list: Modifier[] | undefined, type: string): boolean {
    if (!list) return false;
    const index = list.findIndex((m) => m && modifierType(m) === type);
    if (index < 0) return false;
    list.splice(index, 1);
    return true;
  },

  /** Largest value among modifiers of the type, never below 1. */
  multiplier(list: readonly Modifier[] | undefined, type: string): number {
    let best = 1;
    for (const m of list ?? []) {
      if (m && modifierType(m) === type && typeof m.value === 'number' && m.value > best) best = m.value;
    }
    return best;
  },
};
