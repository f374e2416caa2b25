#!/usr/bin/env bash
# The design library's first opening in the whole program on one Xvfb: the program is
# started with a designs file of 10,000 designs (and, to compare, of one), its main window
# shown and idle, Ctrl+D pressed; each run is timed from the key to the X server's
# MapNotify of the library window, and the medians are printed:
#   bash bench/library-open.sh [build] [runs]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
source "$(dirname "$0")/../scripts/xvfb.sh"
# The program directory of bench/startup.sh: a copy with the brennic.ini of a second start.
dir=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
cp "$build"/bin/*.DAT "$build"/bin/*.bmp "$build"/bin/*.BMP "$build"/bin/Brennic20Esp "$dir"/
printf '[PATHS]\nBaseDir=%s\nDirData=%s\nBitMaps=%s\n' "$dir" "$dir" "$dir" >"$dir/brennic.ini"
# The designs file lives in the user's data directory under the program's name.
for count in 10000 1; do
  mkdir -p "$dir/data-$count/BRENNIC20"
  "$build"/bin/big_library_file "$dir" "$dir/data-$count/BRENNIC20/designs.json" "$count"
done
start_xvfb 1280x800x24
"$build"/bin/library_open_race "$runs" "$dir" "$dir/Brennic20Esp" \
  "10000 designs=$dir/data-10000" "1 design=$dir/data-1"
