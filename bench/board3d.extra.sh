#!/usr/bin/env bash
# Board view: frame times while four tokens walk, draw calls and page memory (3D and lite 2D boards).
set -euo pipefail
echo "[bench] board view, largest preset, 1280 x 800, software GL"
node bench/board3d.bench.mjs | grep -E "^\[bench\]"
