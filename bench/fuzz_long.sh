#!/usr/bin/env bash
# The long fuzz run: every libFuzzer target at once (niced) for the given
# number of seconds, 600 by default. Not part of bench/run.sh, which stays short.
#
#   bench/fuzz_long.sh [seconds] [target ...]
set -uo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-600}"
[ $# -gt 0 ] && shift
exec ./fuzz/run.sh --seconds "$SECONDS_PER_TARGET" --parallel "$@"
