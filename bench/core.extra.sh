#!/usr/bin/env bash
# Client core figures: one headless act, whole runs, the merge of one result, and the balance simulator
# on one core and on all.
set -euo pipefail
cd client
# Vitest colours its lines; the figures are read without the colour codes.
figures() { sed 's/\x1b\[[0-9;]*m//g' | grep -E "^\[bench\]" || true; }
# CPU figures on a shared machine still rise with its load (shared caches and cores): it is printed beside them.
load() { cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || uptime; }
echo "[bench] client core: one headless act and one 3-act run (client CPU per seat turn on the thread that runs the game, engine share apart, its quotes included; all threads of the process beside it), load $(load)"
VELMORA_BENCH=1 npx vitest run tests/sim/run.perf.test.ts 2>&1 | figures
echo "[bench] client core: merge of one command result (4 seats, largest board)"
VELMORA_BENCH=1 npx vitest run tests/engine/merge.perf.test.ts 2>&1 | figures
npx vite build --config tools/simulate/vite.config.ts >/dev/null
cores=$(nproc)
for jobs in 1 "$cores"; do
  runs=$(( jobs * 3 ))
  echo "[bench] simulator, demo_3, greedy, $runs runs on $jobs worker(s), load $(load):"
  node ../build/simulate/cli.mjs --runs "$runs" --jobs "$jobs" --seed BENCH 2>/dev/null | grep -E "runs/s$" || true
done
