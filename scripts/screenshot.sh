#!/usr/bin/env bash
# Starts the built viewer under Xvfb, waits until its main window is shown, saves a
# screenshot of the whole screen to the given file and stops the viewer.
# Further arguments are key presses sent to the viewer first, for example
#   bash scripts/screenshot.sh build/sheets.png ctrl+F1 ctrl+F7
# They go to the main window; an argument window=TITLE sends the keys after it to the
# window of that title instead, for example the Federation sheet's hull table:
#   bash scripts/screenshot.sh build/cascos.png ctrl+F1 "window=Solar Federation" ctrl+t
# BRENNIC_PROGRAM names another build's program (the default is build/bin/Brennic20Esp).
# The screen is 1280x800 unless SCREEN gives another size, for example SCREEN=1024x768.
set -euo pipefail
out=${1:-build/screenshot.png}
shift || true
program=${BRENNIC_PROGRAM:-$(dirname "$0")/../build/bin/Brennic20Esp}
source "$(dirname "$0")/xvfb.sh"
viewer="" xvfb=""
trap 'kill $viewer $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true' EXIT
start_xvfb "${SCREEN:-1280x800}x24"
export QT_QPA_PLATFORM=xcb
# A private runtime directory keeps this run apart from a viewer the user has open.
state=$(mktemp -d)
TMPDIR=$state XDG_RUNTIME_DIR=$state "$program" &
viewer=$!
shown=""
for _ in $(seq 200); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Zendra 3.5 Brennic V2.0 B"'; then
    shown=yes
    break
  fi
  sleep 0.1
done
if [ -z "$shown" ]; then
  echo "The viewer's main window did not appear" >&2
  exit 1
fi
if [ $# -gt 0 ]; then
  target=$(xdotool search --name "Zendra 3.5 Brennic V2.0 B" | head -n 1)
  for key in "$@"; do
    if [[ $key == window=* ]]; then
      target=$(xdotool search --name "^${key#window=}\$" | head -n 1)
      continue
    fi
    xdotool windowfocus --sync "$target" key "$key"
    sleep 0.5  # the window opens and paints
  done
fi
sleep 1  # let the windows finish painting
import -window root "$out"
echo "Screenshot saved to $out"
