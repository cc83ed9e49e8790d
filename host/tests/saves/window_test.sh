# Shared set-up of the desktop-window save tests, sourced by each run_*.sh:
#   source "$(dirname "$(realpath "$0")")/window_test.sh" <test name> <result file name> "$@"
# Re-executes the calling script under Xvfb with its own session bus, then gives it a throwaway home
# (`$work`, `$saves`), a copy of the executable at `$app` (its own path, so stray web processes can be
# found by it), and `fail` (prints the page's result file and the host log, keeps the folder, exits 1).
if [ -z "${VELMORA_TEST_INNER:-}" ]; then
  export VELMORA_TEST_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "${@:3}"
fi
test_name="$1"
result_name="$2"
shift 2
exe="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d "/tmp/velmora-${test_name#host_}-XXXXXX")"
keep=0
# The killed window's helpers may still hold files for a moment.
cleanup() { if [ "$keep" = 0 ]; then sleep 0.5; rm -rf "$work" 2>/dev/null || true; fi; }
trap cleanup EXIT
mkdir -p "$work/app"
app="$work/app/velmora-desktop"
cp "$exe" "$app"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" XDG_CONFIG_HOME="$work/home/config"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11 WEBKIT_DISABLE_COMPOSITING_MODE=1
unset WAYLAND_DISPLAY
saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"
mkdir -p "$saves"
fail() {
  echo "$test_name FAILED: $*" >&2
  cat "$saves/$result_name" >&2 2>/dev/null
  tail -30 "$work/host.log" >&2 2>/dev/null
  keep=1; echo "(work folder kept: $work)" >&2
  exit 1
}
