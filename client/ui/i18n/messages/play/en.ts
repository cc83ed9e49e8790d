export default {
  'play.loading': 'Shuffling the deck…',
  'play.board_label': 'City board',
} satisfies Record<string, string>;
