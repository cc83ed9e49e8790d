export default {
  'platform.achievement_unlocked': 'ACHIEVEMENT UNLOCKED!',
  'platform.profile_unreadable': 'Your profile could not be read; a copy was kept',
  'platform.run_unreadable': 'Your saved run could not be read; a copy was kept',
  'platform.history_unreadable': 'Your run history could not be read; a copy was kept',
  'platform.game_unreadable': 'Your saved game could not be read; a copy was kept',
  'platform.notice_ok': 'OK',
  'platform.run_elsewhere_title': 'Velmora is open in another tab',
  'platform.run_elsewhere_body': 'That tab holds your run, so nothing you earn there is lost. Close this tab, or play here: the other tab pauses and this one continues your saved run.',
  'platform.run_elsewhere_play_here': 'Play here',
} satisfies Record<string, string>;
