# Shared by the replay tests: runs every line of a table through z-render and compares the
# digest. A line is "name seed steps keys digest..." (keys "-" for none, else a file in
# tests/golden); '#' starts a comment. Source it, then: check_replays <table> <z-render>.

check_replays() {
  local table=$1 zrender=$2
  local golden work name seed steps keys expected got args
  golden=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../golden" && pwd)
  work=$(mktemp -d)
  local passed=0 failed=0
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
  done <"$golden/$table"
  rm -rf "$work"
  echo "$table: $passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
