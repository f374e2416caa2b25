#!/usr/bin/env bash
# Long fuzz runs: bash scripts/fuzz.sh [seconds per target] [target ...]
# Targets: those the build lists in build-asan/fuzz-targets.txt (all by default), run
# with the options and sanitizer settings of the test command's bounded runs.
# The corpora grow in build-asan/fuzz-corpus/; crashes are written to build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_for_tests
build_sanitized
source scripts/sanitizers.sh
seconds=${1:-600}
shift || true
cd build-asan
declare -A options
while read -r target line; do options[$target]=$line; done <fuzz-targets.txt
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(cut -d' ' -f1 fuzz-targets.txt)
for target in "${targets[@]}"; do
  mkdir -p "fuzz-corpus/$target"
  echo "== $target, $seconds s"
  # Absolute paths: the program under test moves the working directory to its own.
  # shellcheck disable=SC2086 # the options are words
  "$PWD/bin/$target" -max_total_time="$seconds" ${options[$target]} \
    "$PWD/fuzz-corpus/$target" "$PWD/fuzz-seeds/$target" 2>&1 |
    grep -E "stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY" || true
done
