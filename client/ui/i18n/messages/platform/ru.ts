export default {
  'platform.achievement_unlocked': 'ДОСТИЖЕНИЕ!',
} satisfies Record<string, string>;
