#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (Z_FUZZ_SECONDS, default 60). Each fuzzer's chatter goes to a log; its summary is shown,
# and the whole log when it finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${Z_FUZZ_SECONDS:-60}
cmake --preset fuzz
cmake --build --preset fuzz
shopt -s nullglob
status=0
for f in build/fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="build/fuzz/corpus/$name"
  log="build/fuzz/$name.log"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "== $name for ${seconds}s"
  if "$f" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/$name-" \
      "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || tail -n 3 "$log"
  else
    echo "$name found a fault:"
    tail -n 80 "$log"
    status=1
  fi
done
exit $status
