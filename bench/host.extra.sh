#!/usr/bin/env bash
# Desktop host figures under Xvfb: start to load, memory per process, executable size, asset-scheme
# and bridge speed, the packaged game's start to a playable hand with art, and memory, frame
# interval and engine time per board, rendering and WebAssembly tier choice. Each part reports
# slow or missing figures instead of failing.
set -uo pipefail
exe=build/native/host/velmora-desktop
if [ ! -x "$exe" ] || ! command -v xvfb-run >/dev/null; then
  echo "[bench] host: skipped (no host build or no xvfb-run)"
  exit 0
fi
echo "[bench] host: velmora-desktop under Xvfb"
bash host/bench/host_bench.sh "$exe" 3
echo "[bench] host: packaged game, start to playable hand with art"
if ./scripts/package-host.sh >build/bench/package-host.log 2>&1; then
  bash bench/host_start.sh build/package/velmora/velmora-desktop 5
else
  echo "[bench] host: packaging failed (build/bench/package-host.log); start figure skipped"
fi
echo "[bench] host: memory (PSS per process), frame interval, bridge and engine time per choice"
bash bench/host_memory.sh "$exe" 3
