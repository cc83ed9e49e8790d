// Bot-only simulation through the engine API alone: four bots play a fixed
// board for 30 rounds (compute_bot_turn -> send_command, pending actions
// answered by compute_bot_pending_action, landings resolved, EndTurn).
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore, player } from '../tests/wasm/helpers.mjs';

const here = (p) => fileURLToPath(new URL(p, import.meta.url));
export const BOARD = JSON.parse(readFileSync(here('./board_preset0.json'), 'utf8'));

export function maxStepsByCard(gameData) {
  const steps = new Map();
  for (const card of gameData.cards) {
    let best = 0;
    for (const e of card.rankedMode.effects) {
      if (e.type === 'Walk' || e.type === 'Jump') best = Math.max(best, Math.abs(e.value));
      if (e.type === 'WalkRandom' || e.type === 'JumpRandom') best = Math.max(best, e.max);
    }
    steps.set(card.id, best);
  }
  return steps;
}

function seat(i) {
  return player(`bot_${i}`, { name: `Bot ${i}`, gems: 100, relics: [], modifiers: [], hand: [] });
}

function botView(players, steps) {
  return players.map((p) => ({
    id: p.id,
    money: p.money,
    energy: p.energy,
    position: p.position,
    previousPosition: p.previousPosition ?? null,
    hand: (p.hand ?? []).map((c) => ({ id: c.id, cardId: c.cardId, maxSteps: steps.get(c.cardId) ?? 0 })),
    isBankrupt: !!p.isBankrupt,
    inJail: !!p.inJail,
  }));
}

/** Plays `rounds` rounds; returns counters. */
export function simulate(m, { rounds = 30, seed = 7n } = {}) {
  const engine = new m.Engine();
  engine.set_board(BOARD);
  engine.set_game_mode('casual');
  engine.set_seed(seed);
  const steps = maxStepsByCard(engine.get_game_data());
  let players = [0, 1, 2, 3].map(seat);
  const stats = { turns: 0, commands: 0, failures: 0, pendings: 0, lastError: '' };
  const send = (id, cmd) => {
    stats.commands++;
    try {
      const r = engine.send_command(players, id, cmd);
      players = r.players;
      return r;
    } catch (e) {
      stats.failures++;
      stats.lastError = String(e);
      return null;
    }
  };
  // Start hands come from the engine's own refill.
  for (const p of [...players]) send(p.id, 'EndTurn');
  for (let round = 0; round < rounds; round++) {
    for (const id of players.map((p) => p.id)) {
      if (players.find((p) => p.id === id)?.isBankrupt) continue;
      stats.turns++;
      let cmd;
      try {
        cmd = engine.compute_bot_turn(botView(players, steps), id, 'aggressive');
      } catch (e) {
        stats.failures++;
        cmd = 'EndTurn';
      }
      if (cmd !== 'EndTurn') {
        let result = send(id, cmd);
        for (let guard = 0; guard < 8; guard++) {
          const me = players.find((p) => p.id === id);
          let pending = result?.pendingAction ?? null;
          if (!pending && me?.unsettledSpaceId) {
            result = send(id, { ResolveSpace: { space_id: me.unsettledSpaceId, multiplier: 1, ignore_rent: false } });
            pending = result?.pendingAction ?? null;
            if (!result) break;
          }
          if (!pending) break;
          stats.pendings++;
          let answer;
          try {
            answer = engine.compute_bot_pending_action(botView(players, steps), id, pending, 'aggressive');
          } catch (e) {
            stats.failures++;
            break;
          }
          result = send(id, answer);
          if (!result) break;
        }
      }
      send(id, 'EndTurn');
    }
  }
  engine.free();
  return stats;
}

if (process.argv[1] && process.argv[1].endsWith('bot_sim.mjs')) {
  const m = await loadCore();
  simulate(m, { rounds: 30 }); // warm-up
  const times = [];
  let stats;
  for (let i = 0; i < 7; i++) {
    const t0 = process.hrtime.bigint();
    stats = simulate(m, { rounds: 30, seed: BigInt(i + 1) });
    times.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  times.sort((a, b) => a - b);
  const ms = times[3];
  console.log(
    JSON.stringify({
      name: 'wasm_bot_sim_30_rounds',
      median_ms: ms,
      rounds_per_s: 30 / (ms / 1000),
      turns_per_s: stats.turns / (ms / 1000),
      commands: stats.commands,
      failures: stats.failures,
      pendings: stats.pendings,
      last_error: stats.lastError,
    }),
  );
}
