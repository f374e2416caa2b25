#!/usr/bin/env bash
# Screenshots of the program's modal boxes over all eleven sheets and the Federation's hull
# table, under the openbox window manager on a virtual display (after a build):
#   bash scripts/screenshot-dialogs.sh [DIRECTORY]
# writes DIRECTORY/dialog-file.png (Archivo > Nueva Lista's file dialog) and
# DIRECTORY/dialog-warning.png (the warning after a Nueva Lista without the data files);
# DIRECTORY defaults to build/.
set -euo pipefail
out=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/xvfb.sh"
work=$(mktemp -d)
# A copy of the program with the sample data set and pictures: its brennic.ini stays there.
cp "$root/build/bin/Brennic20Esp" "$root"/build/bin/*.DAT "$work/"
cp "$root"/build/bin/*.bmp "$root"/build/bin/*.BMP "$work/" 2>/dev/null || true
mkdir "$work/tmp" "$work/config" "$work/empty"
chmod 700 "$work/tmp"  # a runtime directory as the desktop makes it
touch "$work/empty/NADA.DAT"
viewer="" wm="" xvfb=""
trap 'kill $viewer $wm $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# wait_for TITLE: until a window of that title is shown (bounded: twenty seconds).
wait_for() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "No window \"$1\" appeared" >&2
  exit 1
}
shot() {
  sleep 1  # the windows finish painting
  import -window root "$out/$1"
  echo "Screenshot saved to $out/$1"
}

start_xvfb 1280x1024x24
XDG_CONFIG_HOME=$work/config openbox --sm-disable &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/tmp "$work/Brennic20Esp" &
viewer=$!
wait_for "Zendra 3.5 Brennic V2.0 B"
main=$(xdotool search --onlyvisible --name "^Zendra 3.5 Brennic V2.0 B\$" | head -n 1)
titles=("Solar Federation" "Lizard Alliance" "Empire Of The Birds" "Fascist Empire"
  "Privateer Bands" "Borg Unity" "Crystal Confederation" "Evil Empire" "Robotic Imperium"
  "Rebel Alliance" "Colonies Of Man")
for race in "${!titles[@]}"; do
  xdotool windowactivate --sync "$main" key "ctrl+F$((race + 1))"
  wait_for "${titles[$race]}"
done
federation=$(xdotool search --onlyvisible --name "^Solar Federation\$" | head -n 1)
xdotool windowactivate --sync "$federation" key ctrl+t
wait_for "Cascos - Solar Federation"
xdotool windowactivate --sync "$main" key alt+a n
wait_for "Directories"
shot dialog-file.png
dialog=$(xdotool search --onlyvisible --name "^Directories\$" | head -n 1)
xdotool windowactivate --sync "$dialog" key ctrl+a type "$work/empty/NADA.DAT"
xdotool key Return
wait_for "Warning"
shot dialog-warning.png
