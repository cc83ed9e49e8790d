#!/usr/bin/env bash
# Builds the engine as the WebAssembly module build/wasm/velmora_core.js (+ .wasm).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
if [ ! -f build/wasm-build/CMakeCache.txt ]; then
  emcmake cmake -S . -B build/wasm-build -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR="${VELMORA_WERROR:-ON}" >/dev/null
fi
cmake --build build/wasm-build --target velmora_core_glue -j"$(nproc)"
test -f build/wasm/velmora_core.js && test -f build/wasm/velmora_core.wasm
echo "[build] velmora_core: build/wasm/velmora_core.js ($(stat -c %s build/wasm/velmora_core.wasm) bytes wasm)"
