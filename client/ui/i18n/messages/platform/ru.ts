export default {
  'platform.achievement_unlocked': 'ДОСТИЖЕНИЕ!',
  'platform.profile_unreadable': 'Не удалось прочитать ваш профиль; копия сохранена',
  'platform.run_unreadable': 'Не удалось прочитать сохранённый забег; копия сохранена',
  'platform.history_unreadable': 'Не удалось прочитать историю забегов; копия сохранена',
  'platform.game_unreadable': 'Не удалось прочитать сохранённую игру; копия сохранена',
  'platform.notice_ok': 'ОК',
  'platform.run_elsewhere_title': 'Velmora открыта в другой вкладке',
  'platform.run_elsewhere_body': 'Ваш забег хранится в той вкладке, поэтому всё заработанное там не пропадёт. Закройте эту вкладку или играйте здесь: другая вкладка встанет на паузу, а эта продолжит сохранённый забег.',
  'platform.run_elsewhere_play_here': 'Играть здесь',
} satisfies Record<string, string>;
