#!/usr/bin/env bash
# Replays: every stored run of tests/golden/replays.txt must give its stored digest.
set -uo pipefail
source "$(dirname "$0")/lib/replays.sh"
check_replays replays.txt "$2"
