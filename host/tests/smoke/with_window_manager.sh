#!/usr/bin/env bash
# Runs a command with openbox managing the (virtual) display, so that full-screen requests
# are carried out. Waits for the window manager to announce itself first (bounded).
openbox --sm-disable > /dev/null 2>&1 &
wm=$!
for _ in $(seq 1 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
status=$?
kill "$wm" 2> /dev/null
wait "$wm" 2> /dev/null
exit "$status"
