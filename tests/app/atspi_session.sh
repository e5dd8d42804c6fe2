#!/bin/sh
# Runs a test program the way a screen reader's desktop has it: a D-Bus
# session of its own (whose AT-SPI bus at-spi2-core starts when the program
# asks for it), an X server, and Qt's accessibility bridge on. Exits 77
# (skipped) with the reason when a piece of that cannot start.
program="$1"
shift
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: no accessibility bus here: $tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIPPED: no accessibility bus here: python3-pyatspi is missing (scripts/setup.sh installs it)"
  exit 77
fi
# The AT-SPI bus's socket lives in the runtime folder (or the home's cache
# without one): a folder of its own keeps sessions run side by side from
# sharing, and one ending from taking the others' bus away.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 AMPELUNE_ATSPI_SESSION=1 "$program" "$@"
