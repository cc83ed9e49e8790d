export default {
  'platform.achievement_unlocked': '成就解锁！',
} satisfies Record<string, string>;
