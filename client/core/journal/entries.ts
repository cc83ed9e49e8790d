// The input journal: every decision the player makes in a run, in order. With the run's seed it is
// enough to rebuild the table exactly (streams are reseeded per act, per shop visit and per input).

export const JOURNAL_VERSION = 1;
/** Far above any run's inputs (a whole world tour is a few hundred); a longer list is refused. */
export const MAX_JOURNAL_ENTRIES = 5000;
const MAX_ID_LENGTH = 96;
const MAX_DISCARD = 16;

export type JournalEntry =
  // ---- the board ----
  | { k: 'card'; card: string; rev: boolean; nudge: -1 | 0 | 1 }
  | { k: 'discard'; cards: string[] }
  | { k: 'path'; i: number }
  | { k: 'answer'; accept: boolean; invest?: string }
  | { k: 'target'; id: string }
  | { k: 'event'; outcome: number }
  | { k: 'spaceEvent' }
  | { k: 'upgrade'; space: string }
  | { k: 'cashOut' }
  | { k: 'charge' }
  | { k: 'twist'; space: string }
  | { k: 'thought'; id: string }
  | { k: 'unthought'; slot: number }
  | { k: 'monument'; kind: 'wealth_monolith' | 'spirit_spire' }
  // ---- between acts ----
  | { k: 'market' }
  | { k: 'endless' }
  | { k: 'next' }
  | { k: 'reroll' }
  | { k: 'buyRelic'; id: string }
  | { k: 'sellRelic'; id: string }
  | { k: 'buyCard'; offer: string }
  | { k: 'seal'; card: string; seal: string }
  | { k: 'destroy'; card: string }
  | { k: 'awaken'; card: string };

export type JournalKind = JournalEntry['k'];

/** Decisions answering an open prompt (the rest are made at the player's turn or in the shop). */
export const PROMPT_KINDS: ReadonlySet<JournalKind> = new Set(['path', 'answer', 'target', 'event', 'spaceEvent']);
/** Decisions made in the shop between acts. */
export const SHOP_KINDS: ReadonlySet<JournalKind> = new Set(['reroll', 'buyRelic', 'sellRelic', 'buyCard', 'seal', 'destroy', 'awaken', 'next']);
/** Decisions that move the run from an act's outcome to the shop. */
export const OUTCOME_KINDS: ReadonlySet<JournalKind> = new Set(['market', 'endless']);

/** The journal as it is saved: the run's entries and where the current act's (or shop's) part begins. */
export interface JournalRecord {
  v: number;
  entries: JournalEntry[];
  from: number;
}

export class JournalError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'JournalError';
  }
}

const isId = (x: unknown): x is string => typeof x === 'string' && x.length > 0 && x.length <= MAX_ID_LENGTH;
const isInt = (x: unknown, lo: number, hi: number): x is number => Number.isInteger(x) && (x as number) >= lo && (x as number) <= hi;

/** One entry checked field by field; the error names what is wrong. */
export function readEntry(value: unknown, index: number): JournalEntry {
  const bad = (why: string) => new JournalError(`journal entry ${index}: ${why}`);
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw bad('not a record');
  const e = value as Record<string, unknown>;
  switch (e.k) {
    case 'card':
      if (!isId(e.card) || typeof e.rev !== 'boolean' || !isInt(e.nudge, -1, 1)) throw bad('bad card play');
      return { k: 'card', card: e.card, rev: e.rev, nudge: e.nudge as -1 | 0 | 1 };
    case 'discard':
      if (!Array.isArray(e.cards) || e.cards.length === 0 || e.cards.length > MAX_DISCARD || !e.cards.every(isId)) throw bad('bad discard');
      return { k: 'discard', cards: [...e.cards] as string[] };
    case 'path':
      if (!isInt(e.i, 0, 15)) throw bad('bad route');
      return { k: 'path', i: e.i };
    case 'answer':
      if (typeof e.accept !== 'boolean' || (e.invest !== undefined && !isId(e.invest))) throw bad('bad answer');
      return e.invest === undefined ? { k: 'answer', accept: e.accept } : { k: 'answer', accept: e.accept, invest: e.invest as string };
    case 'target':
      if (!isId(e.id)) throw bad('bad target');
      return { k: 'target', id: e.id };
    case 'event':
      if (!isInt(e.outcome, 0, 15)) throw bad('bad event outcome');
      return { k: 'event', outcome: e.outcome };
    case 'upgrade': case 'twist':
      if (!isId(e.space)) throw bad(`bad ${e.k}`);
      return { k: e.k, space: e.space };
    case 'thought': case 'buyRelic': case 'sellRelic':
      if (!isId(e.id)) throw bad(`bad ${e.k}`);
      return { k: e.k, id: e.id };
    case 'unthought':
      if (!isInt(e.slot, 0, 15)) throw bad('bad cabinet slot');
      return { k: 'unthought', slot: e.slot };
    case 'monument':
      if (e.kind !== 'wealth_monolith' && e.kind !== 'spirit_spire') throw bad('bad monument');
      return { k: 'monument', kind: e.kind };
    case 'buyCard':
      if (!isId(e.offer)) throw bad('bad card offer');
      return { k: 'buyCard', offer: e.offer };
    case 'seal':
      if (!isId(e.card) || !isId(e.seal)) throw bad('bad seal');
      return { k: 'seal', card: e.card, seal: e.seal };
    case 'destroy': case 'awaken':
      if (!isId(e.card)) throw bad(`bad ${e.k}`);
      return { k: e.k, card: e.card };
    case 'spaceEvent': case 'cashOut': case 'charge': case 'market': case 'endless': case 'next': case 'reroll':
      return { k: e.k };
    default:
      throw bad(`unknown kind ${JSON.stringify(String(e.k)).slice(0, 40)}`);
  }
}

/** A saved journal checked whole (version, size, every entry); throws `JournalError`. */
export function readJournal(value: unknown): JournalRecord {
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw new JournalError('journal: not a record');
  const r = value as Record<string, unknown>;
  if (r.v !== JOURNAL_VERSION) throw new JournalError(`journal: version ${String(r.v).slice(0, 20)} is not ${JOURNAL_VERSION}`);
  if (!Array.isArray(r.entries)) throw new JournalError('journal: no entries');
  if (r.entries.length > MAX_JOURNAL_ENTRIES) throw new JournalError(`journal: ${r.entries.length} entries (at most ${MAX_JOURNAL_ENTRIES})`);
  if (!isInt(r.from, 0, r.entries.length)) throw new JournalError('journal: the current part starts outside the entries');
  return { v: JOURNAL_VERSION, entries: r.entries.map(readEntry), from: r.from };
}
