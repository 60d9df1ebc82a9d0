#!/usr/bin/env bash
# The window's messages over the picture, in a real window: without --speed z runs at the
# period pace (18 steps a second, as --stats measures within 20 %, and the title says);
# the first pattern opens with a hint at Ctrl+F1; "s" saves A:Z0.PRM and says so in a box at
# the picture's lower left (the file's full path in it), gone after about two seconds; Ctrl+F1 shows the window's keys
# and hides them again; Ctrl+F12 tells the new pace. No message ever reaches what z saves:
# screenshots, the recording and the picture files taken while a message is on show are byte
# for byte those taken after it went. The captures stay in the build folder
# (window_message_*.png).
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"
source "$(dirname "$0")/lib/window_picture.sh"

z="$1"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo xprop xdotool convert compare cmp
# The picture's own colours are exact, so the messages' white (the graphics screen of palette
# 0 on blue has none) tells where a message is.
start_session "$z" SDL_AUDIODRIVER=dummy -- --seed 5 --scale nearest --drives data --stats
picture_geometry
picture="${PW}x${PH}+${PX}+${PY}"
white() { count_color "$1" "$picture" '#FFFFFF'; }

# wait_for_message <png> <yes|no>: screenshots until a message is on show (or none), 3 s.
wait_for_message() {
  local attempt
  for attempt in $(seq 30); do
    screenshot "$1"
    if [ "$2" = yes ]; then [ "$(white "$1")" -gt 0 ] && return 0; fi
    if [ "$2" = no ]; then [ "$(white "$1")" -eq 0 ] && return 0; fi
    sleep 0.1
  done
  fail "$([ "$2" = yes ] && echo "no message" || echo "a message still") on show (see $1)"
}

# The box of what differs between two captures, as WxH+X+Y.
difference_box() {
  convert "$1" "$2" -compose difference -composite -crop "$picture" +repage -threshold 0 \
    -format '%@' info:
}

# box_of <WxH+X+Y>: sets BW, BH, BX, BY.
box_of() {
  local size="${1%%+*}" offset="${1#*+}"
  BW="${size%x*}" BH="${size#*x}" BX="${offset%%+*}" BY="${offset#*+}"
}

# expect_lower_left <box> <what>: the box stands at the picture's lower left corner.
expect_lower_left() {
  box_of "$1"
  [ "$BW" -gt 0 ] && [ "$BX" -le $((PW / 50)) ] && [ $((BY + BH)) -ge $((PH * 49 / 50)) ] ||
    fail "$2 covers $1 of the ${PW}x${PH} picture, not its lower left"
}

hint="$shots/window_message_hint.png"
wait_for_message "$hint" yes
echo "first pattern: a hint on show, $(white "$hint") white pixels"

# The period pace: the title and the --stats lines.
[ "$(window_title)" = "Z — 18 steps/s" ] || fail "the title is \"$(window_title)\""
for attempt in $(seq 40); do
  [ "$(grep -c ' steps/s, ' "$WORK/z.log" || true)" -ge 3 ] && break
  sleep 0.1
done
rate="$(grep ' steps/s, ' "$WORK/z.log" | sed -n 3p | sed 's/^z: \([0-9]*\) steps\/s.*/\1/')"
[ -n "$rate" ] && [ "$rate" -ge 14 ] && [ "$rate" -le 22 ] ||
  fail "without --speed z ran ${rate:-no} steps a second, not about 18: $(cat "$WORK/z.log")"
echo "default pace: $rate steps a second measured"

# Frozen, so that every capture after shows the same picture; the hint goes within 4 s.
send_keys f
clean="$shots/window_message_none.png"
sleep 1.5
wait_for_message "$clean" no
screenshot "$clean"

send_keys s
saved="$shots/window_message_saved.png"
wait_for_message "$saved" yes
[ -f "$WORK/data/A/Z0.PRM" ] || fail "\"s\" saved no data/A/Z0.PRM"
box="$(difference_box "$clean" "$saved")"
expect_lower_left "$box" "the message of \"s\""
saved_height="$BH"
[ "$BY" -ge $((PH * 3 / 4)) ] || fail "the message of \"s\" reaches up to $box"
echo "\"s\": A:Z0.PRM saved, the message in $box at the picture's lower left"

# While a message is on show: a screenshot, the picture file and a recording.
screenshots() { ls "$WORK/data/screenshots"/*.png 2>/dev/null | wc -l; }
# (Each key on its own: the window drops the text that comes with one of its own keys.)
send_keys ctrl+F5
sleep 0.1
send_keys S
sleep 0.1
send_keys ctrl+F6
sleep 0.5
send_keys ctrl+F6
for attempt in $(seq 30); do
  [ "$(screenshots)" -eq 1 ] && [ -f "$WORK/data/A/Z0.PIC" ] &&
    ls "$WORK/data/screenshots"/*.gif >/dev/null 2>&1 && break
  sleep 0.1
done
screenshot "$shots/window_message_shown.png"
[ "$(white "$shots/window_message_shown.png")" -gt 0 ] || fail "no message on show while saving"
with_png="$(ls "$WORK/data/screenshots"/*.png)"
gif="$(ls "$WORK/data/screenshots"/*.gif)"

# And once every message has gone: the window shows the picture as before, and saves the same.
wait_for_message "$shots/window_message_gone.png" no
[ "$(compare -metric AE "$clean" "$shots/window_message_gone.png" null: 2>&1 || true)" = 0 ] ||
  fail "the picture is not the one before the messages (see $shots/window_message_gone.png)"
send_keys ctrl+F5
sleep 0.1
send_keys S
for attempt in $(seq 30); do
  [ "$(screenshots)" -eq 2 ] && [ -f "$WORK/data/A/Z1.PIC" ] && break
  sleep 0.1
done
without_png="$(ls "$WORK/data/screenshots"/*.png | grep -vxF "$with_png")"
cmp "$with_png" "$without_png" || fail "a screenshot holds the message ($with_png, $without_png)"
cmp "$WORK/data/A/Z0.PIC" "$WORK/data/A/Z1.PIC" || fail "the picture file holds the message"
[ "$(convert "$gif[0]" rgb:- | md5sum)" = "$(convert "$without_png" rgb:- | md5sum)" ] ||
  fail "the recording's frame is not the screenshot's picture ($gif)"
echo "screenshot, picture file and recording the same with a message on show and without"

# Ctrl+F1 shows the window's keys, a taller box than the two lines of a save's, and takes them away again.
wait_for_message "$clean" no
send_keys ctrl+F1
keys="$shots/window_message_keys.png"
wait_for_message "$keys" yes
keys_box="$(difference_box "$clean" "$keys")"
expect_lower_left "$keys_box" "the keys"
[ "$BH" -gt "$saved_height" ] ||
  fail "the keys take $keys_box, no more than a message's $box (see $keys)"
send_keys ctrl+F1
wait_for_message "$shots/window_message_keys_gone.png" no
echo "Ctrl+F1: the keys in $keys_box, and away again"

# Ctrl+F12: the next rung, in the title and over the picture.
send_keys ctrl+F12
wait_for_message "$shots/window_message_pace.png" yes
[ "$(window_title)" = "Z — 30 steps/s" ] || fail "after Ctrl+F12 the title is \"$(window_title)\""
echo "Ctrl+F12: 30 steps a second, told over the picture"

send_keys e
status=0
wait_for_exit 10 || status=$?
[ "$status" -eq 0 ] || fail "z ended with status $status after \"e\": $(cat "$WORK/z.log")"
echo "PASS: the period pace by default; messages over the picture and never in what z saves"
