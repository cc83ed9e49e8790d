// The daily run: one run per calendar day, the same for everyone that day. Everything is derived from the
// day's text alone ("YYYY-MM-DD"), never from a server or the clock inside the run, so two machines on the
// same date deal the same seed, deck and heat modifiers.
import type { StartRunOptions } from './RoguelikeRunState';
import { STARTER_DECKS } from './data/decks';
import { HEAT_MODIFIERS, heatOf } from './data/heat';
import { hashSeed, seededRandom } from './seed';

const SEED_ALPHABET = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
const DAY = /^(\d{4})-(\d{2})-(\d{2})$/;
/** The daily heat lies in this range: a real challenge, not the top of the ladder. */
const DAILY_HEAT_MIN = 4;
const DAILY_HEAT_MAX = 9;

export interface DailyRun {
  day: string;
  seed: string;
  deckId: string;
  heat: string[];
  options: StartRunOptions;
}

/** The calendar day of a date as the player's clock shows it, "YYYY-MM-DD". */
export function calendarDay(date: Date): string {
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

export function isCalendarDay(day: string): boolean {
  const m = DAY.exec(day);
  if (!m) return false;
  const d = new Date(Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3])));
  return d.getUTCFullYear() === Number(m[1]) && d.getUTCMonth() === Number(m[2]) - 1 && d.getUTCDate() === Number(m[3]);
}

/** The day's run; a text that is no calendar day is refused. */
export function dailyRun(day: string): DailyRun {
  if (!isCalendarDay(day)) throw new RangeError(`[DailyRun] not a calendar day: ${JSON.stringify(day)}`);
  const random = seededRandom(hashSeed(day, 'daily'));
  let seed = 'D';
  for (let i = 0; i < 7; i++) seed += SEED_ALPHABET[Math.floor(random() * SEED_ALPHABET.length)];
  const deckId = STARTER_DECKS[Math.floor(random() * STARTER_DECKS.length)]!.id;
  const target = DAILY_HEAT_MIN + Math.floor(random() * (DAILY_HEAT_MAX - DAILY_HEAT_MIN + 1));
  // The modifiers in a shuffled order, each taken while it fits the day's target.
  const order = HEAT_MODIFIERS.map((m) => ({ m, key: random() })).sort((a, b) => a.key - b.key).map((x) => x.m);
  const picked = new Set<string>();
  for (const m of order) if (heatOf([...picked]) + m.heat <= target) picked.add(m.id);
  const heat = HEAT_MODIFIERS.filter((m) => picked.has(m.id)).map((m) => m.id);
  return {
    day, seed, deckId, heat,
    options: { seed, deckId, heat, dailyDate: day, campaignMode: 'demo_3', tableMode: 'party_4', ascensionLevel: 0, playstyleMode: 'tactician' },
  };
}
