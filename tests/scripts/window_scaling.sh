#!/usr/bin/env bash
# The window's scale modes measured, and the screenshot key. In each mode (sharp, the
# default; integer; nearest) z shows a frozen pattern; Ctrl+F5 saves the screen as a
# 320 x 200 PNG in the data folder's screenshots/ (path printed and in the title, which turns
# back to the pace after two seconds), and that PNG is the truth against which the window is
# measured at three window sizes and in full screen (tests/scripts/lib/measure_blocks.py):
# sharp gives blocks of one size with edges blended over at most one pixel, integer whole
# blocks with no blend, nearest the plain stretch. On the help screen the same key saves the
# 640 x 200 text screen. (The window manager keeps Print Screen for itself here;
# window_speed.sh presses it without one.) The captures stay in the build folder (window_scale_*.png).
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

z="$1"
shots="$(dirname "$z")"
measure="$(dirname "$0")/lib/measure_blocks.py"
require_tools Xvfb xwd xwininfo xprop xdotool convert identify openbox python3
WINDOW_MANAGER=openbox
screens="$(mktemp -d)"
data="$screens/data"
trap 'stop_session; rm -rf "$screens"' EXIT

# new_screenshot <key>: presses the key and echoes the path of the one new screenshot.
new_screenshot() {
  local before attempt file
  before="$(ls "$data/z/screenshots" 2>/dev/null | wc -l)"
  send_keys "$1"
  for attempt in $(seq 50); do
    [ "$(ls "$data/z/screenshots" 2>/dev/null | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  file="$(ls -t "$data/z/screenshots"/z-*.png 2>/dev/null | head -n1)"
  [ -n "$file" ] && [ "$(ls "$data/z/screenshots" | wc -l)" -eq $((before + 1)) ] ||
    fail "$1 saved no screenshot: $(cat "$WORK/z.log")"
  echo "$file"
}

# capture <png>: the window's area of the screen.
capture() {
  read_window_geometry
  xwd -root -silent | convert xwd:- -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage "$1" ||
    fail "could not capture the window"
}

measure_sizes() {  # <mode> <screenshot>
  local size shot
  for size in 960x720 1000x700 1200x900 full; do
    if [ "$size" = full ]; then
      send_keys alt+Return
      wait_for_window_size "$(xwininfo -root | sed -n 's/^ *-geometry \([0-9]*x[0-9]*\).*/\1/p')"
    else
      xdotool windowsize "$WIN_ID" "${size%x*}" "${size#*x}"
      wait_for_window_size "$size"
    fi
    sleep 0.5
    shot="$shots/window_scale_$1_$size.png"
    capture "$shot"
    echo "$1 at ${WIN_W}x${WIN_H}:"
    python3 "$measure" "$1" "$2" "$shot" || fail "$1 at $size (see $shot against $2)"
  done
  send_keys alt+Return
}

first=yes
for mode in sharp integer nearest; do
  if [ "$first" = yes ]; then
    start_session "$z" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$data" -- --seed 5 --scale "$mode"
    first=no
  else
    start_z "$z" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$data" -- --seed 5 --scale "$mode"
  fi
  sleep 1
  send_keys f
  sleep 0.3
  png="$(new_screenshot ctrl+F5)"
  [ "$(identify -format %wx%h "$png")" = 320x200 ] || fail "the screenshot $png is not 320 x 200"
  grep -qxF "$png" "$WORK/z.log" || fail "the screenshot's path was not printed: $(cat "$WORK/z.log")"
  [ "$(window_title)" = "Z — $png" ] || fail "the title is \"$(window_title)\", not the path"
  measure_sizes "$mode" "$png"
  send_keys e
  wait_for_exit 10 || fail "z did not end after \"e\""
done
sleep 2.2
echo "screenshots: $(ls "$data/z/screenshots" | tr '\n' ' ')"

# The text screen at its own resolution: the help screen, kept by the title screen's "h".
start_z "$z" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$data" -- --scale sharp
sleep 0.5
send_keys h
sleep 0.5
png="$(new_screenshot ctrl+F5)"
[ "$(identify -format %wx%h "$png")" = 640x200 ] || fail "the text screenshot $png is not 640 x 200"
# The cursor blinks every 133 ms: a capture in the phase of the screenshot is measured.
measured=no
for attempt in $(seq 12); do
  capture "$shots/window_scale_text.png"
  if python3 "$measure" sharp "$png" "$shots/window_scale_text.png" 2>/dev/null; then
    measured=yes
    break
  fi
  sleep 0.05
done
[ "$measured" = yes ] || fail "the text screen, sharp (see $shots/window_scale_text.png against $png)"
sleep 2.5
# The notice gives way to the pace, the period pace by default.
[ "$(window_title)" = "Z — 18 steps/s" ] || fail "two seconds on, the title is \"$(window_title)\""
echo "PASS: sharp, integer and nearest measured at three sizes and full screen; screenshots"
