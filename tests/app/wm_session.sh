#!/bin/sh
# Runs a test program on a desktop of its own with a real window manager: an
# X server (Xvfb, on a display number it picks itself, so that copies run side
# by side never meet; its size AMPELUNE_WM_SCREEN, 1280x1024 unless given) and
# openbox with its default settings. Exits 77
# (skipped) with the reason when a piece of that cannot start; in CI
# (AMPELUNE_CI=1), where everything is installed, that fails instead.
program="$1"
shift
cannot_run() {
  if [ -n "${AMPELUNE_CI:-}" ]; then
    echo "FAILED: no window manager in CI: $1"
    exit 1
  fi
  echo "SKIPPED: no window manager here: $1"
  exit 77
}
for tool in Xvfb openbox xdotool timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    cannot_run "$tool is missing (scripts/setup.sh installs it)"
  fi
done
# The window manager's settings and caches and the runtime folder are the
# session's own.
runtime=$(mktemp -d)
xvfb=""
openbox=""
finish() {
  [ -n "$openbox" ] && kill "$openbox" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait
  rm -rf "$runtime"
}
trap finish EXIT
trap 'exit 1' INT TERM
export XDG_CONFIG_HOME="$runtime/config" XDG_CACHE_HOME="$runtime/cache" XDG_RUNTIME_DIR="$runtime"
chmod 700 "$runtime"

# The server writes its display number once it takes connections; each wait
# is bounded for a machine running several copies of the suite at once.
mkfifo "$runtime/display" "$runtime/managing"
Xvfb -displayfd 3 -screen 0 "${AMPELUNE_WM_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
display=$(timeout 120 head -n 1 "$runtime/display")
if [ -z "$display" ]; then
  cat "$runtime/xvfb.log"
  cannot_run "the X server (Xvfb) did not start"
fi
export DISPLAY=":$display"
# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo up >$runtime/managing'" >"$runtime/openbox.log" 2>&1 &
openbox=$!
if [ -z "$(timeout 120 head -n 1 "$runtime/managing")" ]; then
  cat "$runtime/openbox.log"
  cannot_run "the window manager (openbox) did not start"
fi

QT_QPA_PLATFORM=xcb AMPELUNE_WM_SESSION=1 "$program" "$@" >"$runtime/output" 2>&1
status=$?
cat "$runtime/output"
# Tests that skipped and none that failed: the whole run is a skip, not a pass.
if [ "$status" -eq 0 ] && grep -q '^\[  SKIPPED \]' "$runtime/output"; then
  exit 77
fi
exit "$status"
