#!/usr/bin/env bash
# Crash safety of host saves: velmora-desktop is killed with SIGKILL while the page writes a
# save file in a loop, at several moments; every time the save on disk must be a complete record
# (an earlier one is fine, a truncated or mixed one is not).
# Usage: run_crash_write.sh path/to/velmora-desktop [kills]
set -uo pipefail
source "$(dirname "$(realpath "$0")")/window_test.sh" host_crash_write crash_loop_running.json "$@"
kills="${2:-4}"
save="$saves/crash_probe_save.json"

complete_record() {
  node -e '
    const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const ok = r.seq === r.end && r.pad.length === r.length && r.length === 300000
      && r.pad === String.fromCharCode(97 + (r.seq % 26)).repeat(r.length);
    if (!ok) process.exit(1);
    console.log(r.seq);' "$1"
}

for k in $(seq 1 "$kills"); do
  rm -f "$saves/crash_loop_running.json"
  "$app" --run-script "$here/crash_write_driver.js" > "$work/host.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 900); do [ -f "$saves/crash_loop_running.json" ] && break; sleep 0.1; done
  [ -f "$saves/crash_loop_running.json" ] || fail "the write loop never started"
  # A different moment each time, within the loop's writes.
  sleep "0.$(( (k * 37) % 9 + 1 ))"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  pkill -KILL -f "WebKit.*$work" 2>/dev/null || true
  seq=$(complete_record "$save") || { head -c 200 "$save" >&2; fail "kill $k left an incomplete save"; }
  echo "kill $k: save complete at write $seq"
done
echo "host_crash_write passed: $kills kills, every save complete"
