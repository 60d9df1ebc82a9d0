#!/usr/bin/env bash
# Golden runs: z-render's pictures and states for a table of seeds and key scripts must
# equal those of the independent model in tests/reference, bit for bit.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
exec python3 "$here/reference/compare_with_oracle.py" "$2"
