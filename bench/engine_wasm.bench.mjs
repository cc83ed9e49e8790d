// send_command for a 4-seat table through the WebAssembly module in Node,
// including the conversion of the script objects in and out.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore, player, ringBoard } from '../tests/wasm/helpers.mjs';

const here = (p) => fileURLToPath(new URL(p, import.meta.url));
const fixture = JSON.parse(readFileSync(here('./fixtures.json'), 'utf8'));
const m = await loadCore();

// The same table as bench/table_fixture.hpp, key for key.
function tablePlayers() {
  return fixture.hands.map((hand, seat) =>
    player(seat === 0 ? 'p1' : `bot_${seat}`, {
      name: `Seat ${seat}`,
      gems: 20,
      position: `s${seat * 3 + 1}`,
      relics: [],
      modifiers: [],
      hand: hand.map((card, k) => ({ id: `inst_${card}_${k + 1}`, cardId: card })),
    }),
  );
}

const engine = new m.Engine();
engine.set_board(ringBoard(fixture.ringSize, (i) => (i % 10 === 5 ? 'tax' : 'property')));
engine.set_seed(42n);
const players = tablePlayers();

let failures = 0;
function once() {
  try {
    return engine.send_command(players, 'p1', fixture.command);
  } catch {
    failures++;
    return null;
  }
}

for (let i = 0; i < 2000; i++) once(); // warm-up
const batches = [];
const perBatch = 500;
for (let b = 0; b < 30; b++) {
  const t0 = process.hrtime.bigint();
  for (let i = 0; i < perBatch; i++) once();
  batches.push(Number(process.hrtime.bigint() - t0) / 1000 / perBatch);
}
batches.sort((a, b) => a - b);
const median = batches[Math.floor(batches.length / 2)];

// The script-side share of the call: turning the records into text and the answer back into objects.
function medianOf(fn) {
  for (let i = 0; i < 2000; i++) fn();
  const runs = [];
  for (let b = 0; b < 30; b++) {
    const t0 = process.hrtime.bigint();
    for (let i = 0; i < perBatch; i++) fn();
    runs.push(Number(process.hrtime.bigint() - t0) / 1000 / perBatch);
  }
  runs.sort((a, b) => a - b);
  return runs[Math.floor(runs.length / 2)];
}
const answerText = JSON.stringify(once());
const stringifyUs = medianOf(() => JSON.stringify(players));
const parseUs = medianOf(() => JSON.parse(answerText));
console.log(
  JSON.stringify({
    name: 'wasm_send_command_4_seats',
    median_us: median,
    failures,
    stringify_players_us: stringifyUs,
    parse_result_us: parseUs,
  }),
);
