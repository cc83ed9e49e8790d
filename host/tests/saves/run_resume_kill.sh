#!/usr/bin/env bash
# Exact resume in the desktop window: the real client in velmora-desktop under Xvfb plays a few cards,
# the process is killed with SIGKILL, and a second launch resumes the run to the very same table
# (seats, hands, decks, board, surreal world, the run's counters).
# Usage: run_resume_kill.sh path/to/velmora-desktop
set -uo pipefail
source "$(dirname "$(realpath "$0")")/window_test.sh" host_resume_kill resume_result.json "$@"

# Launch 1: play, then SIGKILL once the table is recorded.
printf '{"phase":1}' > "$saves/resume_phase.json"
"$app" --run-script "$here/resume_kill_driver.js" > "$work/host.log" 2>&1 &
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
timeout 240 "$app" --run-script "$here/resume_kill_driver.js" > "$work/host.log" 2>&1
[ -f "$saves/resume_result.json" ] || fail "launch 2 wrote no result"
grep -q '"ok":true' "$saves/resume_result.json" || fail "the resumed table differs"
echo "host_resume_kill passed after SIGKILL: $(grep -o '"resumeMs":[0-9]*,"timings":{[^}]*}' "$saves/resume_result.json")"
