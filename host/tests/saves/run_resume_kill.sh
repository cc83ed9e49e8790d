#!/usr/bin/env bash
# Exact resume in the desktop window: the real client in velmora-desktop under Xvfb plays a few cards,
# the process is killed with SIGKILL, and a second launch resumes the run to the very same table
# (seats, hands, decks, board, surreal world, the run's counters).
# Usage: run_resume_kill.sh path/to/velmora-desktop
set -uo pipefail
if [ -z "${VELMORA_TEST_INNER:-}" ]; then
  export VELMORA_TEST_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@"
fi
exe="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d /tmp/velmora-resume-XXXXXX)"
keep=0
cleanup() { if [ "$keep" = 0 ]; then sleep 0.5; rm -rf "$work" 2>/dev/null || true; fi; }
trap cleanup EXIT
mkdir -p "$work/app"
cp "$exe" "$work/app/velmora-desktop"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" XDG_CONFIG_HOME="$work/home/config"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11 WEBKIT_DISABLE_COMPOSITING_MODE=1
unset WAYLAND_DISPLAY
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"
mkdir -p "$saves"
fail() {
  echo "host_resume_kill FAILED: $*" >&2
  cat "$saves/resume_result.json" >&2 2>/dev/null
  tail -30 "$work/host.log" >&2 2>/dev/null
  keep=1; echo "(work folder kept: $work)" >&2
  exit 1
}

# Launch 1: play, then SIGKILL once the table is recorded.
printf '{"phase":1}' > "$saves/resume_phase.json"
"$work/app/velmora-desktop" --run-script "$here/resume_kill_driver.js" > "$work/host.log" 2>&1 &
pid=$!
for _ in $(seq 1 1800); do
  [ -f "$saves/resume_ready.json" ] && break
  [ -f "$saves/resume_result.json" ] && fail "launch 1 stopped"
  kill -0 "$pid" 2>/dev/null || fail "launch 1 exited early"
  sleep 0.1
done
[ -f "$saves/resume_ready.json" ] || fail "launch 1 never recorded its table"
# The web processes of this launch (found by this run's own data folder) go down with it, by their ids.
helpers=""
for p in /proc/[0-9]*; do
  if { tr '\0' '\n' < "$p/environ"; } 2>/dev/null | grep -qx "XDG_DATA_HOME=$XDG_DATA_HOME"; then helpers="$helpers ${p#/proc/}"; fi
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null
for h in $helpers; do [ "$h" != "$$" ] && kill -KILL "$h" 2>/dev/null; done

# Launch 2: resume and compare.
printf '{"phase":2}' > "$saves/resume_phase.json"
timeout 240 "$work/app/velmora-desktop" --run-script "$here/resume_kill_driver.js" > "$work/host.log" 2>&1
[ -f "$saves/resume_result.json" ] || fail "launch 2 wrote no result"
grep -q '"ok":true' "$saves/resume_result.json" || fail "the resumed table differs"
echo "host_resume_kill passed after SIGKILL: $(grep -o '"resumeMs":[0-9]*,"timings":{[^}]*}' "$saves/resume_result.json")"
