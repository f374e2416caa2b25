#!/usr/bin/env bash
# Instructions the program's start-up spends by function, from the process's start to the
# end of its main window's first paint (the first flush of a backing store to the X
# server), counted by callgrind on Xvfb; prints the costliest functions and keeps the
# profile as build/startup.callgrind:
#   bash bench/startup-profile.sh [build] [program|floor]
# DUMP_AFTER=<function> ends the count after another function instead, for example
# 'QWidget::showMaximized*' for the work before the window is mapped.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
side=${2:-program}
source "$(dirname "$0")/../scripts/xvfb.sh"
# The program directory of bench/startup.sh: a copy with the brennic.ini of a second start.
dir=$(mktemp -d)
xvfb="" grind=""
trap 'kill $grind $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
cp "$build"/bin/*.DAT "$build"/bin/*.bmp "$build"/bin/*.BMP "$build"/bin/Brennic20Esp \
  "$build"/bin/startup_floor "$dir"/
printf '[PATHS]\nBaseDir=%s\nDirData=%s\nBitMaps=%s\n' "$dir" "$dir" "$dir" >"$dir/brennic.ini"
mkdir -m 700 "$dir/state"
program=$dir/Brennic20Esp
[ "$side" = floor ] && program=$dir/startup_floor
start_xvfb 1280x800x24
(cd "$dir" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY TMPDIR="$dir/state" \
  XDG_RUNTIME_DIR="$dir/state" XDG_CONFIG_HOME="$dir/state" valgrind --tool=callgrind \
  --dump-after="${DUMP_AFTER:-QBackingStore::flush*}" --callgrind-out-file="$dir/out.%p" "$program" \
  2>"$dir/valgrind.log") &
grind=$!
# The first dump is the start-up; the run ends there (bounded: five minutes).
for _ in $(seq 3000); do
  ls "$dir"/out.*.1 >/dev/null 2>&1 && break
  sleep 0.1
done
profile=$(ls "$dir"/out.*.1 2>/dev/null) || { cat "$dir/valgrind.log" >&2; exit 1; }
sleep 1  # callgrind finishes writing the dump
cp "$profile" "$build/startup.callgrind"
callgrind_annotate "$build/startup.callgrind" | sed -n '1,/^$/p;/Ir/,$p' | head -40
