#!/usr/bin/env bash
# Builds a fuzzer with clang into build-fuzz/ and runs it. The circuit file
# fuzzer (the default) is seeded with tests/fixtures and the inputs kept in
# fuzz/corpus; the lesson file fuzzer (FUZZ_TARGET=lesson_file_fuzz) with
# fuzz/lesson_corpus and the lessons of examples/. New inputs go to a scratch
# folder, never into the repository. Extra arguments go to libFuzzer
# (default: a short fixed run, as CI does), for example
#   scripts/fuzz.sh -max_total_time=3600 -jobs=3 -workers=3
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
target=${FUZZ_TARGET:-circuit_file_fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DAMPELUNE_FUZZ=ON -DAMPELUNE_GUI=OFF \
  -DAMPELUNE_TESTS=OFF -DAMPELUNE_BENCH=OFF -DAMPELUNE_WERROR=ON > /dev/null
cmake --build "$build_dir" --parallel --target "$target"

scratch=${FUZZ_SCRATCH:-$(mktemp -d)}
mkdir -p "$scratch"
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(-runs=20000)
if [ "$target" = lesson_file_fuzz ]; then
  lesson_seeds=$(mktemp -d)
  cp fuzz/lesson_corpus/* examples/*.ail "$lesson_seeds"/
  exec "$build_dir/fuzz/lesson_file_fuzz" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$scratch/" "${args[@]}" "$scratch" "$lesson_seeds"
fi
# A slow input is a failure: nothing a pupil opens may take seconds to compute.
exec "$build_dir/fuzz/circuit_file_fuzz" -timeout=5 -rss_limit_mb=2048 -max_len=16384 \
  -dict=fuzz/circuit_text.dict -artifact_prefix="$scratch/" "${args[@]}" \
  "$scratch" tests/fixtures $( [ -d fuzz/corpus ] && echo fuzz/corpus)
