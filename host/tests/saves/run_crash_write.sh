#!/usr/bin/env bash
# Crash safety of host saves: velmora-desktop is killed with SIGKILL while the page writes a
# save file in a loop, at several moments; every time the save on disk must be a complete record
# (an earlier one is fine, a truncated or mixed one is not).
# Usage: run_crash_write.sh path/to/velmora-desktop [kills]
set -uo pipefail
if [ -z "${VELMORA_TEST_INNER:-}" ]; then
  export VELMORA_TEST_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@"
fi
exe="$(realpath "$1")"
kills="${2:-4}"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d /tmp/velmora-crash-XXXXXX)"
trap 'sleep 0.5; rm -rf "$work" 2>/dev/null || true' EXIT
mkdir -p "$work/app"
cp "$exe" "$work/app/velmora-desktop"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" XDG_CONFIG_HOME="$work/home/config"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11 WEBKIT_DISABLE_COMPOSITING_MODE=1
unset WAYLAND_DISPLAY
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"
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
  "$work/app/velmora-desktop" --run-script "$here/crash_write_driver.js" > "$work/host.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 900); do [ -f "$saves/crash_loop_running.json" ] && break; sleep 0.1; done
  [ -f "$saves/crash_loop_running.json" ] || { echo "host_crash_write FAILED: the write loop never started" >&2; tail -20 "$work/host.log" >&2; exit 1; }
  # A different moment each time, within the loop's writes.
  sleep "0.$(( (k * 37) % 9 + 1 ))"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  pkill -KILL -f "WebKit.*$work" 2>/dev/null || true
  seq=$(complete_record "$save") || { echo "host_crash_write FAILED: kill $k left an incomplete save" >&2; head -c 200 "$save" >&2; exit 1; }
  echo "kill $k: save complete at write $seq"
done
echo "host_crash_write passed: $kills kills, every save complete"
