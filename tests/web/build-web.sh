#!/usr/bin/env bash
# Builds the browser page (the web preset) so that the page tests drive the current sources;
# the page's icons come from the native build's icons folder, $2, and the gallery's pictures
# from its z-render, $3.
set -euo pipefail
cd "$1"
cmake --preset web ${2:+-DZ_WEB_ICONS="$2"} ${3:+-DZ_WEB_RENDER="$3"} >/dev/null
cmake --build --preset web
