#!/usr/bin/env bash
# Client figures: board generation, the merge of one command result, and whole headless acts.
set -euo pipefail
cd client
echo "[bench] client: generating all eight boards"
npx vitest bench --run tests/board 2>&1 | grep -E "all eight|boards|mean|hz" | head -6 || true
echo "[bench] client: merging one command result (4 seats, largest board)"
VELMORA_BENCH=1 npx vitest run tests/engine/merge.perf.test.ts 2>&1 | grep -E "\[bench\]|median|µs" | head -4 || true
echo "[bench] client: headless acts with accelerated timers (100 acts)"
npx vitest run --config tests/soak/vitest.soak.config.ts 2>&1 | grep -E "^\[soak\]" || true
