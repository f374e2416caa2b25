#!/usr/bin/env bash
# The real program under the desktop accessibility interface: a private session bus,
# Xvfb, the AT-SPI bus, and the program started in an empty program directory, so that
# its first warning box appears. The box must expose its text; after it is answered
# the menu bar must show the whole menu tree. Then, started again beside a data set,
# Ctrl+F1 must open the Solar Federation window.
# Usage: accessibility_smoke.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$(mktemp -d)
cp "$program" "$work/Brennic20Esp"
mkdir "$work/with-data"
cp "$program" "$(dirname "$program")"/*.DAT "$work/with-data/"
mkdir -m 700 "$work/tmp"
exec dbus-run-session -- bash -s "$here" "$work" <<'SESSION'
set -euo pipefail
here=$1 work=$2
source "$here/../../scripts/xvfb.sh"
viewer="" bus="" xvfb=""
trap 'kill $viewer $bus $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb 1024x768x24
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
# The C locale: the Spanish interface, whose texts are checked.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/tmp "$work/Brennic20Esp" &
viewer=$!
/usr/bin/python3 "$here/check_accessible.py" warning "No hallé los archivos *.DAT en"
/usr/bin/python3 "$here/check_accessible.py" menus
kill $viewer
wait $viewer 2>/dev/null || true
TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/tmp "$work/with-data/Brennic20Esp" &
viewer=$!
/usr/bin/python3 "$here/check_accessible.py" window "Zendra 3.5 Brennic V2.0 B"
main=$(xdotool search --name "Zendra 3.5 Brennic V2.0 B" | head -n 1)
xdotool windowfocus --sync "$main" key ctrl+F1
/usr/bin/python3 "$here/check_accessible.py" window "Solar Federation"
SESSION
