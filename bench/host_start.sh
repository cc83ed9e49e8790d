#!/usr/bin/env bash
# Start to playable hand with art: from the process start of velmora-desktop to the opening hand on
# screen with every card picture decoded, under Xvfb, fresh profile each run (first run cold).
# Usage: bench/host_start.sh path/to/velmora-desktop [runs]   (the packaged executable: its media
# folder beside it, as scripts/package-host.sh lays it out)
set -uo pipefail
if [ -z "${VELMORA_BENCH_INNER:-}" ]; then
  export VELMORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- "$0" "$@"
fi
exe="$(realpath "$1")"
runs="${2:-5}"
here="$(dirname "$(realpath "$0")")"
limit_s="${VELMORA_BENCH_LIMIT_S:-120}"
work="$(mktemp -d /tmp/velmora-startbench-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" NO_AT_BRIDGE=1 GDK_BACKEND=x11
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"

shown=(); art=()
for run in $(seq 1 "$runs"); do
  rm -rf "$work/home"
  started=$(date +%s%3N)
  "$exe" --run-script "$here/host_start_driver.js" > "$work/host.log" 2>&1 &
  pid=$!
  end=$(( $(date +%s) + limit_s ))
  while [ ! -f "$saves/bench_start.json" ] && [ "$(date +%s)" -lt "$end" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  if [ -f "$saves/bench_start.json" ]; then
    read -r s a < <(node -e 'const r = JSON.parse(process.argv[1]); console.log(r.handShownAt - process.argv[2], r.handArtAt - process.argv[2])' \
      "$(cat "$saves/bench_start.json")" "$started")
    shown+=("$s"); art+=("$a")
  else
    echo "run $run: no hand with art within $limit_s s (reported, not failed)"
  fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
done
node -e '
  const [shown, art, load] = process.argv.slice(1);
  const list = (s) => s.split(" ").filter(Boolean).map(Number);
  const med = (xs) => xs.length ? [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)] : -1;
  console.log(`start to playable hand with art: median ${med(list(art))} ms over runs [${art}] (hand shown: median ${med(list(shown))} ms; target 2500 ms; load ${load})`);
' "${shown[*]:-}" "${art[*]:-}" "$(cut -d' ' -f1 /proc/loadavg)"
