#!/usr/bin/env bash
# Memory and start-up of velmora-desktop with the full client, after the bots played in the page,
# per JavaScriptCore WebAssembly tier setting: start to load (ms), the engine's time per command
# inside the page, the median frame interval, and RSS and PSS summed over the host and all its
# web-view processes (PSS counts shared libraries once, RSS once per process).
# Usage: bench/host_memory.sh path/to/velmora-desktop [runs]
set -euo pipefail
if [ -z "${VELMORA_BENCH_INNER:-}" ]; then
  export VELMORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- "$0" "$@"
fi
exe="$(realpath "$1")"
runs="${2:-3}"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d /tmp/velmora-membench-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app"
cp "$exe" "$work/app/velmora-desktop"
[ -d build/Velmora-Assets ] && ln -s "$(realpath build/Velmora-Assets)" "$work/app/Velmora-Assets"
node "$here/host_tier_driver.mjs" "$work/driver.js"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" NO_AT_BRIDGE=1 GDK_BACKEND=x11
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"

# kB of a field of smaps_rollup (Rss or Pss) over a process and its descendants.
tree_kb() {
  local pid="$1" field="$2" total
  total=$(awk -v f="$field:" '$1 == f { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
  for child in $(pgrep -P "$pid" || true); do total=$((total + $(tree_kb "$child" "$field"))); done
  echo "${total:-0}"
}

measure() {  # label, env assignments...
  local label="$1"; shift
  local loads=() cmds=() frames=() rss=() pss=()
  for _ in $(seq 1 "$runs"); do
    rm -rf "$saves" "$work/home/data/com.nimbrel.velmora/webview"
    local started; started=$(date +%s%3N)
    env "$@" "$work/app/velmora-desktop" --run-script "$work/driver.js" > "$work/host.log" 2>&1 &
    local pid=$!
    for _ in $(seq 1 900); do [ -f "$saves/bench_tier_ready.json" ] && break; sleep 0.1; done
    local result; result=$(cat "$saves/bench_tier_ready.json" 2>/dev/null || echo '{}')
    sleep 1
    rss+=("$(tree_kb "$pid" Rss)"); pss+=("$(tree_kb "$pid" Pss)")
    echo '{}' > "$saves/bench_go.json"
    wait "$pid" || true
    loads+=("$(node -e 'const r=JSON.parse(process.argv[1]); console.log(r.loadedAt ? r.loadedAt - process.argv[2] : -1)' "$result" "$started")")
    cmds+=("$(node -e 'const r=JSON.parse(process.argv[1]); console.log((r.usPerCommand ?? -1).toFixed(1))' "$result")")
    frames+=("$(node -e 'const r=JSON.parse(process.argv[1]); console.log((r.frameMedianMs ?? -1).toFixed(1))' "$result")")
  done
  node -e '
    const [label, ...lists] = process.argv.slice(1);
    const med = (s) => { const xs = s.split(" ").map(Number).sort((a, b) => a - b); return xs[Math.floor(xs.length / 2)]; };
    const [load, cmd, frame, rss, pss] = lists.map(med);
    console.log(`${label.padEnd(26)} load ${String(load).padStart(4)} ms | engine ${cmd.toFixed(1).padStart(6)} us/command | frame ${frame.toFixed(1).padStart(5)} ms | RSS ${(rss / 1024).toFixed(0)} MB | PSS ${(pss / 1024).toFixed(0)} MB (all processes)`);
  ' "$label" "${loads[*]}" "${cmds[*]}" "${frames[*]}" "${rss[*]}" "${pss[*]}"
}

echo "[bench] host memory: full client, 4 bots x 30 rounds x 8 in the page, median of $runs runs"
measure "as shipped" VELMORA_BENCH=1
measure "optimising tier on" JSC_useOMGJIT=true
measure "optimising tier off" JSC_useOMGJIT=false
measure "baseline tier off" JSC_useOMGJIT=false JSC_useBBQJIT=false
[ -n "${VELMORA_BENCH_ALL:-}" ] && measure "no JIT" JSC_useJIT=false
true
