#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: a normal build, then a build under
# AddressSanitizer and UndefinedBehaviorSanitizer, then short fuzzing runs.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/scripts/setup.sh" "$root/build-asan" -DTARNOVIA_SANITIZE=ON -DTARNOVIA_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

CC=clang CXX=clang++ "$root/scripts/setup.sh" "$root/build-fuzz" -DTARNOVIA_FUZZ=ON -DTARNOVIA_BENCH=OFF \
  -DTARNOVIA_CONTENT=OFF -DTARNOVIA_TESTS=OFF
"$root/scripts/fuzz.sh" "$root/build-fuzz" 20
