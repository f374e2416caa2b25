#!/usr/bin/env bash
# Runs a command on the X display in DISPLAY under the openbox window manager, which,
# like desktop window managers, gives the keyboard focus to newly mapped windows.
# Usage: on_xvfb.sh SIZE bash with_openbox.sh command [arguments...]
set -euo pipefail
config_home=$(mktemp -d)
XDG_CONFIG_HOME=$config_home openbox --sm-disable &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -rf "$config_home"' EXIT
# Ready once it announces itself on the root window (bounded: ten seconds).
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { echo "openbox not ready" >&2; exit 1; }
"$@"
