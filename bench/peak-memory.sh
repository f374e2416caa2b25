#!/usr/bin/env bash
# Peak resident memory of the program with all eleven race windows open against a bare
# maximised Qt window, both on the offscreen platform; and, for reference, against the
# same bare window with eleven more bare windows of a sheet's size, which is what the
# toolkit alone needs to show that many windows: bash bench/peak-memory.sh [build]
set -euo pipefail
build=${1:-build}
peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# The program reads its configuration and data beside it; use a copy of its directory.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$build"/bin/*.DAT "$build"/bin/*.bmp "$build"/bin/*.BMP "$build"/bin/memory_program "$dir"/
export QT_QPA_PLATFORM=offscreen
program=$(peak "$dir/memory_program")
floor=$(peak "$build/bin/memory_floor")
windows=$(peak "$build/bin/memory_floor" 11)
echo "peak RSS: program with 11 race windows ${program} kB, bare window ${floor} kB," \
  "ratio $(ratio "$program" "$floor")"
echo "          bare window with 11 bare sheet-sized windows ${windows} kB," \
  "ratio $(ratio "$program" "$windows")"
