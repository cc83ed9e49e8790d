// send_command for a 4-seat table, measured as the module sees it: the
// records arrive as JSON text and the result leaves as JSON text. The split
// benchmarks time each stage of that path on its own.
#include <benchmark/benchmark.h>

#include "facade/engine.hpp"
#include "table_fixture.hpp"
#include "wire/records_json.hpp"
#include "wire/records_text.hpp"

namespace {

const std::string kFixture = VELMORA_BENCH_FIXTURE;

struct Table {
  velmora::Engine engine;
  std::string players, command;
  Table() {
    auto fixture = velmora::bench::read_fixture(kFixture);
    engine.set_board(velmora::bench::ring_board(fixture["ringSize"].get<int>()));
    engine.set_seed(42);
    players = velmora::bench::table_players(fixture).dump();
    command = fixture["command"].dump();
  }
};

void BM_SendCommandFourSeats(benchmark::State& state) {
  Table t;
  size_t failures = 0;
  for (auto _ : state) {
    try {
      auto out = t.engine.send_command_text(t.players, "p1", t.command);
      benchmark::DoNotOptimize(out);
    } catch (const velmora::BoundaryError&) {
      ++failures;
    }
  }
  state.counters["failed"] = static_cast<double>(failures);
}
BENCHMARK(BM_SendCommandFourSeats)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The previous path through nlohmann::json trees, kept for comparison.
void BM_SendCommandFourSeatsJsonTree(benchmark::State& state) {
  Table t;
  for (auto _ : state) {
    auto out = t.engine.send_command(nlohmann::json::parse(t.players), "p1", nlohmann::json::parse(t.command)).dump();
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_SendCommandFourSeatsJsonTree)->Unit(benchmark::kMicrosecond);

void BM_SplitParsePlayers(benchmark::State& state) {
  Table t;
  for (auto _ : state) {
    velmora::wire::JsonTape tape;
    velmora::wire::parse_text(tape, t.players);
    benchmark::DoNotOptimize(tape);
  }
}
BENCHMARK(BM_SplitParsePlayers)->Unit(benchmark::kMicrosecond);

void BM_SplitReadPlayers(benchmark::State& state) {
  Table t;
  velmora::wire::JsonTape tape;
  velmora::wire::parse_text(tape, t.players);
  for (auto _ : state) {
    auto players = velmora::wire::read_players(velmora::wire::TapeView(tape));
    benchmark::DoNotOptimize(players);
  }
}
BENCHMARK(BM_SplitReadPlayers)->Unit(benchmark::kMicrosecond);

void BM_SplitRun(benchmark::State& state) {
  Table t;
  velmora::wire::JsonTape tape;
  velmora::wire::parse_text(tape, t.players);
  auto players = velmora::wire::read_players(velmora::wire::TapeView(tape));
  auto command = velmora::wire::read_command(nlohmann::json::parse(t.command));
  for (auto _ : state) {
    auto result = t.engine.run(players, "p1", command);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_SplitRun)->Unit(benchmark::kMicrosecond);

void BM_SplitWriteResult(benchmark::State& state) {
  Table t;
  velmora::wire::JsonTape tape;
  velmora::wire::parse_text(tape, t.players);
  auto players = velmora::wire::read_players(velmora::wire::TapeView(tape));
  auto result = t.engine.run(players, "p1", velmora::wire::read_command(nlohmann::json::parse(t.command)));
  for (auto _ : state) {
    velmora::wire::JsonWriter w(4096);
    velmora::wire::write_result(w, result);
    auto out = w.take();
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_SplitWriteResult)->Unit(benchmark::kMicrosecond);

}  // namespace

// The longest walk a command may ask for, backwards round a board of as many
// spaces: every step looks up the space's predecessors.
void BM_BackwardWalkTenThousandSpaces(benchmark::State& state) {
  constexpr int kSpaces = 10000;
  std::vector<velmora::Space> spaces(kSpaces);
  for (int i = 0; i < kSpaces; ++i) {
    spaces[i].id = "s" + std::to_string(i);
    spaces[i].name = spaces[i].id;
    spaces[i].type = i == 0 ? velmora::PropertyType::Start : velmora::PropertyType::Property;
    spaces[i].next_nodes = {"s" + std::to_string((i + 1) % kSpaces)};
  }
  velmora::Engine engine;
  engine.set_board(std::move(spaces));
  velmora::Player p;
  p.id = "p1";
  p.name = "p1";
  p.money = 1500;
  p.position = "s0";
  velmora::GameCommand walk;
  walk.type = velmora::CommandType::MovePlayer;
  walk.steps = kSpaces;
  walk.is_backwards = true;
  walk.force_auto_pick = true;
  for (auto _ : state) {
    auto r = engine.run({p}, "p1", walk);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_BackwardWalkTenThousandSpaces)->Unit(benchmark::kMillisecond);

// A game-data document of N cards (copies of the first built-in card under fresh ids), read
// whole: the time per card stays flat as N grows tenfold when the read is linear.
void BM_SetGameDataCards(benchmark::State& state) {
  velmora::Engine engine;
  auto data = nlohmann::json::parse(engine.get_game_data().dump());
  const auto model = data["cards"][0];
  auto& cards = data["cards"];
  cards = nlohmann::json::array();
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto card = model;
    card["id"] = "bench_card_" + std::to_string(i);
    cards.push_back(std::move(card));
  }
  const std::string text = data.dump();
  for (auto _ : state) engine.set_game_data_text(text);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetGameDataCards)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
