#!/usr/bin/env bash
# z without a display runs on the terminal: it shows the no-display message in its colours,
# ENTER ends it with status 0, other keys are ignored, the space bar goes on to the title
# screen and the (invisible) graphics screen, and the end of the input ends it too.
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

[ -x "$1" ] || fail "no program at $1"
z="$(realpath "$1")"
WORK="$(mktemp -d)"
trap stop_session EXIT

# run_z <keys>...: z in the scratch folder with those bytes as its input, a pause between
# arguments (the terminal shows at most 30 pictures a second, so a screen passed over
# faster than that is never drawn); sets OUT and STATUS.
run_z() {
  STATUS=0
  local keys
  for keys in "$@"; do
    printf '%b' "$keys"
    sleep 0.3
  done | (cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY -u COLUMNS -u LINES TERM=xterm SDL_VIDEODRIVER=x11 \
    SDL_AUDIODRIVER=dummy timeout 20 "$z" >"$WORK/out" 2>"$WORK/err") || STATUS=$?
  OUT="$(cat "$WORK/out")"
}

expect_output() {  # <what> <text>
  [[ "$OUT" == *"$2"* ]] || fail "$1 is missing from the output: $(cat -v "$WORK/out" | head -c 3000)"
}

csi=$'\e['
# Only cells that differ from the cleared terminal are written: the blanks that lead row 12
# are skipped, and the colours are set only where they change.
message_row8="${csi}8;1H${csi}37;40mZ requires a color/graphics display, but it${csi}"
message_row9="${csi}9;1Happears to me that you don't have one.${csi}"
message_row12="${csi}12;3HHit ${csi}97mENTER ${csi}37mto exit to DOS, or the space bar to continue anyway...${csi}"
title="${csi}97;40m- Z -"

run_z '\r'
[ "$STATUS" -eq 0 ] || fail "ENTER on the message: status $STATUS: $(cat "$WORK/err")"
expect_output "message row 8" "$message_row8"
expect_output "message row 9" "$message_row9"
expect_output "the prompt on row 12" "$message_row12"
[[ "$OUT" != *"$title"* ]] || fail "ENTER on the message must not go on to the title screen"
echo "ENTER on the no-display message ends z"

run_z 'xh\e\e[A\r'
[ "$STATUS" -eq 0 ] || fail "keys, then ENTER on the message: status $STATUS: $(cat "$WORK/err")"
[[ "$OUT" != *"$title"* ]] || fail "keys other than ENTER and space must be ignored"
echo "other keys on the message are ignored"

run_z ' ' 'x' 'e'
[ "$STATUS" -eq 0 ] || fail "space, a key, then e: status $STATUS: $(cat "$WORK/err")"
expect_output "the title screen on row 6" "${csi}6;38H"
expect_output "the title in white" "$title"
expect_output "the pattern's first cells in the background colour (blue)" "${csi}44m"
echo "space goes on to the title screen and the graphics screen; e ends z"

STATUS=0
(cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout 20 "$z" </dev/null >/dev/null 2>&1) || STATUS=$?
[ "$STATUS" -eq 0 ] || fail "the end of the input should end z with status 0, got $STATUS"
echo "the end of the input ends z"
echo "PASS: terminal without a display"
