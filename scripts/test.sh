#!/usr/bin/env bash
# Builds everything and runs every suite: native (ctest, host smoke test
# under Xvfb included), Vitest, the client's layer check, the WebAssembly module in Node, the browser
# tests in Chromium, the headless act soak, the fuzz targets briefly and the
# Debian package. Ends with "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
if ! ./scripts/build.sh; then
  echo "[test] build failed"
  echo "0 passed, 1 failed"
  exit 1
fi
mkdir -p build/test-results
PASSED=0
FAILED=0
add() { PASSED=$((PASSED + $1)); FAILED=$((FAILED + $2)); }

echo "[test] native suites (ctest)"
ctest --test-dir build/native --output-on-failure -j"$(nproc)" --timeout 300 | tee build/test-results/ctest.txt
summary=$(grep -E '^[0-9]+% tests passed' build/test-results/ctest.txt | tail -1)
if [ -n "$summary" ]; then
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
  failed=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  add $((total - failed)) "$failed"
else
  add 0 1
fi

# node:test suites print a TAP summary; the counts come from it.
run_node_tests() {
  local name="$1"; shift
  local out="build/test-results/$name.tap"
  node --test --test-reporter=tap "$@" >"$out" 2>&1
  local rc=$?
  grep -E '^not ok|^# (pass|fail)' "$out" | sed 's/^/  /'
  local pass fail
  pass=$(grep -E '^# pass ' "$out" | tail -1 | awk '{print $3}')
  fail=$(grep -E '^# fail ' "$out" | tail -1 | awk '{print $3}')
  if [ -z "$pass" ]; then
    tail -40 "$out"
    add 0 1
    return
  fi
  if [ "$rc" -ne 0 ] && [ "${fail:-0}" -eq 0 ]; then fail=1; tail -40 "$out"; fi
  [ "${fail:-0}" -gt 0 ] && grep -B2 -A30 '^not ok' "$out" | head -120
  add "$pass" "${fail:-0}"
}

# Vitest's JSON report gives the counts; a file that failed to load counts as a failure.
count_vitest() {
  if [ -f "$1" ]; then
    local vp vf
    read -r vp vf < <(node -e '
      const r = require(process.argv[1]);
      const broken = r.testResults.filter((s) => s.status === "failed" && s.assertionResults.length === 0).length;
      console.log(r.numPassedTests, r.numFailedTests + broken);' "$PWD/$1")
    add "$vp" "$vf"
  else
    add 0 1
  fi
}

echo "[test] client unit suites (Vitest, real engine)"
rm -f build/test-results/vitest.json
(cd client && npx vitest run --reporter=default --reporter=json --outputFile.json=../build/test-results/vitest.json)
count_vitest build/test-results/vitest.json

# One check: the client's imports point one way (core <- platform <- ui <- app) and form no circle.
echo "[test] client layers (madge over client/, type imports counted)"
if (cd client && node tools/layers.mjs) | tee build/test-results/layers.txt; then add 1 0; else add 0 1; fi

echo "[test] engine module in Node"
run_node_tests wasm tests/wasm/

echo "[test] generated media folder"
# One file at a time: the host and browser checks would otherwise share the cores.
run_node_tests assets --test-concurrency=1 tests/assets/

echo "[test] browser suites (Chromium)"
# At most two pages at once: software-GL pages starved of cores animate too slowly for their waits.
run_node_tests browser --test-concurrency=2 client/tests/browser/

echo "[test] headless act soak (100 acts, real engine)"
rm -f build/test-results/soak.json
(cd client && npx vitest run --config tests/soak/vitest.soak.config.ts --reporter=default --reporter=json \
  --outputFile.json=../build/test-results/soak.json)
count_vitest build/test-results/soak.json

# Each libFuzzer target briefly (3 s each, all at once, from the committed seeds
# only, after its own sanitizer build in build/fuzz); every target that ends
# without a finding counts as one pass.
echo "[test] fuzz targets (briefly)"
./fuzz/run.sh --seconds 3 --parallel --seeds-only | tee build/test-results/fuzz.txt
fuzz_targets=$(grep -cE '^\[fuzz\] [a-z_]+: ' build/test-results/fuzz.txt)
fuzz_found=$(grep -cE '^\[fuzz\] [a-z_]+: FINDING' build/test-results/fuzz.txt)
if [ "$fuzz_targets" -eq 0 ]; then add 0 1; else add $((fuzz_targets - fuzz_found)) "$fuzz_found"; fi

echo "[test] Debian package (built, installed into a fresh root, removed)"
run_node_tests package tests/package/

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
