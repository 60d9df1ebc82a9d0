#!/usr/bin/env bash
# 120 seeds of 20,000 generation steps each must give the digests stored in
# tests/golden/many_seeds.txt: the drawing's fast paths stay bit for bit what they were.
set -uo pipefail
source "$(dirname "$0")/lib/replays.sh"
check_replays many_seeds.txt "$2"
