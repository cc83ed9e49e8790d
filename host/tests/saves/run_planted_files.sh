#!/usr/bin/env bash
# A pipe planted at the meta file's name and a folder at the run file's name: velmora-desktop under
# Xvfb must boot past them (a pipe read used to freeze the window) and refuse both reads at once.
# Usage: run_planted_files.sh path/to/velmora-desktop
set -uo pipefail
if [ -z "${VELMORA_TEST_INNER:-}" ]; then
  export VELMORA_TEST_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@"
fi
exe="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d /tmp/velmora-planted-XXXXXX)"
keep=0
cleanup() { if [ "$keep" = 0 ]; then rm -rf "$work" 2>/dev/null || true; fi; }
trap cleanup EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" XDG_CONFIG_HOME="$work/home/config"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11 WEBKIT_DISABLE_COMPOSITING_MODE=1
unset WAYLAND_DISPLAY
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"
fail() {
  echo "host_planted_files FAILED: $*" >&2
  cat "$saves/planted_result.json" >&2 2>/dev/null
  tail -30 "$work/host.log" >&2 2>/dev/null
  keep=1; echo "(work folder kept: $work)" >&2
  exit 1
}
mkdir -p "$saves/steam_cloud_run.json"
mkfifo "$saves/steam_cloud_meta.json" "$saves/planted_pipe.json"
timeout 240 "$exe" --run-script "$here/planted_files_driver.js" > "$work/host.log" 2>&1
status=$?
[ "$status" = 0 ] || fail "exit status $status (124: the window hung)"
[ -f "$saves/planted_result.json" ] || fail "no planted_result.json"
grep -q '^ "ok": true' "$saves/planted_result.json" || fail "a check in the page failed"
echo "host_planted_files passed: $(grep -c '"name"' "$saves/planted_result.json") checks"
