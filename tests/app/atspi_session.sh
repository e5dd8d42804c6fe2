#!/bin/sh
# Runs a test program the way a screen reader's desktop has it: a D-Bus
# session of its own (whose AT-SPI bus at-spi2-core starts when the program
# asks for it), an X server, and Qt's accessibility bridge on. Exits 77
# (skipped) with the reason when a piece of that cannot start; in CI
# (AMPELUNE_CI=1), where everything is installed, that fails instead.
program="$1"
shift
cannot_run() {
  if [ -n "${AMPELUNE_CI:-}" ]; then
    echo "FAILED: no accessibility bus in CI: $1"
    exit 1
  fi
  echo "SKIPPED: no accessibility bus here: $1"
  exit 77
}
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    cannot_run "$tool is missing (scripts/setup.sh installs it)"
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  cannot_run "python3-pyatspi is missing (scripts/setup.sh installs it)"
fi
# The AT-SPI bus's socket lives in the runtime folder (or the home's cache
# without one): a folder of its own keeps sessions run side by side from
# sharing, and one ending from taking the others' bus away.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 AMPELUNE_ATSPI_SESSION=1 "$program" "$@" \
  >"$runtime/output" 2>&1
status=$?
cat "$runtime/output"
# Tests that skipped (their program never reached the bus) and none that
# failed: the whole run is a skip, not a pass.
if [ "$status" -eq 0 ] && grep -q '^\[  SKIPPED \]' "$runtime/output"; then
  exit 77
fi
exit "$status"
