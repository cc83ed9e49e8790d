// A whole run as a small file: its setup (seed, deck, campaign, table, ascension, play style, the permanent
// bonuses it was played with) and every decision. Another player can watch it again or play the same seed.
import { computeMetaBonuses, type MetaBonuses } from '../run/meta';
import type { CampaignMode, RunHandle as RoguelikeRunStore, TableMode } from '../run/types';
import { MAX_ASCENSION } from '../run/data/ascension';
import { STARTER_DECKS } from '../run/data/decks';
import { PLAYSTYLES, type PlaystyleMode } from '../run/data/rivals';
import { JournalError, JOURNAL_VERSION, type JournalEntry, MAX_JOURNAL_ENTRIES, readEntry } from './entries';

export const RUN_FILE_FORMAT = 'velmora-run';
/** A run file larger than this is refused before it is parsed (a whole world tour is a few dozen KB). */
export const MAX_RUN_FILE_BYTES = 512 * 1024;

export interface RunSetup {
  seed: string;
  deckId: string;
  campaignMode: CampaignMode;
  tableMode: TableMode;
  ascensionLevel: number;
  playstyleMode: PlaystyleMode;
}

export interface RunFile extends RunSetup {
  format: typeof RUN_FILE_FORMAT;
  v: number;
  /** The permanent bonuses the run was played with (they change prices, hands and payouts). */
  bonuses: MetaBonuses;
  entries: JournalEntry[];
  /** How it ended, for the list (not trusted: a replay recomputes it). */
  outcome?: { phase: string; act: number; peakNetWorth: number };
}

/** The file of the run as it stands (finished or not). */
export function buildRunFile(run: RoguelikeRunStore): RunFile {
  return {
    format: RUN_FILE_FORMAT, v: JOURNAL_VERSION, seed: run.seed, deckId: run.starterDeckId, campaignMode: run.campaignMode,
    tableMode: run.tableMode, ascensionLevel: run.ascensionLevel, playstyleMode: run.playstyleMode,
    bonuses: JSON.parse(JSON.stringify(run.metaBonuses)) as MetaBonuses, entries: [...run.journal],
    outcome: { phase: run.phase, act: run.currentAct.actNumber, peakNetWorth: Math.round(run.peakNetWorth) },
  };
}

const SEED_FORM = /^[A-Za-z0-9_-]{1,64}$/;

/** The bonuses checked against the shape of the real ones: same members, same kinds, sane sizes. */
function readBonuses(value: unknown): MetaBonuses {
  const template = computeMetaBonuses() as unknown as Record<string, unknown>;
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw new JournalError('run file: no bonuses');
  const v = value as Record<string, unknown>;
  const out: Record<string, unknown> = {};
  for (const [key, model] of Object.entries(template)) {
    const x = v[key];
    if (Array.isArray(model)) {
      if (!Array.isArray(x) || x.length > 8 || !x.every((n) => Number.isInteger(n) && n >= 0 && n <= 8)) throw new JournalError(`run file: bad bonus ${key}`);
    } else if (typeof model === 'number') {
      if (typeof x !== 'number' || !Number.isFinite(x) || x < 0 || x > 100) throw new JournalError(`run file: bad bonus ${key}`);
    } else if (typeof x !== typeof model || (typeof x === 'string' && !['none', 'any', 'rare_plus'].includes(x))) {
      throw new JournalError(`run file: bad bonus ${key}`);
    }
    out[key] = Array.isArray(x) ? [...x] : x;
  }
  return out as unknown as MetaBonuses;
}

/** A run file from its text, checked whole; throws `JournalError` with the reason. Nothing is kept on refusal. */
export function readRunFile(text: string): RunFile {
  if (typeof text !== 'string') throw new JournalError('run file: not text');
  if (text.length > MAX_RUN_FILE_BYTES) throw new JournalError(`run file: ${text.length} bytes (at most ${MAX_RUN_FILE_BYTES})`);
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    throw new JournalError('run file: not a run file (unreadable JSON)');
  }
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw new JournalError('run file: not a run file');
  const f = value as Record<string, unknown>;
  if (f.format !== RUN_FILE_FORMAT) throw new JournalError('run file: not a run file');
  if (f.v !== JOURNAL_VERSION) throw new JournalError(`run file: version ${String(f.v).slice(0, 20)} is not ${JOURNAL_VERSION}`);
  if (typeof f.seed !== 'string' || !SEED_FORM.test(f.seed)) throw new JournalError('run file: bad seed');
  if (!STARTER_DECKS.some((d) => d.id === f.deckId)) throw new JournalError('run file: unknown deck');
  if (f.campaignMode !== 'world_tour_8' && f.campaignMode !== 'demo_3') throw new JournalError('run file: unknown campaign');
  if (f.tableMode !== 'party_4' && f.tableMode !== 'duel_1v1') throw new JournalError('run file: unknown table');
  if (!Number.isInteger(f.ascensionLevel) || (f.ascensionLevel as number) < 0 || (f.ascensionLevel as number) > MAX_ASCENSION) {
    throw new JournalError('run file: bad ascension');
  }
  if (typeof f.playstyleMode !== 'string' || !Object.hasOwn(PLAYSTYLES, f.playstyleMode)) throw new JournalError('run file: unknown play style');
  if (!Array.isArray(f.entries) || f.entries.length > MAX_JOURNAL_ENTRIES) throw new JournalError('run file: bad number of decisions');
  const entries = f.entries.map(readEntry);
  const o = f.outcome as Record<string, unknown> | undefined;
  const outcome = o && typeof o === 'object' && typeof o.phase === 'string' && Number.isFinite(o.act) && Number.isFinite(o.peakNetWorth)
    ? { phase: o.phase.slice(0, 20), act: Number(o.act), peakNetWorth: Number(o.peakNetWorth) } : undefined;
  return {
    format: RUN_FILE_FORMAT, v: JOURNAL_VERSION, seed: f.seed, deckId: f.deckId as string, campaignMode: f.campaignMode,
    tableMode: f.tableMode, ascensionLevel: f.ascensionLevel as number, playstyleMode: f.playstyleMode as PlaystyleMode,
    bonuses: readBonuses(f.bonuses), entries, ...(outcome ? { outcome } : {}),
  };
}

/** The file as text (what an export writes). */
export function runFileText(file: RunFile): string {
  return JSON.stringify(file);
}
