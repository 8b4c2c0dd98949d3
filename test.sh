#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: a normal build, a Release build that only has
# to compile, then a build under AddressSanitizer and UndefinedBehaviorSanitizer, then short fuzzing runs.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)
passed=0

# Runs ctest on one build folder and adds its count to the total.
run_ctest() {
  local log
  log=$(mktemp)
  ctest --test-dir "$1" --output-on-failure -j "$jobs" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local count
  count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  rm -f "$log"
  [[ $status -eq 0 && -n "$count" && "$count" -gt 0 ]] || { echo "tests failed in $1"; exit 1; }
  passed=$((passed + count))
}

"$root/scripts/setup.sh" "$root/build"
run_ctest "$root/build"

# A plain Release build (GCC warns differently at -O3): the libraries, the game and the tools must compile.
"$root/scripts/setup.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DTARNOVIA_TESTS=OFF \
  -DTARNOVIA_BENCH=OFF -DTARNOVIA_CONTENT=OFF

"$root/scripts/setup.sh" "$root/build-asan" -DTARNOVIA_SANITIZE=ON -DTARNOVIA_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_ctest "$root/build-asan"

CC=clang CXX=clang++ "$root/scripts/setup.sh" "$root/build-fuzz" -DTARNOVIA_FUZZ=ON -DTARNOVIA_BENCH=OFF \
  -DTARNOVIA_CONTENT=OFF -DTARNOVIA_TESTS=OFF
"$root/scripts/fuzz.sh" "$root/build-fuzz" 20

echo "all: $passed passed, 0 failed"
