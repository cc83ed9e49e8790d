#!/usr/bin/env bash
# Generates the loose media folder build/Velmora-Assets from the sources under
# assets/ (card, landmark and piece art as SVG rasterised with rsvg-convert;
# music rendered by our synthesiser and encoded with lame). Incremental: skipped
# when no source, shared name list or tool version changed since the last run.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/Velmora-Assets
stamp_file=build/.velmora-assets.sha256

sources_digest() {
  {
    find assets -type f \( -name '*.mjs' -o -name '*.json' \) -print0 | sort -z | xargs -0 sha256sum
    sha256sum client/platform/media/landmarkFile.ts client/core/board/presets.ts client/core/board/landmarkNames.ts
    rsvg-convert --version
    lame --version | head -1
  } | sha256sum | cut -d' ' -f1
}

# One generator at a time (build.sh and package-host.sh may both call this); a
# second caller waits and then finds the folder up to date.
mkdir -p build
exec 9>build/.velmora-assets.lock
flock 9

digest="$(sources_digest)"
if [ -d "$out" ] && [ -f "$stamp_file" ] && [ "$(cat "$stamp_file")" = "$digest" ]; then
  exit 0
fi
echo "[build] media folder (Velmora-Assets)"
node assets/tools/generate.mjs "$out"
echo "$digest" > "$stamp_file"
