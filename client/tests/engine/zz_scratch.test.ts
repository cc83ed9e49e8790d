import { it } from 'vitest';
import { createDefaultBoard } from '../../core/board/boardFactory';
import { rebuildHand } from '../../core/engine/merge';
import { bot, human, makeTable } from '../state/fixtures';
function time(label: string, n: number, fn: () => void) {
  const ts: number[] = [];
  for (let i = 0; i < n; i++) { const s = performance.now(); fn(); ts.push((performance.now() - s) * 1000); }
  ts.sort((a, b) => a - b); console.log(label, ts[n >> 1]!.toFixed(1));
}
it('parts', () => {
  const t = makeTable([human('p1'), bot('bot_1', 1000, 1), bot('bot_2', 1000, 2), bot('bot_3', 1000, 3)], () => createDefaultBoard('upper-manhattan'));
  const hand = [{ id: 'a', cardId: 'wands_3' }, { id: 'b', cardId: 'sun' }, { id: 'c', cardId: 'cups_2' }];
  time('rebuildHand x4', 2000, () => { for (let i = 0; i < 4; i++) rebuildHand(hand); });
  time('assign hands x4', 2000, () => { for (const p of t.state.players) p.hand = rebuildHand(hand); });
  time('sync', 2000, () => t.state.sync());
  time('emitVisualEvent', 2000, () => t.state.emitVisualEvent('landmark', { a: 1 }));
  time('board read loop', 2000, () => { let n = 0; for (const s of t.state.board) n += (s.investmentPool ?? 0) + s.level + (s.isGiantLandmark ? 1 : 0); });
  time('getPlayer x8', 2000, () => { for (let i = 0; i < 8; i++) t.state.getPlayer('bot_3'); });
  time('recompute', 2000, () => { for (const p of t.state.players) p.properties = []; });
});
