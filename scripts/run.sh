#!/usr/bin/env bash
# Installs what building and running need when it is missing, builds the viewer with its
# sample data set (no tests), and starts it.
# Without a display it starts the viewer under Xvfb, saves a screenshot to
# build/screenshot.png once it is up, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_for_run
build_program
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/Brennic20Esp
fi
bash scripts/screenshot.sh build/screenshot.png
echo "No display: the viewer ran under Xvfb; screenshot saved to build/screenshot.png"
