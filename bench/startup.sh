#!/usr/bin/env bash
# Whole-process start-up of the program against the toolkit's floor (bench/StartUpFloor.cpp)
# on one Xvfb: from each process's start to the X server's MapNotify of its main window,
# in interleaved pairs after a warm-up; prints the medians of the paired ratios of wall
# time, CPU time and peak RSS, and each side's medians:
#   bash bench/startup.sh [build] [pairs] [language]
# The language is brennic.ini's choice (es, en); without one the desktop's is taken.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
pairs=${2:-20}
language=${3:-}
source "$(dirname "$0")/../scripts/xvfb.sh"
# Both start in a copy of the program directory whose brennic.ini is that of a second
# start: the sample data set and pictures beside the program.
dir=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
cp "$build"/bin/*.DAT "$build"/bin/*.bmp "$build"/bin/*.BMP "$build"/bin/Brennic20Esp \
  "$build"/bin/startup_floor "$dir"/
printf '[PATHS]\nBaseDir=%s\nDirData=%s\nBitMaps=%s\n' "$dir" "$dir" "$dir" >"$dir/brennic.ini"
[ -n "$language" ] && printf '[OPTIONS]\nLanguage=%s\n' "$language" >>"$dir/brennic.ini"
start_xvfb 1280x800x24
"$build"/bin/startup_race "$pairs" "$dir" "$dir/Brennic20Esp" "$dir/startup_floor"
