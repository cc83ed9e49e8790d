#!/usr/bin/env bash
# Play-screen figures on the built page in headless Chromium.
set -euo pipefail
node bench/play_screen.bench.mjs
