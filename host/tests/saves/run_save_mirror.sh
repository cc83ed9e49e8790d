#!/usr/bin/env bash
# Saves mirrored to the host: the real client in velmora-desktop under Xvfb, two launches in one
# throwaway home. The first makes progress (meta, run slot, run history), checks that the host
# files hold the same text as local storage, and clears local storage; the second must merge the
# host files back. Also checks that the web process runs with the shipped WebAssembly tier setting.
# Usage: run_save_mirror.sh path/to/velmora-desktop
set -uo pipefail
source "$(dirname "$(realpath "$0")")/window_test.sh" host_save_mirror mirror_result.json "$@"

web_process_env() {  # the environment of this run's web process, once it exists
  for _ in $(seq 1 300); do
    for web in $(pgrep -f WebKitWebProcess || true); do
      if tr '\0' '\n' < "/proc/$web/environ" 2>/dev/null | grep -qx "XDG_DATA_HOME=$XDG_DATA_HOME"; then
        tr '\0' '\n' < "/proc/$web/environ"; return 0
      fi
    done
    sleep 0.1
  done
}

launch() {
  rm -f "$saves/mirror_result.json"
  printf '{"phase":%s}' "$1" > "$saves/mirror_phase.json"
  timeout 240 "$app" --run-script "$here/save_mirror_driver.js" > "$work/host.log" 2>&1 &
  local pid=$!
  if [ "$1" = 1 ]; then
    web_process_env > "$work/web.env"
  fi
  wait "$pid" || fail "launch $1: exit status $?"
  [ -f "$saves/mirror_result.json" ] || fail "launch $1: no mirror_result.json"
  grep -q '^ "ok": true' "$saves/mirror_result.json" || fail "launch $1: a check in the page failed"
}

launch 1
grep -qx 'JSC_useOMGJIT=false' "$work/web.env" || fail "the web process runs without JSC_useOMGJIT=false"
grep -q '"arcanaDust":55' "$saves/steam_cloud_meta.json" || fail "steam_cloud_meta.json lacks the dust"
grep -q '"first_act_clear"' "$saves/steam_cloud_meta.json" || fail "steam_cloud_meta.json lacks the achievement"
run_before="$(cat "$saves/steam_cloud_run.json")"
launch 2
# The second launch deals a fresh run; the saved one must still be there.
[ "$(cat "$saves/steam_cloud_run.json")" = "$run_before" ] || fail "the fresh deal overwrote the saved run"
ls "$saves" | grep -q '\.tmp$' && fail "a temporary sibling was left in $saves"
echo "host_save_mirror passed: $(grep -c '"name"' "$saves/mirror_result.json") checks in the second launch"
