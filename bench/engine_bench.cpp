// send_command for a 4-seat table, measured as the module sees it: the
// records arrive as JSON text and the result leaves as JSON text.
#include <benchmark/benchmark.h>

#include "facade/engine.hpp"
#include "table_fixture.hpp"

namespace {

const std::string kFixture = VELMORA_BENCH_FIXTURE;

void BM_SendCommandFourSeats(benchmark::State& state) {
  auto fixture = velmora::bench::read_fixture(kFixture);
  velmora::Engine engine;
  engine.set_board(velmora::bench::ring_board(fixture["ringSize"].get<int>()));
  engine.set_seed(42);
  const std::string players = velmora::bench::table_players(fixture).dump();
  const std::string command = fixture["command"].dump();
  size_t failures = 0;
  for (auto _ : state) {
    try {
      auto out = engine.send_command(nlohmann::json::parse(players), "p1", nlohmann::json::parse(command)).dump();
      benchmark::DoNotOptimize(out);
    } catch (const velmora::BoundaryError&) {
      ++failures;
    }
  }
  state.counters["failed"] = static_cast<double>(failures);
}
BENCHMARK(BM_SendCommandFourSeats)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
