#!/usr/bin/env bash
# Runs a command on the X display in DISPLAY under the openbox window manager, which,
# like desktop window managers, gives the keyboard focus to newly mapped windows.
# Usage: on_xvfb.sh SIZE bash with_openbox.sh command [arguments...]
set -euo pipefail
config_home=$(mktemp -d)
wm=""
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; wait 2>/dev/null; rm -rf "$config_home"' EXIT

# Starts openbox; ready once it announces itself on the root window (bounded: ten
# seconds). False when it ends before that.
start_openbox() {
  XDG_CONFIG_HOME=$config_home openbox --sm-disable 2>"$config_home/openbox.log" &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Now and then openbox ends at once on a server that has just started, without a word:
# it is started again, three times at most.
for attempt in 1 2 3; do
  start_openbox && break
  kill "$wm" 2>/dev/null || true
  wait "$wm" 2>/dev/null || true
  wm=""
  if [ "$attempt" = 3 ]; then
    echo "openbox did not start:" >&2
    cat "$config_home/openbox.log" >&2
    exit 1
  fi
done
"$@"
