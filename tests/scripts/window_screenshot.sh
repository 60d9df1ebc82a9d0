#!/usr/bin/env bash
# z in a real window on a virtual display: the title screen shows "- Z -" in white on black
# where the text screen has it, a key leads to the blue graphics screen, and "e" (also while
# the display is frozen) ends z with status 0. The screenshots stay in the build folder
# (window_title.png, window_graphics.png, window_frozen.png).
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"
source "$(dirname "$0")/lib/window_picture.sh"

z="$1"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo xdotool convert
# Exact colours are measured, so the pixels are enlarged without blending.
start_session "$z" SDL_AUDIODRIVER=dummy -- --scale nearest

picture_geometry
title="$shots/window_title.png"
wait_for_title "$title"
check_title "$title"
echo "title screen: '- Z -' in white on black at row 6, column 38"

# Any key leaves the title screen for the graphics screen: background colour 1 (#0000AA) with
# palette 0 (green, red, brown) and no other colour. How much of it the pattern has covered by
# the time of the screenshot depends on the machine's speed and the pattern (one that keeps all
# its generations can fill the area within a second), so only the colours are measured.
send_keys x
graphics="$shots/window_graphics.png"
picture="${PW}x${PH}+${PX}+${PY}"
palette_counts() {  # <png>: the pixels of the background and of the three palette colours
  local c
  for c in '#0000AA' '#00AA00' '#AA0000' '#AA5500'; do count_color "$1" "$picture" "$c"; done
}
is_graphics_screen() {  # <png>
  local sum=0 n
  for n in $(palette_counts "$1"); do sum=$((sum + n)); done
  [ "$sum" -eq "$(area_of "$picture")" ]
}
for attempt in $(seq 50); do
  sleep 0.2
  screenshot "$graphics"
  is_graphics_screen "$graphics" && break
done
is_graphics_screen "$graphics" ||
  fail "graphics: not in background 1 and palette 0 only: blue, green, red, brown = $(palette_counts "$graphics" | tr '\n' ' ')(see $graphics)"
echo "graphics screen: blue, green, red, brown = $(palette_counts "$graphics" | tr '\n' ' ')"

# "f" freezes the display: two screenshots taken apart show the same picture.
send_keys f
picture_digest() { convert "$1" -crop "$picture" +repage rgb:- | md5sum; }
frozen_shot="$shots/window_frozen.png"
frozen=no
screenshot "$frozen_shot"
for attempt in $(seq 25); do
  previous="$(picture_digest "$frozen_shot")"
  sleep 0.4
  screenshot "$frozen_shot"
  if [ "$(picture_digest "$frozen_shot")" = "$previous" ]; then frozen=yes; break; fi
done
[ "$frozen" = yes ] || fail "\"f\" did not freeze the display (see $frozen_shot)"
is_graphics_screen "$frozen_shot" || fail "the frozen display is not the graphics screen (see $frozen_shot)"
echo "frozen display: unchanged for 0.4 s"

send_keys e
status=0
wait_for_exit 10 || status=$?
[ "$status" -eq 0 ] || fail "z ended with status $status after \"e\": $(cat "$WORK/z.log")"
echo "PASS: title, graphics screen and exit"
