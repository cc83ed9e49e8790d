// The 28 achievements, in codex order; their names and descriptions are dictionary texts
// (`platform.ach.<id>.name` / `.desc`).

export interface AchievementEntry {
  id: string;
  icon: string;
}

const e = (id: string, icon: string): AchievementEntry => ({ id, icon });

export const ACHIEVEMENTS: readonly AchievementEntry[] = [
  e('first_act_clear', '🔔'),
  e('boss_bankrupt', '💥'),
  e('demo_clear', '🗽'),
  e('world_tour_clear', '🌍'),
  e('millionaire_run', '💰'),
  e('full_relic_rack', '🏆'),
  e('minimalist_master', '✂️'),
  e('prank_king', '📸'),
  e('speed_runner', '⚡'),
  e('golden_hand', '✨'),
  e('ascension_victor', '🔥'),
  e('all_decks_hero', '🃏'),
  e('endless_act_10', '♾️'),
  e('endless_act_12', '🚀'),
  e('ten_million_run', '🏦'),
  e('billionaire_run', '💎'),
  e('relic_collector_25', '📚'),
  e('relic_collector_50', '🏛️'),
  e('ascension_8_clear', '👑'),
  e('all_8_decks_clear', '🌟'),
  e('tree_first_awakening', '🌳'),
  e('tree_keter_crown', '👑'),
  e('wonder_era_ascended', '🏛️'),
  e('monument_manifested', '🔮'),
  e('butterfly_chain_4', '🦋'),
  e('thought_internalized', '🧠'),
  e('signboard_alchemist', '🔤'),
  e('echo_codex_10', '📖'),
];

export const ACHIEVEMENTS_BY_ID: ReadonlyMap<string, AchievementEntry> = new Map(ACHIEVEMENTS.map((a) => [a.id, a]));

export function getAchievement(id: string): AchievementEntry | null {
  return ACHIEVEMENTS_BY_ID.get(id) ?? null;
}
