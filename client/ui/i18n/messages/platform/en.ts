export default {
  'platform.achievement_unlocked': 'ACHIEVEMENT UNLOCKED!',
} satisfies Record<string, string>;
