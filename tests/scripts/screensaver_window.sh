#!/usr/bin/env bash
# z as a screen saver in a window that another program made and owns: `--window-id` in
# decimal and in hex, and `--root` under XSCREENSAVER_WINDOW, each letterboxes the pattern at
# 4:3 in the whole window with black bars, leaves the window as it was (never resized or
# destroyed), and ends with status 0 soon after SIGTERM or SIGINT (the time is printed). A
# window that its owner destroys ends z too. No key sent to the window reaches z, and z opens
# no audio device.
# Screenshots stay in the build folder (screensaver_window*.png).
# Arguments: the z program, the z-render program (unused), the test-window program.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/window_picture.sh"
source "$here/lib/screensaver.sh"
z="$1"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo xdotool convert
start_screensaver_session

# 640 x 400 is wider than 4:3: the picture is 533 x 400, 53 pixels in from the left.
start_test_window "$3" 640 400 100 50
before="$(window_geometry "$TW_ID")"
picture="533x400+153+50"
left_bar="53x400+100+50"
right_bar="54x400+686+50"

check_run() {  # <name> <signal> [exact]: z is running into the test window
  local png="$shots/screensaver_window_$1.png"
  wait_for_pattern "$png" "$picture"
  echo "$1: pattern $(colors_only "$png" "$picture" "${GRAPHICS_COLORS[@]}")"
  if [ "${3:-}" = exact ]; then
    colors_only "$png" "$picture" "${GRAPHICS_COLORS[@]}" >/dev/null ||
      fail "$1: colours other than the background's and the palette's (see $png)"
  fi
  for bar in "$left_bar" "$right_bar"; do
    colors_only "$png" "$bar" '#000000' >/dev/null || fail "$1: the bar $bar is not black (see $png)"
  done
  ends_on_signal "$2"
  [ "$(window_geometry "$TW_ID")" = "$before" ] ||
    fail "$1: the window changed from $before to $(window_geometry "$TW_ID")"
}

start_saver "$z" --window-id "$((TW_ID))" --scale nearest
check_run decimal TERM exact
start_saver "$z" --window-id "$TW_ID"
check_run hex INT
XSCREENSAVER_WINDOW="$TW_ID" start_saver "$z" --root
check_run daemon_window TERM
echo "window $TW_ID: still $before after three runs"

# Keys and sound stay with the window's owner: "e" and the space bar sent to the window
# neither end z nor start a new pattern, and no audio device is opened (SDL's disk driver
# would create its file on opening one).
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound.raw" start_saver "$z" --window-id "$TW_ID"
wait_for_pattern "$shots/screensaver_window_keys.png" "$picture"
xdotool key --window "$TW_ID" --delay 0 e space e 2>/dev/null || fail "could not send keys to the window"
sleep 0.5
kill -0 "$Z_PID" 2>/dev/null || fail "z read the keys sent to its window and ended"
ends_on_signal TERM
[ ! -e "$WORK/sound.raw" ] || fail "the screen saver opened an audio device"
echo "keys sent to the window ignored, no audio device opened"

# The owner ends and takes its window with it: z ends by itself, with status 0.
start_saver "$z" --window-id "$TW_ID"
wait_for_pattern "$shots/screensaver_window_owner_ends.png" "$picture"
kill "$TW_PID"
TW_PID=""
wait_for_exit 1 || fail "z ended with status $? when its window was destroyed: $(cat "$WORK/z.log")"
echo "window destroyed by its owner: z ended with status 0"

# Bad ids are refused before anything is drawn.
for bad in 0 zzz 0x; do
  status=0
  "$z" --window-id "$bad" 2>"$WORK/bad.log" || status=$?
  [ "$status" -eq 2 ] || fail "--window-id $bad: status $status, not 2"
done
status=0
XSCREENSAVER_WINDOW=nonsense "$z" --root 2>"$WORK/bad.log" || status=$?
[ "$status" -eq 2 ] && grep -q XSCREENSAVER_WINDOW "$WORK/bad.log" ||
  fail "a bad XSCREENSAVER_WINDOW: status $status, $(cat "$WORK/bad.log")"
status=0
"$z" --window-id 0x1fffff0 2>"$WORK/bad.log" || status=$?
[ "$status" -eq 1 ] && grep -q 'no window' "$WORK/bad.log" ||
  fail "a window that does not exist: status $status, $(cat "$WORK/bad.log")"
echo "bad window ids refused"
echo PASS
