#!/usr/bin/env bash
# z in a real window on a virtual display: the title screen shows "- Z -" in white on black
# where the text screen has it, a key leads to the blue graphics screen, and "e" (also while
# the display is frozen) ends z with status 0. The screenshots stay in the build folder (window_title.png, window_graphics.png,
# window_frozen.png).
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

z="$1"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo xdotool convert
start_session "$z" SDL_AUDIODRIVER=dummy

# Where the 4:3 picture sits in the window, and the screen rectangle of a text cell, a little
# inset so the scaling's rounding at cell edges never matters.
if [ $((WIN_W * 3)) -gt $((WIN_H * 4)) ]; then
  PH=$WIN_H PW=$((WIN_H * 4 / 3))
else
  PW=$WIN_W PH=$((WIN_W * 3 / 4))
fi
PX=$((WIN_X + (WIN_W - PW) / 2)) PY=$((WIN_Y + (WIN_H - PH) / 2))
cell_geometry() {  # row column
  local x0=$((PX + ($2 - 1) * 8 * PW / 640 + 1)) x1=$((PX + $2 * 8 * PW / 640 - 1))
  local y0=$((PY + ($1 - 1) * 8 * PH / 200 + 1)) y1=$((PY + $1 * 8 * PH / 200 - 1))
  echo "$((x1 - x0))x$((y1 - y0))+${x0}+${y0}"
}
area_of() { local g="${1%%+*}"; echo $((${g%x*} * ${g#*x})); }

# The title screen: row 6 holds "- Z -" from column 38 in colour 15 (white).
title="$shots/window_title.png"
for attempt in $(seq 50); do
  screenshot "$title"
  [ "$(count_color "$title" "$(cell_geometry 6 40)" '#FFFFFF')" -gt 0 ] && break
  sleep 0.2
done
for column in 38 40 42; do
  geometry="$(cell_geometry 6 "$column")"
  white="$(count_color "$title" "$geometry" '#FFFFFF')"
  black="$(count_color "$title" "$geometry" '#000000')"
  [ "$white" -gt 0 ] || fail "title: no white text in row 6, column $column (see $title)"
  [ $((white + black)) -eq "$(area_of "$geometry")" ] ||
    fail "title: row 6, column $column is not white on black (see $title)"
done
for column in 37 39 41 43; do
  geometry="$(cell_geometry 6 "$column")"
  [ "$(count_color "$title" "$geometry" '#000000')" -eq "$(area_of "$geometry")" ] ||
    fail "title: row 6, column $column should be blank (see $title)"
done
top="${PW}x$((5 * 8 * PH / 200 - 1))+${PX}+${PY}"
[ "$(count_color "$title" "$top" '#000000')" -eq "$(area_of "$top")" ] ||
  fail "title: rows 1 to 5 should be black (see $title)"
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
