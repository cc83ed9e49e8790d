// English defaults of the log keys the game core writes; the page's translator may replace them.
import type { LogEntry } from './types';

export const LOG_TEXTS = {
  log_system: '{msg}',
  log_generic: '{msg}',
  log_card_used: '{player} used the {card} card!',
  log_bought_property: '{player} bought {space} for ${price}.',
  log_upgraded_property: '{player} upgraded {space} to Level {level}.',
  log_invested_project: '{player} invested ${amount} into {space}, boosting project valuation!',
  log_redeemed_project: '{player} redeemed their stake in {space} for ${amount}!',
  eco_msg_landmark_invested: '{player} acquired {space} in a landmark buyout for ${amount}!',
} as const;

export type LogTextKey = keyof typeof LOG_TEXTS;

/** Looks a key up in the current language; `fallback` is the English default (or the key itself). */
export type LogTranslator = (key: string, fallback: string) => string;

function paramText(value: unknown): string {
  // Amounts read with thousands separators.
  return typeof value === 'number' && Number.isFinite(value) ? value.toLocaleString('en-US') : String(value);
}

/** `template` with each `{name}` that `params` carries replaced by `format(value)`; others stay as written. */
export function fillPlaceholders(template: string, params: Record<string, unknown>,
  format: (value: unknown) => string = String): string {
  return template.replace(/\{(\w+)\}/g, (placeholder, name: string) =>
    (Object.prototype.hasOwnProperty.call(params, name) ? format(params[name]) : placeholder));
}

/** The text of a log entry with its `{name}` placeholders filled; unknown keys show as themselves. */
export function formatLogEntry(entry: LogEntry, translate?: LogTranslator): string {
  const fallback = (LOG_TEXTS as Record<string, string>)[entry.key] ?? entry.key;
  const template = translate ? translate(entry.key, fallback) : fallback;
  return fillPlaceholders(template, entry.params ?? {}, paramText);
}
