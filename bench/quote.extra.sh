#!/usr/bin/env bash
# The cost of an engine quote as a hover of the hand pays it: through the module, largest board.
set -euo pipefail
cd client
echo "[bench] engine quote_command (client bridge, WebAssembly module)"
VELMORA_BENCH=1 npx vitest run tests/engine/quote.perf.test.ts 2>&1 | sed 's/\x1b\[[0-9;]*m//g' | grep -E "^\[bench\]" || true
