// Cost of one quote (a walk card and its landing) through the WebAssembly module on the largest
// preset board with four seats, as a hover of the hand pays it.
// Run with: VELMORA_BENCH=1 npx vitest run tests/engine/quote.perf.test.ts
import { expect, it } from 'vitest';
import { createDefaultBoard } from '../../core/board/boardFactory';
import { ORTHOGONAL_PRESETS } from '../../core/board/presets';
import type { EngineModule, GameCommand } from '../../core/engine/types';
import { EngineBridge } from '../../core/engine/WasmBridge';
import { CardCatalog } from '../../core/state/CardCatalog';
import { bot, human, makeTable } from '../state/fixtures';

const SAMPLES = 3000;

it.skipIf(!process.env.VELMORA_BENCH)('quote of one card play: median µs', async () => {
  const largest = ORTHOGONAL_PRESETS.map((p) => p.id)
    .reduce((best, id) => (createDefaultBoard(id).length > createDefaultBoard(best).length ? id : best));
  const t = makeTable([human('p1'), bot('bot_1', 1000, 1), bot('bot_2', 1000, 2), bot('bot_3', 1000, 3)],
    () => createDefaultBoard(largest));
  for (const p of t.state.players) p.hand = ['swords_3', 'sun', 'cups_2'].map((id) => CardCatalog.getCardDefinition(id)!);
  const bridge = new EngineBridge({ loader: async () => (await import('@wasm/velmora_core.js')) as unknown as EngineModule });
  expect(await bridge.ensureEngineInitialized(t.state)).toBeTruthy();
  const command: GameCommand = { PlayCard: { card_id: 'swords_3', multiplier: 1 } };
  const times: number[] = [];
  for (let i = 0; i < SAMPLES + 500; i++) {
    const start = performance.now();
    const quote = bridge.quoteCommand(t.state, 'p1', command);
    if (i >= 500) times.push((performance.now() - start) * 1000);
    expect(quote?.refused ?? 'none').toBe('none');
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)]!;
  console.log(`[bench] quote one card play, 4 seats, ${largest} (${t.state.board.length} spaces): median ${median.toFixed(1)} µs, p90 ${times[Math.floor(times.length * 0.9)]!.toFixed(1)} µs (goal 200 µs)`);
});
