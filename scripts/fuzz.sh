#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a time each, from the seeds the build made in
# BUILD_DIR/fuzz/corpus/<target>. An input that crashes, leaks, trips a sanitizer, runs past 10 s or asks for more
# than 2 GB fails the run; its log and the input are kept in BUILD_DIR/fuzz/findings.
# Usage: scripts/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET [TARGETS_AT_ONCE]]   (20 s, one at a time by default)
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-20}
jobs=${3:-1}
findings="$build/fuzz/findings"
mkdir -p "$findings"
shopt -s nullglob

# Runs one target; prints its runs and crashes in one line; fails when it found anything.
run_target() {
  local target=$1 name work log status runs
  name=$(basename "$target")
  work=$(mktemp -d)
  log="$findings/$name.log"
  seeds=()
  [[ -d "$build/fuzz/corpus/$name" ]] && seeds=("$build/fuzz/corpus/$name")
  status=0
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$work" "${seeds[@]}" > "$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rm -rf "$work"
  if [[ $status -ne 0 ]]; then
    echo "$name: ${runs:-?} runs in ${seconds}s, 1 crash (exit $status); log: $log"
    tail -n 40 "$log"
    return 1
  fi
  echo "$name: ${runs:-?} runs in ${seconds}s, 0 crashes"
  rm -f "$log"
}

targets=("$build"/fuzz/fuzz_*)
failed=0
running=0
for target in "${targets[@]}"; do
  [[ -x "$target" && -f "$target" ]] || continue
  run_target "$target" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
