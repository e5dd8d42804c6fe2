#!/usr/bin/env bash
# Sets everything up, builds the program (and the sound module it loads;
# no tests, no benchmarks) and starts it. Arguments go to the program (an
# .aie, .aip or .ail file to open). Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TARGET=ampelune scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: the program runs on a hidden screen (Xvfb), where nobody sees it; Ctrl+C stops it." >&2
  exec xvfb-run -a -s "-screen 0 1280x800x24" "${BUILD_DIR:-build}/src/ampelune" "$@"
fi
exec "${BUILD_DIR:-build}/src/ampelune" "$@"
