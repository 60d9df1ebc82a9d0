#!/usr/bin/env bash
# Ctrl+F6 in a real window: the title says that z records; a second Ctrl+F6 saves an animated
# GIF beside the screenshots, at the screen's own 320 x 200 in the colours on show, whose
# frames add up to about the time recorded with a moment on the help screen left out, and
# whose last frame is the frozen picture the window shows. A recording still running when z
# ends ("e") is saved complete under a name of its own. The GIFs stay in the build folder
# (window_recording.gif, window_recording_at_exit.gif).
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"
source "$(dirname "$0")/lib/window_picture.sh"

z="$1"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo xprop xdotool convert identify compare
# Paced, so that the pattern grows at every frame shown. Files go to the data folder given
# by --drives: the recordings to its screenshots folder.
start_session "$z" SDL_AUDIODRIVER=dummy -- --seed 3 --speed 500 --scale nearest --drives .
folder="$WORK/screenshots"
picture_geometry

expect_title() {  # <pattern>: the title matches within 2 s
  local attempt title=""
  for attempt in $(seq 20); do
    title="$(window_title)"
    [[ "$title" == $1 ]] && return 0
    sleep 0.1
  done
  fail "the title is \"$title\", not \"$1\""
}

gifs() { ls "$folder"/*.gif 2>/dev/null || true; }

# GIF facts through ImageMagick: frame count, canvas size, the sum of the delays in
# hundredths, and the colours of every frame put together.
frame_count() { identify "$1" | wc -l; }
canvas_of() { identify -format '%W x %H\n' "$1" | sort -u; }
total_delay() { identify -format '%T\n' "$1" | awk '{ s += $1 } END { print s }'; }
colours_of() {
  convert "$1" -coalesce -format %c histogram:info:- |
    sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p' | sort -u | tr '\n' ' '
}

sleep 1
send_keys ctrl+F6
expect_title "Z — recording*"
echo "recording: the title says so"
started=$(date +%s%N)
sleep 1.5
# The help screen comes and goes: its time adds nothing.
send_keys h
sleep 1
send_keys space
sleep 1
send_keys f
sleep 0.5
frozen="$shots/window_recording_frozen.png"
screenshot "$frozen"
send_keys ctrl+F6
stopped=$(date +%s%N)
expect_title "Z — *saved*"
[ "$(gifs | wc -l)" -eq 1 ] || fail "one GIF expected in $folder: $(gifs)"
gif="$(gifs)"
grep -qF "$gif" "$WORK/z.log" || fail "the GIF's path is not on the output: $(cat "$WORK/z.log")"
cp "$gif" "$shots/window_recording.gif"

[ "$(canvas_of "$gif")" = "320 x 200" ] || fail "the GIF is $(canvas_of "$gif"), not 320 x 200"
frames="$(frame_count "$gif")"
[ "$frames" -ge 10 ] || fail "only $frames frames in 2.5 s of a running pattern"
colours="$(colours_of "$gif")"
for colour in $colours; do
  case "$colour" in
    '#0000AA' | '#00AA00' | '#AA0000' | '#AA5500') ;;
    *) fail "the frames show $colours, not the background and palette 0 alone (no text screen)" ;;
  esac
done
recorded=$(((stopped - started) / 10000000))
delay="$(total_delay "$gif")"
# Recorded about 5 s, 1 s of it on the help screen; the key presses take their time too.
[ "$delay" -le $((recorded - 60)) ] && [ "$delay" -ge $((recorded - 200)) ] ||
  fail "the frames last $delay hundredths of $recorded recorded, 100 of them on the help screen"
echo "recording: $frames frames of 320 x 200 in $colours lasting $delay of $recorded hundredths"

# The last frame is the frozen picture: the window's, one pixel from the middle of each block.
last="$WORK/last.png"
convert "$gif" -coalesce "$WORK/frame-%04d.png"
cp "$(ls "$WORK"/frame-*.png | tail -n1)" "$last"
convert "$frozen" -crop "${PW}x${PH}+${PX}+${PY}" +repage -sample '320x200!' "$WORK/window.png"
difference="$(compare -metric AE "$last" "$WORK/window.png" null: 2>&1 || true)"
[ "$difference" = "0" ] || fail "the last frame differs from the frozen window in $difference pixels"
echo "recording: the last frame is the frozen window, pixel for pixel"

# A recording that z's end stops is complete, under a second name.
send_keys f
send_keys ctrl+F6
expect_title "Z — recording*"
sleep 1
send_keys e
status=0
wait_for_exit 10 || status=$?
[ "$status" -eq 0 ] || fail "z ended with status $status: $(cat "$WORK/z.log")"
[ "$(gifs | wc -l)" -eq 2 ] || fail "two GIFs expected in $folder: $(gifs)"
second="$(gifs | grep -vxF "$gif")"
identify "$second" >/dev/null || fail "the GIF saved at the end is not readable"
[ "$(frame_count "$second")" -ge 1 ] || fail "the GIF saved at the end has no frames"
cp "$second" "$shots/window_recording_at_exit.gif"
echo "PASS: recording started and stopped by Ctrl+F6 and by z's end"
