#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer on the sample data set.
# Without a display it starts the viewer under Xvfb, saves a screenshot to
# build/screenshot.png once it is up, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
build_project
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/Brennic20Esp
fi
bash scripts/screenshot.sh build/screenshot.png
echo "No display: the viewer ran under Xvfb; screenshot saved to build/screenshot.png"
