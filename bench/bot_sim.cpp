// Bot-only simulation natively: four bots play the fixed board for 30 rounds
// through the engine's typed API (the same steps as bench/bot_sim.mjs).
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>

#include "bot_ai/bot_ai.hpp"
#include "facade/engine.hpp"
#include "game_data/game_data.hpp"
#include "wire/records_json.hpp"

namespace {

using namespace velmora;

// Reads the file named by VELMORA_BENCH_BOARD whole, then decodes its JSON into board spaces; a
// parse failure throws.
std::vector<Space> read_board() {
  std::ifstream in(VELMORA_BENCH_BOARD);
  std::stringstream ss;
  ss << in.rdbuf();
  return wire::read_spaces(nlohmann::json::parse(ss.str()));
}

// Maps each card id to the most steps its ranked-mode effects can move: the absolute value of a
// fixed Walk or Jump, or the max of a random one. Example: Walk -3 plus WalkRandom max 5 gives 5;
// no movement effect gives 0.
std::map<std::string, uint32_t> max_steps(const GameDataResource& data) {
  std::map<std::string, uint32_t> out;
  for (const auto& card : data.cards) {
    int64_t best = 0;
    for (const auto& e : card.ranked_mode.effects) {
      if (e.type == CardActionType::Walk || e.type == CardActionType::Jump) best = std::max(best, std::abs(e.value));
      if (e.type == CardActionType::WalkRandom || e.type == CardActionType::JumpRandom) best = std::max(best, e.max);
    }
    out[card.id] = static_cast<uint32_t>(best);
  }
  return out;
}

Player seat(int i) {
  Player p;
  p.id = "bot_" + std::to_string(i);
  p.name = "Bot " + std::to_string(i);
  p.money = 1500;
  p.gems = 100;
  p.energy = 100;
  p.max_energy = 100;
  p.net_worth = 1500;
  p.position = "start";
  return p;
}

// Rebuilds the bot's view from the engine players, tagging each hand card with its step count from
// max_steps (0 for an unknown card id); unset bankrupt or jail flags read as false.
std::vector<BotPlayer> bot_view(const std::vector<Player>& players, const std::map<std::string, uint32_t>& steps) {
  std::vector<BotPlayer> out;
  for (const auto& p : players) {
    BotPlayer b;
    b.id = p.id;
    b.money = p.money;
    b.energy = p.energy;
    b.position = p.position;
    b.previous_position = p.previous_position;
    for (const auto& c : p.hand) {
      auto it = steps.find(c.card_id);
      b.hand.push_back(BotCard{c.id, c.card_id, it == steps.end() ? 0u : it->second});
    }
    b.is_bankrupt = p.is_bankrupt.value_or(false);
    b.in_jail = p.in_jail.value_or(false);
    out.push_back(std::move(b));
  }
  return out;
}

// Totals for one game: turns given to non-bankrupt seats, commands sent to the engine, and
// exceptions caught from the engine or the bot AI.
struct SimStats {
  size_t turns = 0, commands = 0, failures = 0;
};

SimStats simulate(const std::vector<Space>& board, uint64_t seed, int rounds) {
  Engine engine;
  engine.set_board(board);
  engine.set_seed(seed);
  const auto steps = max_steps(*engine.world().resource<GameDataResource>());
  std::vector<Player> players{seat(0), seat(1), seat(2), seat(3)};
  SimStats stats;
  // Every command goes through here: on success the result's players replace the table, so later
  // commands and bot views see its effects; on an exception the table stays unchanged and the
  // failure is counted.
  auto send = [&](const std::string& id, const GameCommand& cmd) -> std::optional<CommandResult> {
    ++stats.commands;
    try {
      CommandResult r = engine.run(players, id, cmd);
      players = r.players;
      return r;
    } catch (const std::exception&) {
      ++stats.failures;
      return std::nullopt;
    }
  };
  GameCommand end_turn;
  end_turn.type = CommandType::EndTurn;
  for (int i = 0; i < 4; ++i) send(players[static_cast<size_t>(i)].id, end_turn);
  for (int round = 0; round < rounds; ++round) {
    for (size_t s = 0; s < players.size(); ++s) {
      const std::string id = players[s].id;
      if (players[s].is_bankrupt.value_or(false)) continue;
      ++stats.turns;
      // Stays EndTurn when the bot AI throws, so that seat makes no play and only ends its turn.
      GameCommand cmd = end_turn;
      try {
        cmd = compute_bot_turn(engine.world(), bot_view(players, steps), id, "aggressive");
      } catch (const std::exception&) {
        ++stats.failures;
      }
      if (cmd.type != CommandType::EndTurn) {
        auto result = send(id, cmd);
        // Up to eight follow-ups per turn: when nothing is pending, an unsettled landing is first
        // settled with ResolveSpace at multiplier 1, then any pending action is answered by the
        // bot AI. The loop stops when a send throws, nothing is left pending, or the bot AI
        // throws.
        for (int guard = 0; guard < 8 && result; ++guard) {
          std::optional<PendingAction> pending = result->pending_action;
          if (!pending && players[s].unsettled_space_id) {
            GameCommand land;
            land.type = CommandType::ResolveSpace;
            land.space_id = *players[s].unsettled_space_id;
            land.multiplier = 1;
            result = send(id, land);
            if (!result) break;
            pending = result->pending_action;
          }
          if (!pending) break;
          try {
            GameCommand answer =
                compute_bot_pending_action(engine.world(), bot_view(players, steps), id, *pending, "aggressive");
            result = send(id, answer);
          } catch (const std::exception&) {
            ++stats.failures;
            break;
          }
        }
      }
      // Sent after every turn, including when the bot chose EndTurn itself or a follow-up failed.
      send(id, end_turn);
    }
  }
  return stats;
}

void BM_BotSimulation30Rounds(benchmark::State& state) {
  const auto board = read_board();
  uint64_t seed = 1;
  SimStats last;
  // Each iteration plays a new game with the next seed (1, 2, 3, ...); the counters below report
  // only the last game's totals.
  for (auto _ : state) last = simulate(board, seed++, 30);
  // The last game's turn count times the iteration count over elapsed time, exact only when every
  // game took as many turns as the last.
  state.counters["turns_per_s"] =
      benchmark::Counter(static_cast<double>(last.turns), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["rounds_per_s"] = benchmark::Counter(30, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["commands"] = static_cast<double>(last.commands);
  state.counters["failures"] = static_cast<double>(last.failures);
}
BENCHMARK(BM_BotSimulation30Rounds)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
