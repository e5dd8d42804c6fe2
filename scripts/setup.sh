#!/usr/bin/env bash
# Installs the Debian packages the project needs (when missing), then
# configures and builds into build/: every target, or only BUILD_TARGET
# (with what it needs) when that is set. Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev libxcb1-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev nettle-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev libsuitesparse-dev libboost-graph-dev
  fonts-wqy-microhei fonts-dejavu-extra xvfb xauth
  dbus dbus-x11 at-spi2-core python3-pyatspi orca openbox xdotool
  clang libclang-rt-dev
  dpkg-dev file fakeroot shared-mime-info desktop-file-utils appstream libxml2-utils lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" --parallel ${BUILD_TARGET:+--target "$BUILD_TARGET"}
