# Shared by the window tests: where the 4:3 picture sits in z's window, the screen rectangle
# of a text cell, and the title screen as it must look. Source it after desktop_session.sh.

# picture_geometry: sets PW, PH (the letterboxed picture's size) and PX, PY (its top left on
# the screen) from the window's WIN_X, WIN_Y, WIN_W and WIN_H.
picture_geometry() {
  if [ $((WIN_W * 3)) -gt $((WIN_H * 4)) ]; then
    PH=$WIN_H PW=$((WIN_H * 4 / 3))
  else
    PW=$WIN_W PH=$((WIN_W * 3 / 4))
  fi
  PX=$((WIN_X + (WIN_W - PW) / 2)) PY=$((WIN_Y + (WIN_H - PH) / 2))
}

# cell_geometry <row> <column>: the cell's rectangle, a little inset so that the scaling's
# rounding at cell edges never matters.
cell_geometry() {
  local x0=$((PX + ($2 - 1) * 8 * PW / 640 + 1)) x1=$((PX + $2 * 8 * PW / 640 - 1))
  local y0=$((PY + ($1 - 1) * 8 * PH / 200 + 1)) y1=$((PY + $1 * 8 * PH / 200 - 1))
  echo "$((x1 - x0))x$((y1 - y0))+${x0}+${y0}"
}

area_of() { local g="${1%%+*}"; echo $((${g%x*} * ${g#*x})); }

# wait_for_title <png>: screenshots until row 6 shows white text (at most 10 s).
wait_for_title() {
  local attempt
  for attempt in $(seq 50); do
    screenshot "$1"
    [ "$(count_color "$1" "$(cell_geometry 6 40)" '#FFFFFF')" -gt 0 ] && return 0
    sleep 0.2
  done
}

# check_title <png>: row 6 holds "- Z -" from column 38 in colour 15 (white) on black, with
# rows 1 to 5 black.
check_title() {
  local column geometry white black top
  for column in 38 40 42; do
    geometry="$(cell_geometry 6 "$column")"
    white="$(count_color "$1" "$geometry" '#FFFFFF')"
    black="$(count_color "$1" "$geometry" '#000000')"
    [ "$white" -gt 0 ] || fail "title: no white text in row 6, column $column (see $1)"
    [ $((white + black)) -eq "$(area_of "$geometry")" ] ||
      fail "title: row 6, column $column is not white on black (see $1)"
  done
  for column in 37 39 41 43; do
    geometry="$(cell_geometry 6 "$column")"
    [ "$(count_color "$1" "$geometry" '#000000')" -eq "$(area_of "$geometry")" ] ||
      fail "title: row 6, column $column should be blank (see $1)"
  done
  top="${PW}x$((5 * 8 * PH / 200 - 1))+${PX}+${PY}"
  [ "$(count_color "$1" "$top" '#000000')" -eq "$(area_of "$top")" ] ||
    fail "title: rows 1 to 5 should be black (see $1)"
}

# cga_of_picture <rgb> <width> <height> <out>: the 320 x 200 screen pixels of a picture of the
# graphics screen (raw RGB, width x height), each sampled at the centre of its block.
cga_of_picture() {
  python3 - "$@" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
width, height = int(sys.argv[2]), int(sys.argv[3])
out = bytearray()
for cy in range(200):
    y = int((cy + 0.5) * height / 200)
    for cx in range(320):
        x = int((cx + 0.5) * width / 320)
        out += data[(y * width + x) * 3:(y * width + x) * 3 + 3]
open(sys.argv[4], "wb").write(out)
PY
}
