#!/usr/bin/env bash
# Runs the benchmarks and prints their medians (and the WebAssembly/native ratio).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh >/dev/null
mkdir -p build/bench
echo "[bench] engine send_command, 4-seat table"
build/native/bench/engine_bench --benchmark_format=json --benchmark_out=build/bench/engine_native.json \
  --benchmark_out_format=json >/dev/null
node bench/engine_wasm.bench.mjs >build/bench/engine_wasm.json
node -e '
  // Google Benchmark writes NaN (e.g. the spread of an all-zero counter), which JSON has not.
  const native = JSON.parse(require("fs").readFileSync("build/bench/engine_native.json", "utf8").replace(/-?\bnan\b/gi, "null"));
  const nat = native.benchmarks.find((b) => b.aggregate_name === "median");
  const wasm = require("./build/bench/engine_wasm.json");
  const n = nat.real_time;
  console.log(`native median: ${n.toFixed(2)} us  (failed calls per run: ${nat.failed})`);
  console.log(`wasm   median: ${wasm.median_us.toFixed(2)} us  (failed calls: ${wasm.failures})`);
  console.log(`ratio wasm/native: ${(wasm.median_us / n).toFixed(2)}`);
  console.log(`  of the wasm call, script JSON.stringify of the players: ${wasm.stringify_players_us.toFixed(2)} us, JSON.parse of the result: ${wasm.parse_result_us.toFixed(2)} us`);
  const split = native.benchmarks.filter((b) => b.name.startsWith("BM_Split") || b.name.endsWith("JsonTree"));
  for (const b of split) console.log(`  native ${b.name.replace(/^BM_/, "")}: ${b.real_time.toFixed(2)} us`);
'
# A benchmark that fails or runs slow reports so and the others still run: the figures are the result.
for extra in bench/*.extra.sh; do
  [ -e "$extra" ] || continue
  bash "$extra" || echo "[bench] $(basename "$extra" .extra.sh): ended with status $? (its figures above may be partial)"
done
true
