#!/usr/bin/env bash
# Bot-only simulation figures, natively and through the WebAssembly module.
set -euo pipefail
echo "[bench] bot-only simulation, 4 bots, 30 rounds"
build/native/bench/bot_sim_bench --benchmark_format=json --benchmark_out=build/bench/bot_sim_native.json \
  --benchmark_out_format=json >/dev/null
node bench/bot_sim.mjs >build/bench/bot_sim_wasm.json
node -e '
  const raw = require("fs").readFileSync("build/bench/bot_sim_native.json", "utf8").replace(/-?\bnan\b/gi, "null");
  const nat = JSON.parse(raw).benchmarks.find((b) => b.aggregate_name === "median");
  const wasm = require("./build/bench/bot_sim_wasm.json");
  console.log(`native: ${nat.rounds_per_s.toFixed(0)} rounds/s, ${nat.turns_per_s.toFixed(0)} bot turns/s (failed commands per run: ${nat.failures})`);
  console.log(`wasm:   ${wasm.rounds_per_s.toFixed(0)} rounds/s, ${wasm.turns_per_s.toFixed(0)} bot turns/s (failed commands per run: ${wasm.failures})`);
'
