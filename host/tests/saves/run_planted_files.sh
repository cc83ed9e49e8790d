#!/usr/bin/env bash
# A pipe planted at the meta file's name and a folder at the run file's name: velmora-desktop under
# Xvfb must boot past them (a pipe read used to freeze the window) and refuse both reads at once.
# Usage: run_planted_files.sh path/to/velmora-desktop
set -uo pipefail
source "$(dirname "$(realpath "$0")")/window_test.sh" host_planted_files planted_result.json "$@"
mkdir -p "$saves/steam_cloud_run.json"
mkfifo "$saves/steam_cloud_meta.json" "$saves/planted_pipe.json"
timeout 240 "$exe" --run-script "$here/planted_files_driver.js" > "$work/host.log" 2>&1
status=$?
[ "$status" = 0 ] || fail "exit status $status (124: the window hung)"
[ -f "$saves/planted_result.json" ] || fail "no planted_result.json"
grep -q '^ "ok": true' "$saves/planted_result.json" || fail "a check in the page failed"
echo "host_planted_files passed: $(grep -c '"name"' "$saves/planted_result.json") checks"
