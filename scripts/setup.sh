#!/usr/bin/env bash
# Everything a fresh Debian 12 machine needs to build and test: system
# packages, then the client's npm packages from the committed lockfile.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-system.sh
if [ ! -f client/node_modules/.package-lock.json ] || ! cmp -s client/package-lock.json client/node_modules/.velmora-lock; then
  echo "[setup] npm ci (client)"
  (cd client && npm ci --no-audit --no-fund --loglevel=error)
  cp client/package-lock.json client/node_modules/.velmora-lock
fi
