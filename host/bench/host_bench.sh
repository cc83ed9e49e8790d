#!/usr/bin/env bash
# Benchmarks of velmora-desktop under Xvfb: process start to the page's load event, resident
# memory after load (host process and all web-view processes), executable size, asset-scheme
# throughput for a 200 KB image and the bridge round trip.
# Usage: host_bench.sh path/to/velmora-desktop [runs]   (prints a small report)
set -euo pipefail

if [ -z "${VELMORA_BENCH_INNER:-}" ]; then
  export VELMORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- "$0" "$@"
fi

exe="$(realpath "$1")"
runs="${2:-5}"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d /tmp/velmora-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT

app="$work/app"
mkdir -p "$app/Velmora-Assets/bench"
cp "$exe" "$app/velmora-desktop"
head -c 204800 /dev/urandom > "$app/Velmora-Assets/bench/image-200k.png"

export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache"
export WEBKIT_DISABLE_COMPOSITING_MODE=1 NO_AT_BRIDGE=1 GDK_BACKEND=x11
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"

# Resident memory (kB) of a process and of its whole tree.
rss_of() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }
tree_rss() {
  local total; total=$(rss_of "$1")
  for child in $(pgrep -P "$1" || true); do total=$((total + $(tree_rss "$child"))); done
  echo "$total"
}

wait_for() {  # file, tenths of a second
  for _ in $(seq 1 "$2"); do [ -f "$1" ] && return 0; sleep 0.1; done
  echo "timed out waiting for $1" >&2; return 1
}

load_ms=()
for run in $(seq 1 "$runs"); do
  rm -f "$saves"/bench_*.json
  started=$(date +%s%3N)
  "$app/velmora-desktop" --run-script "$here/bench_driver.js" > "$work/host.log" 2>&1 &
  pid=$!
  wait_for "$saves/bench_load.json" 600
  loaded=$(sed -E 's/.*"loadedAt":([0-9]+).*/\1/' "$saves/bench_load.json")
  load_ms+=($((loaded - started)))
  sleep 1  # let the page settle before sampling memory
  ui_rss=$(rss_of "$pid")
  all_rss=$(tree_rss "$pid")
  echo '{}' > "$saves/bench_go.json"
  wait_for "$saves/bench_result.json" 1200
  wait "$pid"
  result=$(cat "$saves/bench_result.json")
done

sorted=($(printf '%s\n' "${load_ms[@]}" | sort -n))
median=${sorted[$(( ${#sorted[@]} / 2 ))]}
size=$(stat -c %s "$exe")
node -e '
const r = JSON.parse(process.argv[1]);
const [median, loads, size, ui, all] = process.argv.slice(2);
const f = (x) => x.toFixed(1);
console.log(`executable size:            ${(size / 1e6).toFixed(2)} MB (${size} bytes)`);
console.log(`start to page load event:   median ${median} ms over runs [${loads}]`);
console.log(`resident memory after load: host process ${f(ui / 1024)} MB, with web-view processes ${f(all / 1024)} MB`);
console.log(`asset scheme, 200 KB image: ${f(r.sequential.requestsPerSecond)} req/s sequential (${f(r.sequential.megabytesPerSecond)} MB/s), ${f(r.parallel.requestsPerSecond)} req/s with 8 in flight (${f(r.parallel.megabytesPerSecond)} MB/s)`);
console.log(`bridge round trip:          ${r.bridgeRoundTripMs.toFixed(2)} ms (steam_get_runtime_info)`);
' "$result" "$median" "${load_ms[*]}" "$size" "$ui_rss" "$all_rss"
