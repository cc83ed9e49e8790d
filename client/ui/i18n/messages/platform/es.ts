export default {
  'platform.achievement_unlocked': '¡LOGRO!',
} satisfies Record<string, string>;
