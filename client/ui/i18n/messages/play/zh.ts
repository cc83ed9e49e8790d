export default {
  'play.loading': '正在洗牌…',
  'play.board_label': '城市棋盘',
} satisfies Record<string, string>;
