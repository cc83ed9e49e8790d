#!/usr/bin/env bash
# Desktop host figures under Xvfb: start to load, memory, executable size, asset-scheme throughput.
set -euo pipefail
exe=build/native/host/velmora-desktop
if [ ! -x "$exe" ] || ! command -v xvfb-run >/dev/null; then
  echo "[bench] host: skipped (no host build or no xvfb-run)"
  exit 0
fi
echo "[bench] host: velmora-desktop under Xvfb"
bash host/bench/host_bench.sh "$exe" 3
echo "[bench] host: memory (RSS and PSS over all processes), start-up and engine time per WebAssembly tier"
bash bench/host_memory.sh "$exe" 3
