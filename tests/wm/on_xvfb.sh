#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: Xvfb picks a free display number
# itself, so tests run side by side never share a server (and never a window manager).
# Usage: on_xvfb.sh WIDTHxHEIGHT command [arguments...]
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"
xvfb=""
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
start_xvfb "$1x24"
shift
"$@"
