#!/usr/bin/env bash
# z --root on a bare X server: the pattern fills the root window of 1280 x 1024 at 4:3
# (1280 x 960, black bars of 32 lines above and below), and SIGTERM ends z with status 0
# at once (the time is printed). The process z started as stays small: it maps neither the
# window's nor the terminal's libraries and peaks within 10 MB resident (not measured in a
# sanitized build, which keeps shadow memory of its own). The screenshot stays in the build folder (screensaver_root.png).
# Arguments: the z program, the z-render program (unused), the test-window program (unused).
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/window_picture.sh"
source "$here/lib/screensaver.sh"
z="$1"
shots="$(dirname "$z")"
require_tools Xvfb xwd convert
start_screensaver_session

unset XSCREENSAVER_WINDOW
start_saver "$z" --root
png="$shots/screensaver_root.png"
wait_for_pattern "$png" "1280x960+0+32"
echo "root: pattern $(colors_only "$png" 1280x960+0+32 "${GRAPHICS_COLORS[@]}")"
for bar in 1280x32+0+0 1280x32+0+992; do
  colors_only "$png" "$bar" '#000000' >/dev/null || fail "the bar $bar is not black (see $png)"
done
grep -q 'libSDL2\|libchafa' "/proc/$Z_PID/maps" &&
  fail "the screen saver holds the window's or the terminal's libraries: $(grep -o 'lib\(SDL2\|chafa\)[^ ]*' "/proc/$Z_PID/maps" | sort -u)"
if ! ldd "$z" | grep -q 'libasan\|libtsan'; then
  peak_kb="$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$Z_PID/status")"
  echo "root: peak resident ${peak_kb} kB"
  [ "$peak_kb" -le 10240 ] || fail "the screen saver peaked at ${peak_kb} kB, over 10240 kB"
fi
ends_on_signal TERM
echo PASS
