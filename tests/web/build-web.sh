#!/usr/bin/env bash
# Builds the browser page (the web preset) so that the page tests drive the current sources.
set -euo pipefail
cd "$1"
cmake --preset web >/dev/null
cmake --build --preset web
