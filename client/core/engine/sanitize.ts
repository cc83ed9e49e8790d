// Player records as the engine will accept them: integral, non-negative counters and reduced hands.
import { toRaw } from 'vue';
import type { ClientPlayer, Modifier } from '../state/types';
import type { WireCard, WireModifier } from './types';

function nonNegativeInt(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.max(0, Math.floor(value)) : 0;
}

function intAtLeast(value: unknown, min: number, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.max(min, Math.floor(value)) : fallback;
}

function nonBlank(value: unknown): value is string {
  return typeof value === 'string' && value.trim() !== '';
}

function sanitizeCard(card: unknown): WireCard {
  const c = (card ?? {}) as { id?: unknown; cardId?: unknown; card_id?: unknown; maxSteps?: unknown };
  const cardId = nonBlank(c.cardId) ? c.cardId : nonBlank(c.card_id) ? c.card_id : undefined;
  const out: WireCard = {
    id: nonBlank(c.id) ? c.id : cardId ?? 'card',
    cardId: cardId ?? (nonBlank(c.id) ? c.id : 'card'),
  };
  if (typeof c.maxSteps === 'number' && Number.isFinite(c.maxSteps)) out.maxSteps = Math.max(0, Math.floor(c.maxSteps));
  return out;
}

/**
 * The engine reads every modifier with a type, an integral duration and a numeric value; client-made
 * modifiers (scandals, audits) often carry no value and would otherwise fail the whole command.
 */
function sanitizeModifiers(list: unknown): WireModifier[] {
  if (!Array.isArray(list)) return [];
  const out: WireModifier[] = [];
  for (const raw of list) {
    if (raw === null || typeof raw !== 'object') continue;
    const m = raw as Modifier;
    const type = m.type ?? m.modifier_type;
    if (!nonBlank(type)) continue;
    const entry: WireModifier = {
      type,
      durationTurns: nonNegativeInt(m.durationTurns ?? m.duration_turns),
      value: typeof m.value === 'number' && Number.isFinite(m.value) ? m.value : 0,
    };
    if (nonBlank(m.sourcePlayerId)) entry.sourcePlayerId = m.sourcePlayerId;
    if (nonBlank(m.id)) (entry as WireModifier & { id: string }).id = m.id;
    out.push(entry);
  }
  return out;
}

/**
 * A deep copy of plain data as JSON would make it (undefined and functions dropped, Maps as objects,
 * Sets as arrays, bigints as numbers, non-finite numbers as null, -0 as 0), without the text round trip.
 */
function copyData(value: unknown): unknown {
  if (value === null) return null;
  switch (typeof value) {
    case 'number': return Number.isFinite(value) ? (value === 0 ? 0 : value) : null;
    case 'bigint': { const n = Number(value); return Number.isFinite(n) ? n : null; }
    case 'string': case 'boolean': return value;
    case 'object': break;
    default: return undefined;
  }
  if (Array.isArray(value)) return copyArray(value);
  if (value instanceof Set) return copyArray([...value]);
  const out: Record<string, unknown> = {};
  if (value instanceof Map) {
    for (const [k, v] of value) {
      const c = copyData(v);
      if (c !== undefined) out[String(k)] = c;
    }
    return out;
  }
  copyFields(value as Record<string, unknown>, out, null);
  return out;
}

/**
 * What the engine will read of `value` after its JSON step, copied from the raw object: Maps as objects,
 * Sets as arrays, bigints as numbers; cheaper than a JSON text round trip for what crosses per command.
 */
export function engineData<T>(value: T): T {
  return copyData(toRaw(value)) as T;
}

function copyArray(list: readonly unknown[]): unknown[] {
  const out = new Array<unknown>(list.length);
  for (let i = 0; i < list.length; i++) {
    const c = copyData(list[i]);
    out[i] = c === undefined ? null : c;
  }
  return out;
}

/**
 * Own enumerable fields of `from` copied into `to` (those in `skip` left out). Strings, booleans and
 * numbers, most fields of a seat, are written directly: the seats are copied for every engine call, the
 * quotes of a hovered hand included.
 */
function copyFields(from: Record<string, unknown>, to: Record<string, unknown>, skip: ReadonlySet<string> | null): void {
  const keys = Object.keys(from);
  for (let i = 0; i < keys.length; i++) {
    const key = keys[i]!;
    if (skip && skip.has(key)) continue;
    const v = from[key];
    switch (typeof v) {
      case 'string': case 'boolean': to[key] = v; continue;
      case 'number': to[key] = Number.isFinite(v) ? (v === 0 ? 0 : v) : null; continue;
      default: {
        const c = copyData(v);
        if (c !== undefined) to[key] = c;
      }
    }
  }
}

/** Client-only piles the engine never reads, and the lists rebuilt from the raw record. */
const REBUILT_OR_SKIPPED = new Set(['deck', 'discardPile', 'hand', 'modifiers']);

export function sanitizePlayerForWasm(player: ClientPlayer): Record<string, unknown> {
  // Copy from the raw object: walking Vue's reactive proxies costs several times more. The hand and the
  // modifiers are rebuilt below straight from it, so the deep copy skips them (cards carry long texts).
  const raw = toRaw(player) as unknown as Record<string, unknown>;
  const p: Record<string, unknown> = {};
  copyFields(raw, p, REBUILT_OR_SKIPPED);
  for (const key of ['money', 'netWorth', 'energy', 'gems', 'stars', 'shields', 'jailTurns']) {
    p[key] = nonNegativeInt(p[key]);
  }
  p.maxEnergy = intAtLeast(p.maxEnergy, 1, 100);
  p.currentRealmId = intAtLeast(p.currentRealmId, 1, 1);
  p.realmBuildings = Array.isArray(p.realmBuildings) ? p.realmBuildings.map(nonNegativeInt) : [0, 0, 0, 0, 0];
  p.isBankrupt = Boolean(p.isBankrupt);
  p.inJail = Boolean(p.inJail);
  if (p.abyssKeys !== undefined && p.abyssKeys !== null) p.abyssKeys = nonNegativeInt(p.abyssKeys);
  p.hand = Array.isArray(raw.hand) ? raw.hand.map(sanitizeCard) : [];
  p.modifiers = sanitizeModifiers(raw.modifiers);
  return p;
}

export function sanitizePlayersForWasm(players: readonly ClientPlayer[]): Record<string, unknown>[] {
  return toRaw(players).map(sanitizePlayerForWasm);
}
