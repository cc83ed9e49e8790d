export default {
  'platform.achievement_unlocked': '成就解锁！',
  'platform.profile_unreadable': '无法读取你的档案；已保留一份副本',
  'platform.run_unreadable': '无法读取你保存的对局；已保留一份副本',
  'platform.history_unreadable': '无法读取你的对局记录；已保留一份副本',
  'platform.game_unreadable': '无法读取你保存的游戏；已保留一份副本',
  'platform.notice_ok': '好的',
  'platform.run_elsewhere_title': 'Velmora 已在另一个标签页中打开',
  'platform.run_elsewhere_body': '你的对局由那个标签页保管，在那里获得的进度不会丢失。关闭此标签页，或在这里继续：另一个标签页会暂停，此页将继续你保存的对局。',
  'platform.run_elsewhere_play_here': '在此游玩',
} satisfies Record<string, string>;
