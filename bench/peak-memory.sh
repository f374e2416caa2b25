#!/usr/bin/env bash
# Peak resident memory of the program with all eleven race windows open against a bare
# maximised Qt window, both on the offscreen platform: bash bench/peak-memory.sh [build]
set -euo pipefail
build=${1:-build}
peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}'; }
# The program reads its configuration and data beside it; use a copy of its directory.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$build"/bin/*.DAT "$build"/bin/*.bmp "$build"/bin/*.BMP "$build"/bin/memory_program "$dir"/
export QT_QPA_PLATFORM=offscreen
program=$(peak "$dir/memory_program")
floor=$(peak "$build/bin/memory_floor")
echo "peak RSS: program with 11 race windows ${program} kB, bare window ${floor} kB," \
  "ratio $(awk -v a="$program" -v b="$floor" 'BEGIN {printf "%.2f", a / b}')"
