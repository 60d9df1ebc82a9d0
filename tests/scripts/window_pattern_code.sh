#!/usr/bin/env bash
# The code of the pattern on screen in a real window: Ctrl+F7 copies it to the clipboard,
# prints it and shows it in the title; the Ctrl+F5 screenshot is the screen at 4:3, 1600 x 1200,
# naming the same code in its PNG, and z-render replays that code to exactly that picture; a
# Ctrl+F6 recording with --record-zoom 4:3 is 1600 x 1200 and names it in a comment; when z
# ends the code is its last line of output. The pictures stay in the build folder
# (window_code_screenshot.png, window_code_recording.gif).
# Arguments: the z program, the z-render program.
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

z="$1"
[ -x "$2" ] || fail "no z-render at $2"
render="$(realpath "$2")"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo xprop xdotool xclip identify compare python3
# Paced, so that the frozen picture is a few hundred steps in, which z-render then finds.
start_session "$z" SDL_AUDIODRIVER=dummy -- --seed 5 --speed 200 --drives . --record-zoom 4:3
folder="$WORK/screenshots"

# wait_for_file <glob>: the one file matching it within 5 s.
wait_for_file() {
  local attempt
  for attempt in $(seq 50); do
    compgen -G "$1" >/dev/null && break
    sleep 0.1
  done
  compgen -G "$1" >/dev/null || fail "no $1: $(cat "$WORK/z.log")"
  compgen -G "$1" | head -n1
}

# png_text <png>: the text of its "Pattern code" chunk.
png_text() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
at = 8
while at < len(data):
    length, kind = struct.unpack('>I4s', data[at:at + 8])
    if kind == b'tEXt':
        key, _, text = data[at + 8:at + 8 + length].partition(b'\0')
        if key == b'Pattern code':
            print(text.decode())
    at += 12 + length
PY
}

sleep 0.5
send_keys ctrl+F6
sleep 1
send_keys f
sleep 0.3
send_keys ctrl+F5
png="$(wait_for_file "$folder/z-*.png")"
cp "$png" "$shots/window_code_screenshot.png"
send_keys ctrl+F7
for attempt in $(seq 50); do
  grep -q '^pattern code ' "$WORK/z.log" && break
  sleep 0.1
done
copied="$(sed -n 's/^pattern code //p' "$WORK/z.log")"
[ -n "$copied" ] || fail "Ctrl+F7 printed no pattern code: $(cat "$WORK/z.log")"
[[ "$(window_title)" == *"copied pattern code $copied"* ]] ||
  fail "the title is \"$(window_title)\", not the copied code"
[ "$(xclip -o -selection clipboard)" = "$copied" ] ||
  fail "the clipboard holds \"$(xclip -o -selection clipboard)\", not $copied"
echo "Ctrl+F7: $copied on the clipboard, on the output and in the title"

[ "$(identify -format %wx%h "$png")" = 1600x1200 ] ||
  fail "the screenshot is $(identify -format %wx%h "$png"), not 1600 x 1200"
[ "$(png_text "$png")" = "$copied" ] || fail "the screenshot names \"$(png_text "$png")\""
# The frozen picture is the code's pattern some steps after it began: found at the screen's
# own size (a pixel from each block), then the whole screenshot is z-render's at 4:3 exactly.
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }
convert "$png" -sample '320x200!' "$WORK/native.png"
matched=0
for steps in $(seq 1 600); do
  "$render" --pattern "$copied" --steps "$steps" --png "$WORK/r.png"
  differs "$WORK/native.png" "$WORK/r.png" && continue
  matched=$steps
  break
done
[ "$matched" -gt 0 ] || fail "z-render --pattern $copied draws the screenshot at no step to 600"
"$render" --pattern "$copied" --steps "$matched" --zoom 5 --aspect --png "$WORK/r.png"
differs "$png" "$WORK/r.png" && fail "the screenshot is not z-render's picture at 4:3, 5 x 6 blocks"
echo "Ctrl+F5: 1600 x 1200 naming the code, z-render's picture of it after $matched steps"

send_keys ctrl+F6
gif="$(wait_for_file "$folder/z-*.gif")"
cp "$gif" "$shots/window_code_recording.gif"
[ "$(identify -format '%W x %H\n' "$gif" | sort -u)" = "1600 x 1200" ] ||
  fail "the recording is $(identify -format '%W x %H\n' "$gif" | sort -u), not 1600 x 1200"
grep -aqF "Pattern code: $copied" "$gif" || fail "the recording names no pattern code"
echo "--record-zoom 4:3: a 1600 x 1200 recording naming the code"

send_keys f e
status=0
wait_for_exit 10 || status=$?
[ "$status" -eq 0 ] || fail "z ended with status $status: $(cat "$WORK/z.log")"
[ "$(tail -n1 "$WORK/z.log")" = "$copied" ] ||
  fail "the last line z printed is \"$(tail -n1 "$WORK/z.log")\", not the code"
echo "PASS: the pattern's code copied, in the screenshot and the recording, and printed at the end"
