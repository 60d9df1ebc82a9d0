#!/usr/bin/env bash
# The screen saver draws the same screen as z-render for the same start: z in a window made
# by another program, at 10 steps a second, is caught between two steps by a screenshot; the
# CGA pixel at the centre of each block of the letterboxed picture must give, byte for byte,
# the 320 x 200 PNG of z-render with AutoRun on after some number of steps. Once for
# --seed 5, and once for a pattern code that z-render printed (a later pattern of seed 21,
# its ring holding what the first one left); and --seed 5 again on an X server that shares
# no memory with its clients (no MIT-SHM), where the pixels go in requests. On each server
# also --look fine: the 4:3 picture must be, pixel for pixel, z-render --look fine at the
# window's size after some number of steps (black bars instead of the background around
# it), so the figures follow the exact screen's drawing and show only its colours. The
# screenshots stay in the build folder (screensaver_matches_render*.png).
# Arguments: the z program, the z-render program, the test-window program.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/window_picture.sh"
source "$here/lib/screensaver.sh"
z="$1"
render="$(realpath "$2")"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo convert compare python3
start_screensaver_session

# 1200 x 800 is wider than 4:3: the picture is 1066 x 800, 67 pixels in from the left, so
# blocks are 3.33 x 4 window pixels: uneven, and wide enough that the pixel at a block's
# centre is never one that a soft edge blends.
start_test_window "$3" 1200 800 40 30
picture="1066x800+107+30"

# z-render with AutoRun switched on at the first step's poll: the drift and boredom draws
# come out the same, since no fluidity is set and no pattern is bored within seconds.
echo "0 a" >"$WORK/autorun.keys"

# matches_render <png name> <start arguments...>: the saver started so is z-render started so.
matches_render() {
  local png="$shots/$1" matched="" steps
  shift
  start_saver "$z" --window-id "$TW_ID" --speed 10 "$@"
  wait_for_pattern "$png" "$picture"
  sleep 1
  screenshot "$png"
  ends_on_signal TERM

  # The picture's CGA pixels, sampled at the centres of their blocks.
  convert "$png" -crop "$picture" +repage rgb:"$WORK/shown.rgb"
  cga_of_picture "$WORK/shown.rgb" 1066 800 "$WORK/shown-cga.rgb"

  for steps in $(seq 0 150); do
    (cd "$WORK" && "$render" "$@" --keys autorun.keys --steps "$steps" --png "render.png")
    convert "$WORK/render.png" rgb:"$WORK/render.rgb"
    if cmp -s "$WORK/render.rgb" "$WORK/shown-cga.rgb"; then matched="$steps"; break; fi
  done
  [ -n "$matched" ] ||
    fail "the screen saver's picture ($*) is z-render's after no number of steps up to 150 (see $png)"
  echo "the screen saver showed z-render $* after $matched steps, byte for byte"
}

# matches_render_fine <png name>: the saver in the fine look is z-render's fine picture.
matches_render_fine() {
  local png="$shots/$1" shown="$WORK/shown.png" matched="" steps attempt
  # 1067 x 800 by the fine grid's rounding, 66 pixels in.
  local fine="1067x800+106+30"
  screenshot "$WORK/before.png"
  start_saver "$z" --window-id "$TW_ID" --look fine --seed 5 --speed 10
  # The window shows the picture before it until the fine look's first frame.
  for attempt in $(seq 50); do
    screenshot "$png"
    [ "$(compare -metric AE "$png" "$WORK/before.png" null: 2>&1 || true)" != 0 ] && break
    sleep 0.2
  done
  sleep 1
  screenshot "$png"
  ends_on_signal TERM
  convert "$png" -crop "$fine" +repage "$shown"
  for steps in $(seq 0 150); do
    (cd "$WORK" && "$render" --seed 5 --keys autorun.keys --steps "$steps" --look fine \
      --size 1200x800 --png render.png)
    convert "$WORK/render.png" -crop 1067x800+66+0 +repage "$WORK/drawn.png"
    if [ "$(compare -metric AE "$shown" "$WORK/drawn.png" null: 2>&1 || true)" = 0 ]; then
      matched="$steps"
      break
    fi
  done
  [ -n "$matched" ] ||
    fail "the fine look is z-render's after no number of steps up to 150 (see $png)"
  echo "the screen saver's fine look is z-render --look fine after $matched steps, pixel for pixel"
}

matches_render screensaver_matches_render.png --seed 5
echo "300 space" >"$WORK/later.keys"
code="$(cd "$WORK" && "$render" --seed 21 --keys later.keys --steps 600 --print-pattern)"
matches_render screensaver_matches_render_code.png --pattern "$code"
matches_render_fine screensaver_matches_render_fine.png

stop_screensaver_session
TW_PID="" XVFB_PID="" Z_PID="" WORK=""
XVFB_ARGS="-extension MIT-SHM" start_screensaver_session
start_test_window "$3" 1200 800 40 30
echo "0 a" >"$WORK/autorun.keys"
matches_render screensaver_matches_render_requests.png --seed 5
matches_render_fine screensaver_matches_render_requests_fine.png
echo PASS
