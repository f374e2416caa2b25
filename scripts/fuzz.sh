#!/usr/bin/env bash
# Long fuzz runs: bash scripts/fuzz.sh [seconds per target] [target ...]
# Targets: fuzz_hulls fuzz_beams fuzz_torps fuzz_engines fuzz_loadout fuzz_pictures fuzz_sheet
# (all by default).
# The corpora grow in build-asan/fuzz-corpus/; crashes are written to build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
build_sanitized
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_hulls fuzz_beams fuzz_torps fuzz_engines fuzz_loadout fuzz_pictures fuzz_sheet)
cd build-asan
for target in "${targets[@]}"; do
  mkdir -p "fuzz-corpus/$target"
  echo "== $target, $seconds s"
  max_len=8192  # data files are small; pictures and whole data sets need more room
  [ "$target" = fuzz_pictures ] || [ "$target" = fuzz_sheet ] && max_len=16384
  "bin/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "fuzz-corpus/$target" "fuzz-seeds/$target" 2>&1 |
    grep -E "stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY" || true
done
