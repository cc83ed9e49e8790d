#!/usr/bin/env bash
# Client core figures: one headless act, whole runs, and the balance simulator on one core and on all.
set -euo pipefail
cd client
echo "[bench] client core: one headless act and one 3-act run (client CPU per seat turn, engine share apart)"
VELMORA_BENCH=1 npx vitest run tests/sim/run.perf.test.ts 2>&1 | grep -E "^\[bench\]" || true
npx vite build --config tools/simulate/vite.config.ts >/dev/null
cores=$(nproc)
for jobs in 1 "$cores"; do
  runs=$(( jobs * 3 ))
  echo "[bench] simulator, demo_3, greedy, $runs runs on $jobs worker(s):"
  node ../build/simulate/cli.mjs --runs "$runs" --jobs "$jobs" --seed BENCH 2>/dev/null | tail -1
done
