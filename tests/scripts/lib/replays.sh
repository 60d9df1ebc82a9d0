# Shared by the replay tests: runs every line of a table through z-render and compares the
# digest. A line is "name seed steps keys digest..." (keys "-" for none, else a file in
# tests/golden); '#' starts a comment. Source it, then: check_replays <table> <z-render>.
# With Z_UPDATE_GOLDEN=1 in the environment the table is written again with the digests
# z-render gives, its comments and runs kept.

check_replays() {
  local table=$1 zrender=$2
  local golden work name seed steps keys expected got args line updated
  golden=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../golden" && pwd)
  work=$(mktemp -d)
  updated="$work/$table"
  local passed=0 failed=0
  while IFS= read -r line; do
    read -r name seed steps keys expected <<<"$line"
    if [[ -z "$name" || "$name" == \#* ]]; then
      echo "$line" >>"$updated"
      continue
    fi
    args=(--seed "$seed" --steps "$steps" --drives "$work" --digest)
    [[ "$keys" != "-" ]] && args+=(--keys "$golden/$keys")
    got=$("$zrender" "${args[@]}")
    echo "$name $seed $steps $keys $got" >>"$updated"
    if [[ "$got" == "$expected" ]]; then
      passed=$((passed + 1))
    else
      echo "$name: expected '$expected', got '$got'"
      failed=$((failed + 1))
    fi
  done <"$golden/$table"
  if [[ "${Z_UPDATE_GOLDEN:-}" == 1 ]]; then
    cp "$updated" "$golden/$table"
    echo "$table: written again with $((passed + failed)) digests"
    failed=0
  fi
  rm -rf "$work"
  echo "$table: $passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
