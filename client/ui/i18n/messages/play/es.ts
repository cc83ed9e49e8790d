export default {
  'play.loading': 'Barajando el mazo…',
  'play.board_label': 'Tablero de la ciudad',
} satisfies Record<string, string>;
