#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors and runs every test.
# GUI tests use Qt's offscreen platform, so no display is needed. Then the
# circuit file and lesson file fuzzers (clang) run briefly over their corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
# Optimised as the default build but without debugging symbols: every test
# program links the whole program, and with them build/ outgrows a small disk.
scripts/setup.sh -DAMPELUNE_WERROR=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"
# A short, fixed fuzzing run over the corpus: a regression fails the build.
scripts/fuzz.sh -runs=10000
FUZZ_TARGET=lesson_file_fuzz scripts/fuzz.sh -runs=2000
