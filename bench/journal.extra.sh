#!/usr/bin/env bash
# Journal figures: resume time of a saved act, run file size per act, headless replay speed.
set -euo pipefail
cd client
echo "[bench] client: resume and replay from the input journal"
VELMORA_BENCH=1 npx vitest run tests/journal/resume.perf.test.ts 2>&1 | grep -E "\[bench\]" | sed 's/^.*\[bench\]/[bench]/' || true
