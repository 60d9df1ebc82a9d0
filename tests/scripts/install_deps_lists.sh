#!/usr/bin/env bash
# Each command installs what its use needs and no more: `make run` only what building z
# takes (the package's build dependencies, nothing of the tests or the browser), `make web`
# and the browser tests theirs, and the whole set (CI, `make test`) every list together.
# Arguments: unused.
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
deps="$source_dir/scripts/install-deps.sh"

list() { bash "$deps" --list "$@"; }
has() { grep -qx "$2" <<<"$1"; }

run="$(list run)"
for needed in libsdl2-dev libchafa-dev libx11-dev console-setup-linux cmake; do
  has "$run" "$needed" || fail "make run would not install $needed: $run"
done
for extra in libgtest-dev python3 xvfb clang-tidy emscripten node-acorn nodejs chromium; do
  ! has "$run" "$extra" || fail "make run would install $extra, which z does not need"
done
echo "make run: only what z needs"

# The Debian package builds z from its build dependencies alone: the same list.
declared="$(sed -n '/^Build-Depends:/,/^[A-Z][A-Za-z-]*:/p' "$source_dir/debian/control" |
  sed -e 's/^Build-Depends://' -e '/^[A-Z][A-Za-z-]*:/d' | tr ',' '\n' |
  sed -e 's/(.*)//' -e 's/[[:space:]]//g' | grep -v -e '^$' -e '^debhelper-compat$' | sort)"
[ "$declared" = "$(grep -vx build-essential <<<"$run")" ] ||
  fail "debian/control's build dependencies differ from make run's list:
$(diff <(echo "$declared") <(grep -vx build-essential <<<"$run") || true)"
echo "make run's list is the package's build dependencies"

has "$(list web)" emscripten || fail "make web would not install emscripten"
has "$(list browser)" chromium || fail "the browser tests would not install chromium"
everything="$(list)"
[ "$everything" = "$(list run test web browser)" ] || fail "no use is the union of every list"
for use in run test web browser; do
  while read -r package; do
    has "$everything" "$package" || fail "$package ($use) is missing from the whole set"
  done <<<"$(list "$use")"
done
echo "CI and make test: every list"

status=0
bash "$deps" --list nonsense 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown use: status $status, not 2"

# What make run does: its own list, z alone, no test built or run.
plan="$(make -n -C "$source_dir" run)"
grep -q 'install-deps.sh run$' <<<"$plan" || fail "make run installs more than its list: $plan"
grep -q -- '--target z$' <<<"$plan" || fail "make run builds more than z: $plan"
! grep -q ctest <<<"$plan" || fail "make run runs tests: $plan"
echo "PASS: one list per use"
