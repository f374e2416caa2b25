#!/usr/bin/env bash
# The real program on a Wayland desktop: the weston compositor with XWayland, its x11
# back end inside Xvfb giving it keyboard and mouse, the session variables set as a
# desktop sets them and the toolkit's Wayland plugin installed.
# - No platform chosen: the program runs on X (xcb) through XWayland; the Solar Federation
#   sheet opened with Ctrl+F1 stands at its design place, and a number typed into its fuel
#   box with the engine window pinned reaches the box.
# - QT_QPA_PLATFORM=wayland: the user's choice wins.
# - No X display: the program runs on Wayland and says once on stderr that it cannot
#   place its windows.
# Usage: weston_xwayland.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$(mktemp -d)
mkdir "$work/program" "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$(dirname "$program")"/*.DAT "$work/program/"
source "$here/../../scripts/xvfb.sh"
viewer="" weston="" xvfb=""
# weston is waited for as Xvfb is: it removes its XWayland's socket and lock on its way out.
trap 'kill $viewer $weston $xvfb 2>/dev/null || true; wait $weston $xvfb 2>/dev/null || true
      rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# wait_for DESCRIPTION COMMAND...: runs the command until it succeeds (bounded: 15 s).
wait_for() {
  local what=$1
  shift
  for _ in $(seq 150); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "$what"
}

start_xvfb 1280x1024x24
outer=$DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
weston --backend=x11-backend.so --xwayland --socket=brennic-wayland --width=1200 --height=900 \
  --idle-time=0 --log="$work/weston.log" &
weston=$!
wait_for "weston's Wayland socket did not appear" test -S "$XDG_RUNTIME_DIR/brennic-wayland"
wait_for "weston's XWayland did not start" grep -q "xserver listening on display" "$work/weston.log"
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
echo "weston on $outer, its Wayland socket brennic-wayland, XWayland on $xwayland"

# The session as a Wayland desktop sets it up; no platform chosen.
session=(env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=brennic-wayland XDG_SESSION_TYPE=wayland
  TMPDIR="$work/tmp")
# Keys reach weston's window on Xvfb (the pointer rests on it), and weston passes them on
# to the window it has activated.
keys() { DISPLAY=$outer xdotool mousemove 1190 890 key --delay 50 "$@"; }
on_x() { DISPLAY=$xwayland "$@"; }
# The window weston has activated, as its X window manager announces it (decimal).
active_window() { printf '%d' "$(on_x xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')"; }
is_active() { [ "$(active_window)" = "$1" ]; }
shown() { [ "$(on_x xdotool search --onlyvisible --pid "$viewer" | wc -l)" -ge "$1" ]; }
plugin_loaded() { grep -q "$1" "/proc/$viewer/maps"; }
stop_viewer() {
  kill "$viewer" 2>/dev/null || true
  wait "$viewer" 2>/dev/null || true
  viewer=""
}

"${session[@]}" DISPLAY="$xwayland" "$work/program/Brennic20Esp" 2>"$work/stderr-x" &
viewer=$!
wait_for "the main window did not appear on XWayland: the program does not run on X" \
  on_x xdotool search --name "^Zendra 3.5 Brennic V2.0 B\$"
plugin_loaded libqxcb.so || fail "the X platform plugin is not loaded"
! plugin_loaded libqwayland || fail "the Wayland platform plugin is loaded"
main=$(on_x xdotool search --name "^Zendra 3.5 Brennic V2.0 B\$" | head -n 1)
wait_for "the main window did not get the keyboard" is_active "$main"
# Opciones > Ver... > Motores pins the engine window; Ctrl+F1 opens the Federation sheet.
keys alt+o Down Right Return ctrl+F1
wait_for "the Solar Federation sheet did not open" on_x xdotool search --name "^Solar Federation\$"
sheet=$(on_x xdotool search --name "^Solar Federation\$" | head -n 1)
# The pinned engine window shows with the sheet, and weston activates it as it does every
# window it maps; the keys typed next must still reach the sheet's fuel box.
wait_for "the pinned engine window did not show" shown 3
# The active window is then one of the program's shown windows other than the main window
# and the sheet: asked of the active window, not of the first such window listed, since the
# toolkit may map a window of its own meanwhile.
engine_active() {
  local active
  active=$(active_window)
  [ "$active" != "$main" ] && [ "$active" != "$sheet" ] &&
    on_x xdotool search --onlyvisible --pid "$viewer" | grep -qx "$active"
}
wait_for "weston did not activate the engine window" engine_active
keys ctrl+a 4 2 ctrl+c
wait_for "the number typed did not reach the sheet's fuel box" \
  bash -c "DISPLAY=$xwayland xclip -o -selection clipboard | grep -qx 'Fuel: 42 Kt'"
# Sheets stand at their design places: the Federation's frame at (1, 43), the Crystal
# Confederation's at (131, 43). The compositor announces no frame extents: the windows
# stand 130 pixels apart, and the Federation's client area just inside its frame's corner.
keys ctrl+F7
wait_for "the Crystal Confederation sheet did not open" \
  on_x xdotool search --name "^Crystal Confederation\$"
crystals=$(on_x xdotool search --name "^Crystal Confederation\$" | head -n 1)
place() {
  local info
  info=$(on_x xwininfo -id "$1")
  echo "$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")" \
    "$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")"
}
read -r fx fy < <(place "$sheet")
read -r cx cy < <(place "$crystals")
[ "$((cx - fx)),$((cy - fy))" = "130,0" ] ||
  fail "the sheets stand at $fx,$fy and $cx,$cy, not 130 pixels apart on one row"
[ "$fx" -gt 1 ] && [ "$fx" -le 41 ] && [ "$fy" -gt 43 ] && [ "$fy" -le 103 ] ||
  fail "the Federation sheet's client area stands at $fx,$fy, not just inside 1,43"
stop_viewer
echo "no platform chosen: X through XWayland, the number in its box, the sheets at their places"

"${session[@]}" DISPLAY="$xwayland" QT_QPA_PLATFORM=wayland "$work/program/Brennic20Esp" \
  2>"$work/stderr-wayland" &
viewer=$!
wait_for "QT_QPA_PLATFORM=wayland: the Wayland platform plugin was not loaded" \
  plugin_loaded libqwayland
! plugin_loaded libqxcb.so || fail "QT_QPA_PLATFORM=wayland: the X platform plugin is loaded"
stop_viewer
echo "QT_QPA_PLATFORM=wayland: the user's choice wins"

env -u DISPLAY "${session[@]}" "$work/program/Brennic20Esp" 2>"$work/stderr-none" &
viewer=$!
wait_for "without an X display the Wayland platform plugin was not loaded" \
  plugin_loaded libqwayland
notices=$(grep -c "no pueden colocarse" "$work/stderr-none" || true)
[ "$notices" = 1 ] || fail "without an X display the notice was written $notices times"
stop_viewer
echo "no X display: Wayland, with one notice on stderr"
