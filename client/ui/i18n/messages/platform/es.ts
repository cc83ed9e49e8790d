export default {
  'platform.achievement_unlocked': '¡LOGRO!',
  'platform.profile_unreadable': 'No se pudo leer tu perfil; se guardó una copia',
  'platform.run_unreadable': 'No se pudo leer tu partida guardada; se guardó una copia',
  'platform.history_unreadable': 'No se pudo leer tu historial de partidas; se guardó una copia',
  'platform.game_unreadable': 'No se pudo leer tu juego guardado; se guardó una copia',
  'platform.notice_ok': 'Vale',
  'platform.run_elsewhere_title': 'Velmora está abierto en otra pestaña',
  'platform.run_elsewhere_body': 'Esa pestaña guarda tu partida, así que nada de lo que ganes allí se pierde. Cierra esta pestaña o juega aquí: la otra pestaña se pausa y esta continúa tu partida guardada.',
  'platform.run_elsewhere_play_here': 'Jugar aquí',
} satisfies Record<string, string>;
