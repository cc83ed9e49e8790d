// An achievement's name and description in the page language (the catalogue holds ids and icons only).
import type { AchievementEntry } from '../../platform/achievements/catalogue';
import { translate } from '../i18n';

/** Name shown for an entry, in the page language. */
export function achievementName(entry: AchievementEntry): string {
  return translate(`platform.ach.${entry.id}.name`);
}

export function achievementDescription(entry: AchievementEntry): string {
  return translate(`platform.ach.${entry.id}.desc`);
}
