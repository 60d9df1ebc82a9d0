#!/usr/bin/env bash
# The screen saver's fine look: z --look fine in a window made by another program, with
# --seed 5 at 10 steps a second, is caught between two steps by a screenshot; the 4:3 picture
# must be, pixel for pixel, z-render --look fine at the window's size after some number of
# steps, with AutoRun on as the screen saver has it (black bars instead of the background
# around it), so the figures follow the exact screen's drawing and show only its colours.
# The screenshot stays in the build folder (screensaver_fine_look.png).
# Arguments: the z program, the z-render program, the test-window program.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/window_picture.sh"
source "$here/lib/screensaver.sh"
z="$1"
render="$(realpath "$2")"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo convert compare
start_screensaver_session

# 1200 x 800 is wider than 4:3: the picture is 1067 x 800, 66 pixels in from the left.
start_test_window "$3" 1200 800 40 30
picture="1067x800+106+30"
start_saver "$z" --window-id "$TW_ID" --look fine --seed 5 --speed 10
png="$shots/screensaver_fine_look.png"
wait_for_pattern "$png" "$picture"
sleep 1
screenshot "$png"
ends_on_signal TERM
convert "$png" -crop "$picture" +repage "$WORK/shown.png"

echo "0 a" >"$WORK/autorun.keys"
matched=""
for steps in $(seq 0 150); do
  (cd "$WORK" && "$render" --seed 5 --keys autorun.keys --steps "$steps" --look fine \
    --size 1200x800 --png render.png)
  convert "$WORK/render.png" -crop 1067x800+66+0 +repage "$WORK/drawn.png"
  if [ "$(compare -metric AE "$WORK/shown.png" "$WORK/drawn.png" null: 2>&1 || true)" = 0 ]; then
    matched="$steps"
    break
  fi
done
[ -n "$matched" ] || fail "the fine look is z-render's after no number of steps up to 150 (see $png)"
echo "the screen saver's fine look is z-render --look fine after $matched steps, pixel for pixel"
echo PASS
