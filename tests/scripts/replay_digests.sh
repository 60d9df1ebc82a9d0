#!/usr/bin/env bash
# Replays: every stored run of tests/golden/replays.txt must give its stored digest.
set -uo pipefail
zrender=$2
golden=$(cd "$(dirname "$0")/../golden" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
while read -r name seed steps keys expected; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  args=(--seed "$seed" --steps "$steps" --drives "$work" --digest)
  [[ "$keys" != "-" ]] && args+=(--keys "$golden/$keys")
  got=$("$zrender" "${args[@]}")
  if [[ "$got" == "$expected" ]]; then
    passed=$((passed + 1))
  else
    echo "$name: expected '$expected', got '$got'"
    failed=$((failed + 1))
  fi
done < "$golden/replays.txt"
echo "replays: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
