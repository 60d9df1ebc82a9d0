#!/usr/bin/env bash
# The screen saver draws the same screen as z-render for the same seed: z in a window made by
# another program, with --seed 5 at 10 steps a second, is caught between two steps by a
# screenshot; the CGA pixel at the centre of each block of the letterboxed picture must give,
# byte for byte, the 320 x 200 PNG of z-render --seed 5 with AutoRun on after some number of
# steps. Twice: on an X server that shares memory with its clients (MIT-SHM), and on one that
# does not. The screenshots stay in the build folder (screensaver_matches_render_*.png).
# Arguments: the z program, the z-render program, the test-window program.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/window_picture.sh"
source "$here/lib/screensaver.sh"
z="$1"
render="$(realpath "$2")"
shots="$(dirname "$z")"
window_program="$3"
require_tools Xvfb xwd xwininfo convert python3

shows_zrenders_picture() {  # <name>: on the display started for it
  start_screensaver_session

  # 1200 x 800 is wider than 4:3: the picture is 1066 x 800, 67 pixels in from the left, so
  # blocks are 3.33 x 4 window pixels: uneven, and wide enough that the pixel at a block's
  # centre is never one that a soft edge blends.
  start_test_window "$window_program" 1200 800 40 30
  picture="1066x800+107+30"
  start_saver "$z" --window-id "$TW_ID" --seed 5 --speed 10
  png="$shots/screensaver_matches_render_$1.png"
  wait_for_pattern "$png" "$picture"
  sleep 1
  screenshot "$png"
  ends_on_signal TERM

  # The picture's CGA pixels, sampled at the centres of their blocks.
  convert "$png" -crop "$picture" +repage rgb:"$WORK/shown.rgb"
  python3 - "$WORK/shown.rgb" "$WORK/shown-cga.rgb" 1066 800 <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
width, height = int(sys.argv[3]), int(sys.argv[4])
out = bytearray()
for cy in range(200):
    y = int((cy + 0.5) * height / 200)
    for cx in range(320):
        x = int((cx + 0.5) * width / 320)
        at = (y * width + x) * 3
        out += data[at:at + 3]
open(sys.argv[2], "wb").write(out)
PY

  # z-render with AutoRun switched on at the first step's poll: the drift and boredom draws
  # come out the same, since no fluidity is set and no pattern is bored within seconds.
  echo "0 a" >"$WORK/autorun.keys"
  matched=""
  for steps in $(seq 0 150); do
    (cd "$WORK" && "$render" --seed 5 --keys autorun.keys --steps "$steps" --png "render.png")
    convert "$WORK/render.png" rgb:"$WORK/render.rgb"
    if cmp -s "$WORK/render.rgb" "$WORK/shown-cga.rgb"; then matched="$steps"; break; fi
  done
  [ -n "$matched" ] || fail "$1: the screen saver's picture is z-render's after no number of steps up to 150 (see $png)"
  echo "$1: the screen saver showed z-render --seed 5 after $matched steps, byte for byte"
  stop_screensaver_session
  TW_PID="" XVFB_PID="" Z_PID="" WORK=""
}

shows_zrenders_picture shared_memory
XVFB_ARGS="-extension MIT-SHM" shows_zrenders_picture requests
echo PASS
