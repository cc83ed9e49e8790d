#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour
# sanitizers) in build/fuzz and runs each for a bounded time.
#
#   fuzz/run.sh [--seconds N] [--parallel] [--seeds-only] [target ...]
#
# Each target starts from its committed seeds (fuzz/corpus/<target>) plus the
# inputs earlier runs kept (build/fuzz/corpus/<target>), with its dictionary.
# --seeds-only starts from the committed seeds alone and keeps nothing, so a
# brief run stays brief however much earlier long runs kept.
# Findings land in build/fuzz/findings/. Prints one line per target with the
# number of inputs it ran, and exits non-zero when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."

SECONDS_PER_TARGET=5
PARALLEL=0
SEEDS_ONLY=0
TARGETS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) SECONDS_PER_TARGET="$2"; shift 2 ;;
    --parallel) PARALLEL=1; shift ;;
    --seeds-only) SEEDS_ONLY=1; shift ;;
    *) TARGETS+=("$1"); shift ;;
  esac
done
ALL=(engine_command engine_players engine_board engine_game_data engine_dice_roll engine_sequence
     host_bridge host_save_names host_asset_path)
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=("${ALL[@]}")

BUILD=build/fuzz
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  # Warnings stay warnings: clang's set differs from the compiler the project builds with.
  flock /tmp/velmora-build.lock env CC=clang CXX=clang++ \
    cmake -S . -B "$BUILD" -DVELMORA_FUZZ=ON -DVELMORA_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
    { echo "[fuzz] configure failed"; exit 1; }
fi
flock /tmp/velmora-build.lock cmake --build "$BUILD" -j"$(nproc)" --target "${TARGETS[@]}" >"$BUILD/build.log" 2>&1 ||
  { tail -40 "$BUILD/build.log"; echo "[fuzz] build failed"; exit 1; }

mkdir -p "$BUILD/findings" "$BUILD/logs"
SCRATCH=""
if [ "$SEEDS_ONLY" -eq 1 ]; then
  SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/velmora-fuzz-seeds-XXXXXX")"
  trap 'rm -rf "$SCRATCH"' EXIT
fi
dict_of() { case "$1" in engine_*) echo fuzz/dict/engine.dict ;; *) echo fuzz/dict/host.dict ;; esac; }

run_one() {
  local t="$1" work="$BUILD/corpus/$1" nice=()
  [ "$SEEDS_ONLY" -eq 1 ] && work="$SCRATCH/$1"
  mkdir -p "$work"
  [ "$PARALLEL" -eq 1 ] && nice=(nice -n 10)
  # -timeout: one input taking longer than this is a finding too.
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
    "${nice[@]}" "$BUILD/fuzz-bin/$t" "$work" "fuzz/corpus/$t" -dict="$(dict_of "$t")" \
      -max_total_time="$SECONDS_PER_TARGET" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$BUILD/findings/$t-" >"$BUILD/logs/$t.log" 2>&1
}

report() {
  local t="$1" rc="$2" runs
  runs=$(grep -E '^stat::number_of_executed_units' "$BUILD/logs/$t.log" | awk '{print $2}')
  if [ "$rc" -eq 0 ]; then
    echo "[fuzz] $t: ${runs:-0} inputs in ${SECONDS_PER_TARGET}s, no finding"
  else
    echo "[fuzz] $t: FINDING after ${runs:-?} inputs (exit $rc), log $BUILD/logs/$t.log"
    grep -E 'ERROR|invariant|SUMMARY|Test unit written' "$BUILD/logs/$t.log" | head -8 | sed 's/^/    /'
  fi
}

FAILED=0
if [ "$PARALLEL" -eq 1 ]; then
  declare -A PIDS
  for t in "${TARGETS[@]}"; do
    run_one "$t" &
    PIDS[$t]=$!
  done
  for t in "${TARGETS[@]}"; do
    wait "${PIDS[$t]}"; rc=$?
    report "$t" "$rc"
    [ "$rc" -ne 0 ] && FAILED=$((FAILED + 1))
  done
else
  for t in "${TARGETS[@]}"; do
    run_one "$t"; rc=$?
    report "$t" "$rc"
    [ "$rc" -ne 0 ] && FAILED=$((FAILED + 1))
  done
fi
echo "[fuzz] ${#TARGETS[@]} targets, $FAILED with findings"
[ "$FAILED" -eq 0 ]
