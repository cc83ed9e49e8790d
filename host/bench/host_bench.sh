#!/usr/bin/env bash
# Benchmarks of velmora-desktop under Xvfb: process start to the page's load event, memory after
# load per process kind (host, web, network, GPU), executable size, asset-scheme throughput for a
# 200 KB picture and for a hand's card pictures (sequential and 8 in flight), and the bridge round
# trip. A run that does not finish in time is reported as such; the script still prints the rest.
# Usage: host_bench.sh path/to/velmora-desktop [runs]   (prints a small report)
set -uo pipefail

if [ -z "${VELMORA_BENCH_INNER:-}" ]; then
  export VELMORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- "$0" "$@"
fi

exe="$(realpath "$1")"
runs="${2:-5}"
here="$(dirname "$(realpath "$0")")"
repo="$(realpath "$here/../..")"
# Generous: a loaded machine is slow, and a slow figure is still a figure.
limit_s="${VELMORA_BENCH_LIMIT_S:-300}"
work="$(mktemp -d /tmp/velmora-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=proc_memory.sh
. "$here/proc_memory.sh"

app="$work/app"
mkdir -p "$app/Velmora-Assets/bench"
cp "$exe" "$app/velmora-desktop"
head -c 204800 /dev/urandom > "$app/Velmora-Assets/bench/image-200k.png"
# A hand: ten card pictures (backgrounds and foregrounds) from the generated media folder.
hand=()
if [ -d "$repo/build/Velmora-Assets/cards" ]; then
  mkdir -p "$app/Velmora-Assets/hand"
  for f in $(find "$repo/build/Velmora-Assets/cards" -name '*.png' | sort | awk 'NR % 23 == 1' | head -10); do
    cp "$f" "$app/Velmora-Assets/hand/"
    hand+=("\"/hand/$(basename "$f")\"")
  done
fi

export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"

wait_for() {  # file, seconds; false when it did not appear in time
  local end=$(( $(date +%s) + $2 ))
  while [ "$(date +%s)" -lt "$end" ]; do [ -f "$1" ] && return 0; sleep 0.1; done
  return 1
}

load_ms=()
memory='{}'
result='{}'
for run in $(seq 1 "$runs"); do
  mkdir -p "$saves"
  rm -f "$saves"/bench_*.json
  (IFS=,; echo "[${hand[*]}]") > "$saves/bench_hand.json"
  started=$(date +%s%3N)
  "$app/velmora-desktop" --run-script "$here/bench_driver.js" > "$work/host.log" 2>&1 &
  pid=$!
  if ! wait_for "$saves/bench_load.json" "$limit_s"; then
    echo "run $run: no load event within $limit_s s (reported, not failed)"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    continue
  fi
  loaded=$(sed -E 's/.*"loadedAt":([0-9]+).*/\1/' "$saves/bench_load.json")
  load_ms+=($((loaded - started)))
  sleep 1  # let the page settle before sampling memory
  memory=$(memory_by_kind "$pid")
  echo '{}' > "$saves/bench_go.json"
  if wait_for "$saves/bench_result.json" "$limit_s"; then
    result=$(cat "$saves/bench_result.json")
  else
    echo "run $run: throughput not measured within $limit_s s (reported, not failed)"
    kill "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
done

sorted=($(printf '%s\n' "${load_ms[@]:-}" | sort -n))
median=${sorted[$(( ${#sorted[@]} / 2 ))]:--1}
size=$(stat -c %s "$exe")
node -e '
const r = JSON.parse(process.argv[1]);
const mem = JSON.parse(process.argv[2]);
const [median, loads, size, load] = process.argv.slice(3);
const f = (x) => (typeof x === "number" ? x.toFixed(1) : "n/a");
const mb = (kb) => (kb / 1024).toFixed(0);
const rate = (t) => t ? `${f(t.requestsPerSecond)} req/s (${f(t.megabytesPerSecond)} MB/s)` : "not measured";
console.log(`executable size:            ${(size / 1e6).toFixed(2)} MB (${size} bytes)`);
console.log(`start to page load event:   median ${median} ms over runs [${loads}]  (load ${load})`);
if (mem.total) {
  const part = (k) => `${k} ${mb(mem[k].rss)}/${mb(mem[k].pss)}`;
  console.log(`memory after load, MB RSS/PSS: ${["host", "web", "network", "gpu"].filter((k) => mem[k].rss > 0 || k !== "gpu").map(part).join(" | ")} | total ${mb(mem.total.rss)}/${mb(mem.total.pss)}`);
}
console.log(`asset scheme, 200 KB picture: ${rate(r.sequential)} sequential, ${rate(r.parallel)} with 8 in flight`);
if (r.handFiles) console.log(`asset scheme, a hand (${r.handFiles} card pictures): ${rate(r.handSequential)} sequential, ${rate(r.handParallel)} with 8 in flight`);
console.log(`bridge round trip:          ${f(r.bridgeRoundTripMs)} ms (steam_get_runtime_info)`);
' "$result" "$memory" "$median" "${load_ms[*]:-}" "$size" "$(cut -d' ' -f1 /proc/loadavg)"
