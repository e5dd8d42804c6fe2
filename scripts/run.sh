#!/usr/bin/env bash
# Sets everything up, builds and starts the program. Arguments go to the
# program (an .aie or .aip file to open). Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "${BUILD_DIR:-build}/src/ampelune" "$@"
fi
exec "${BUILD_DIR:-build}/src/ampelune" "$@"
