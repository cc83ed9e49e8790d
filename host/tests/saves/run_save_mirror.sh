#!/usr/bin/env bash
# Saves mirrored to the host: the real client in velmora-desktop under Xvfb, two launches in one
# throwaway home. The first makes progress (meta, run slot, run history), checks that the host
# files hold the same text as local storage, and clears local storage; the second must merge the
# host files back. Also checks that the web process runs with the shipped WebAssembly tier setting.
# Usage: run_save_mirror.sh path/to/velmora-desktop
set -uo pipefail
if [ -z "${VELMORA_TEST_INNER:-}" ]; then
  export VELMORA_TEST_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@"
fi
exe="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d /tmp/velmora-mirror-XXXXXX)"
keep=0
cleanup() { if [ "$keep" = 0 ]; then sleep 0.5; rm -rf "$work" 2>/dev/null || true; fi; }
trap cleanup EXIT
fail() {
  echo "host_save_mirror FAILED: $*" >&2
  cat "$saves/mirror_result.json" >&2 2>/dev/null
  tail -30 "$work/host.log" >&2 2>/dev/null
  keep=1; echo "(work folder kept: $work)" >&2
  exit 1
}
mkdir -p "$work/app"
cp "$exe" "$work/app/velmora-desktop"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" XDG_CONFIG_HOME="$work/home/config"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11 WEBKIT_DISABLE_COMPOSITING_MODE=1
unset JSC_useOMGJIT WAYLAND_DISPLAY
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"
mkdir -p "$saves"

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
  timeout 240 "$work/app/velmora-desktop" --run-script "$here/save_mirror_driver.js" > "$work/host.log" 2>&1 &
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
