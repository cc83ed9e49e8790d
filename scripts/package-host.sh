#!/usr/bin/env bash
# Builds velmora-desktop for release (no fallback to the source tree's folders) and lays out
# a folder that runs from anywhere:
#   <out>/velmora-desktop      the host with the client build embedded
#   <out>/Velmora-Assets/      the loose media (copied from assets/Velmora-Assets, else empty)
# Usage: scripts/package-host.sh [out folder]   (default build/package/velmora)
# The client must be built first (client/dist/index.html); the embedded copy is taken from it.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELMORA_PACKAGE_BUILD_DIR:-$root/build/package-build}"
out="${1:-$root/build/package/velmora}"
dist="${VELMORA_CLIENT_DIST:-$root/client/dist}"

if [ ! -f "$dist/index.html" ]; then
  echo "package-host: no client build at $dist (build the client first: cd client && npm run build)" >&2
  exit 1
fi

mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELMORA_HOST_DEV_FOLDERS=OFF \
  -DVELMORA_CLIENT_DIST="$dist" > "$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" --target velmora-desktop -j"$(nproc)"
[ -x "$build/host/velmora-desktop" ] || { echo "package-host: velmora-desktop was not built" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
install -m 0755 "$build/host/velmora-desktop" "$out/velmora-desktop"
strip --strip-unneeded "$out/velmora-desktop"
if [ -d "$root/assets/Velmora-Assets" ]; then
  cp -a "$root/assets/Velmora-Assets" "$out/Velmora-Assets"
else
  mkdir "$out/Velmora-Assets"
fi
echo "package-host: $out ($(du -sh "$out" | cut -f1))"
