#!/usr/bin/env bash
# Builds and runs the benchmarks, then the peak-memory comparison and the whole-process
# start-up against the toolkit's floor and the design library's first opening with
# 10,000 designs, both whole-process on an X server.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_for_tests
build_project
QT_QPA_PLATFORM=offscreen build/bin/brennic_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
bash bench/peak-memory.sh build
bash bench/startup.sh build 20
bash bench/library-open.sh build 15
