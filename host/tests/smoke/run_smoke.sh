#!/usr/bin/env bash
# Smoke test of velmora-desktop: runs the real executable (with the real embedded client)
# under Xvfb in a throwaway home, drives it with smoke_driver.js and checks what it left on
# disk. Usage: run_smoke.sh path/to/velmora-desktop
set -uo pipefail

exe="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
work="$(mktemp -d /tmp/velmora-smoke-XXXXXX)"
keep_work=0
cleanup() { if [ "$keep_work" = 0 ] && [ -z "${VELMORA_SMOKE_KEEP:-}" ]; then rm -rf "$work"; fi; }
trap cleanup EXIT
fail() {
  echo "host_smoke FAILED: $*" >&2
  echo "--- host output ---" >&2
  cat "$work/host.log" >&2 2>/dev/null || true
  keep_work=1
  echo "(work folder kept: $work)" >&2
  exit 1
}

# An installed layout: the executable with steam_appid.txt and the media folder beside it.
app="$work/app"
mkdir -p "$app/Velmora-Assets/probe" "$work/home" "$work/bin"
cp "$exe" "$app/velmora-desktop"
printf ' 2400\r\n' > "$app/steam_appid.txt"
head -c 1024 /dev/zero > "$app/Velmora-Assets/probe/pixel.PNG"

# Stand-in for the system URL opener: records its arguments instead of starting a browser.
opened="$work/opened.txt"
cat > "$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" > "$opened.part" && mv "$opened.part" "$opened"
OPENER
chmod +x "$work/bin/xdg-open"

export HOME="$work/home"
export XDG_DATA_HOME="$work/home/data"
export XDG_CACHE_HOME="$work/home/cache"
export XDG_CONFIG_HOME="$work/home/config"
export PATH="$work/bin:$PATH"
export WEBKIT_DISABLE_COMPOSITING_MODE=1 NO_AT_BRIDGE=1 GDK_BACKEND=x11
unset WAYLAND_DISPLAY

saves="$XDG_DATA_HOME/com.nimbrel.velmora/saves"

# With openbox the full-screen toggle is checked for real; without it only its answers.
wm_wrapper=""
has_wm=false
if command -v openbox > /dev/null && command -v xprop > /dev/null; then
  wm_wrapper="$here/with_window_manager.sh"
  has_wm=true
fi
mkdir -p "$saves"
printf '{"windowManager":%s}' "$has_wm" > "$saves/smoke_env.json"

# Two launches: the second one also checks that web storage kept what the first stored.
run_host() {
  local launch="$1"
  rm -f "$saves/smoke_result.json"
  # The host quits by itself when the driver is done; the bound only catches a hang.
  timeout 150 xvfb-run -a -s "-screen 0 1600x1000x24" \
    dbus-run-session -- $wm_wrapper "$app/velmora-desktop" --run-script "$here/smoke_driver.js" > "$work/host.log" 2>&1
  local status=$?
  [ "$status" = 0 ] || fail "launch $launch: exit status $status (expected 0)"
  [ -f "$saves/smoke_result.json" ] || fail "launch $launch: no smoke_result.json in $saves"
  if ! grep -q '^ "ok": true' "$saves/smoke_result.json"; then
    cat "$saves/smoke_result.json" >&2
    fail "launch $launch: a check in the page failed"
  fi
  grep -q "\"launch $launch\"" "$saves/smoke_result.json" || fail "launch $launch: the page counted another launch"
}

run_host 1
run_host 2
grep -q '"local storage persisted across launches"' "$saves/smoke_result.json" || fail "persistence not checked"

expected='{"act":3,"note":"smoke ✓"}'
[ "$(cat "$saves/smoke_probe.json")" = "$expected" ] || fail "smoke_probe.json does not hold the saved text"
ls "$saves" | grep -q '\.tmp$' && fail "a temporary sibling was left in $saves"

# The opener runs detached; give it a bounded wait.
for _ in $(seq 1 300); do [ -f "$opened" ] && break; sleep 0.1; done
[ "$(cat "$opened" 2>/dev/null)" = "https://store.steampowered.com/app/2400/" ] || fail "store page not opened"

echo "host_smoke passed: $(grep -c '"name"' "$saves/smoke_result.json") checks in the page, two launches"
