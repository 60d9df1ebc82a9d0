#!/usr/bin/env bash
# Builds the browser page (the web preset) so that the page tests drive the current sources;
# the page's icons come from the native build's icons folder, $2.
set -euo pipefail
cd "$1"
cmake --preset web ${2:+-DZ_WEB_ICONS="$2"} >/dev/null
cmake --build --preset web
