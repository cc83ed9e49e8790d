#!/usr/bin/env bash
# Builds what is missing and starts the game: the desktop window when a display
# is available, otherwise the client served on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
HOST_BIN=build/native/host/velmora-desktop
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$HOST_BIN" ]; then
  exec "$HOST_BIN" "$@"
fi
echo "[Velmora] no display (or no desktop host build): serving the client instead"
exec node scripts/serve-static.mjs client/dist "${VELMORA_PORT:-5180}"
