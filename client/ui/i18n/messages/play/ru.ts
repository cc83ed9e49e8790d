export default {
  'play.loading': 'Тасуем колоду…',
  'play.board_label': 'Игровое поле города',
} satisfies Record<string, string>;
