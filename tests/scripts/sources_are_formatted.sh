#!/usr/bin/env bash
# Every C++ source of the repository is as clang-format (with the repository's .clang-format)
# leaves it; `make format` fixes what this finds.
# Arguments: the z program, the z-render program (both unused).
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang-format >/dev/null || { echo "FAIL: clang-format is missing: run scripts/install-deps.sh" >&2; exit 1; }
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src apps tests bench fuzz -name '*.cpp' -o -name '*.h')
[ "${#sources[@]}" -gt 0 ] || { echo "FAIL: no sources found" >&2; exit 1; }
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "FAIL: the files above are not formatted: run make format" >&2
  exit 1
fi
echo "PASS: ${#sources[@]} sources formatted"
