#!/usr/bin/env bash
# Builds everything: the engine module, the web client, then the native
# targets (engine tests, host with the embedded client, benchmarks).
# Incremental: an up-to-date tree builds in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
JOBS="$(nproc)"

./scripts/build-assets.sh

echo "[build] engine module (WebAssembly)"
./scripts/build-wasm.sh

# The client is rebuilt only when one of its inputs is newer than the last build.
client_stale() {
  [ ! -f client/dist/index.html ] && return 0
  [ -n "$(find client engine/data build/wasm -path client/node_modules -prune -o -path client/dist -prune -o \
      -type f -newer client/dist/index.html -print -quit)" ]
}
if client_stale; then
  echo "[build] web client"
  (cd client && npm run --silent build)
  touch client/dist/index.html
fi

echo "[build] native targets"
if [ ! -f build/native/CMakeCache.txt ]; then
  cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR="${VELMORA_WERROR:-ON}" >/dev/null
else
  cmake build/native >/dev/null  # picks up a client build that appeared since the last configure
fi
cmake --build build/native -j"$JOBS"
