#!/usr/bin/env bash
# Memory and start-up of velmora-desktop with the full client, after the bots played in the page,
# per board and rendering choice and per JavaScriptCore WebAssembly tier setting: start to load
# (ms), the engine's time per command inside the page, the median frame interval of the play
# screen, the bridge round trip, and PSS per process kind (host, web, network, GPU) with the RSS
# and PSS totals (PSS counts shared libraries once, RSS once per process). A run that does not
# report in time counts as -1; the script goes on.
# Usage: bench/host_memory.sh path/to/velmora-desktop [runs]
set -uo pipefail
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
# The same driver with the 3D board chosen in the settings (the lite board is the default without a GPU).
{ echo "try { localStorage.setItem('velmora_ui_settings_v1', JSON.stringify({ liteBoard: false })); } catch (e) {}"; cat "$work/driver.js"; } > "$work/driver-3d.js"
# shellcheck source=../host/bench/proc_memory.sh
. "$here/../host/bench/proc_memory.sh"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" NO_AT_BRIDGE=1 GDK_BACKEND=x11
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"

measure() {  # label, driver, env assignments...
  local label="$1" driver="$2"; shift 2
  local loads=() cmds=() frames=() bridges=() mems=()
  for _ in $(seq 1 "$runs"); do
    rm -rf "$saves" "$work/home/data/com.nimbrel.velmora/webview"
    local started; started=$(date +%s%3N)
    env "$@" "$work/app/velmora-desktop" --run-script "$driver" > "$work/host.log" 2>&1 &
    local pid=$!
    local end=$(( $(date +%s) + ${VELMORA_BENCH_LIMIT_S:-300} ))
    while [ ! -f "$saves/bench_tier_ready.json" ] && [ "$(date +%s)" -lt "$end" ]; do sleep 0.1; done
    local result; result=$(cat "$saves/bench_tier_ready.json" 2>/dev/null || echo '{}')
    sleep 1
    mems+=("$(memory_by_kind "$pid")")
    echo '{}' > "$saves/bench_go.json"
    local quit_end=$(( $(date +%s) + 60 ))
    while kill -0 "$pid" 2>/dev/null && [ "$(date +%s)" -lt "$quit_end" ]; do sleep 0.1; done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    loads+=("$(node -e 'const r=JSON.parse(process.argv[1]); console.log(r.loadedAt ? r.loadedAt - process.argv[2] : -1)' "$result" "$started")")
    cmds+=("$(node -e 'const r=JSON.parse(process.argv[1]); console.log((r.usPerCommand ?? -1).toFixed(1))' "$result")")
    frames+=("$(node -e 'const r=JSON.parse(process.argv[1]); console.log((r.frameMedianMs ?? -1).toFixed(1))' "$result")")
    bridges+=("$(node -e 'const r=JSON.parse(process.argv[1]); console.log((r.bridgeMs ?? -1).toFixed(2))' "$result")")
  done
  node -e '
    const [label, load, cmd, frame, bridge, mems] = process.argv.slice(1);
    const med = (s) => { const xs = s.split(" ").map(Number).sort((a, b) => a - b); return xs[Math.floor(xs.length / 2)]; };
    const all = mems.split("\n").map((m) => JSON.parse(m));
    const pick = (k, f) => { const xs = all.map((m) => m[k][f]).sort((a, b) => a - b); return Math.round(xs[Math.floor(xs.length / 2)] / 1024); };
    const kinds = ["host", "web", "network", "gpu"].filter((k) => k !== "gpu" || pick("gpu", "rss") > 0).map((k) => `${k} ${pick(k, "pss")}`).join(" ");
    console.log(`${label.padEnd(30)} load ${String(med(load)).padStart(5)} ms | engine ${med(cmd).toFixed(1).padStart(6)} us/command | frame ${med(frame).toFixed(1).padStart(5)} ms | bridge ${med(bridge).toFixed(2).padStart(6)} ms | PSS MB ${kinds} | total RSS ${pick("total", "rss")} MB, PSS ${pick("total", "pss")} MB`);
  ' "$label" "${loads[*]}" "${cmds[*]}" "${frames[*]}" "${bridges[*]}" "$(printf '%s\n' "${mems[@]}")"
}

echo "[bench] host memory: full client, 4 bots x 30 rounds x 8 in the page, median of $runs runs (load $(cut -d' ' -f1 /proc/loadavg))"
# The same bot workload in Node, for the engine time per command: the page runs it through the
# same module, so the two figures compare (engine_wasm.bench.mjs times a plain send_command instead).
node "$here/bot_sim.mjs" 2>/dev/null | node -e '
  const r = JSON.parse(require("fs").readFileSync(0, "utf8").trim().split("\n").pop());
  console.log(`${"same workload in Node".padEnd(30)} engine ${(r.median_ms * 1000 / r.commands).toFixed(1).padStart(6)} us/command`);' || true
measure "as shipped" "$work/driver.js" VELMORA_BENCH=1
measure "3D board chosen" "$work/driver-3d.js" VELMORA_BENCH=1
measure "3D board, GPU drawing (old)" "$work/driver-3d.js" VELMORA_RENDERER=hardware
measure "compositing off" "$work/driver.js" WEBKIT_DISABLE_COMPOSITING_MODE=1
measure "optimising tier on" "$work/driver.js" JSC_useOMGJIT=true
measure "baseline tier off" "$work/driver.js" JSC_useOMGJIT=false JSC_useBBQJIT=false
[ -n "${VELMORA_BENCH_ALL:-}" ] && measure "no JIT" "$work/driver.js" JSC_useJIT=false
true
