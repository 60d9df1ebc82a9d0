#!/usr/bin/env bash
# clang-tidy over every source of the program in a build's compilation database (default
# build/default), one instance a core, with the checks of .clang-tidy. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -j "$(nproc)" -p "$build" "$PWD/(src|apps)/" >"$log" 2>&1 || status=$?
if grep -E '^/.*: (warning|error): ' "$log"; then
  echo "clang-tidy: the findings above need fixing"
  exit 1
fi
if [[ $status -ne 0 ]]; then
  cat "$log"
  exit "$status"
fi
echo "clang-tidy: no findings"
