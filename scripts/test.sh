#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the normal build, then
# all tests again built with AddressSanitizer and UndefinedBehaviorSanitizer (clang),
# together with a short bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_for_tests
build_project
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2)

build_sanitized
source scripts/sanitizers.sh
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2
