#!/usr/bin/env bash
# z paced in a real window: "--speed 500" runs 500 generation steps a second, as its
# --stats lines measure (within 20 %), and says so in the title; Ctrl+F12 and Ctrl+F11 move
# along the speed ladder (500 -> 1000 -> 500 -> 250), with the title and the measured
# rate following; faster from the top rung is max (unpaced, title "Z"), slower from max
# the top rung again. Neither key reaches the program, nor does Print Screen, which saves a
# screenshot. The rates stay low enough for a sanitized build on a busy machine to keep.
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

z="$1"
require_tools Xvfb xwininfo xprop xdotool
start_session "$z" SDL_AUDIODRIVER=dummy -- --seed 5 --speed 500 --stats --drives data

stats_lines() { grep -c ' steps/s, ' "$WORK/z.log" || true; }

# measured_rate: the steps a second of the second --stats line from now, which covers a
# whole second after whatever happened before the call.
measured_rate() {
  local wanted=$(($(stats_lines) + 2)) attempt
  for attempt in $(seq 50); do
    [ "$(stats_lines)" -ge "$wanted" ] && break
    sleep 0.1
  done
  [ "$(stats_lines)" -ge "$wanted" ] || fail "no --stats line within 5 s: $(cat "$WORK/z.log")"
  grep ' steps/s, ' "$WORK/z.log" | sed -n "${wanted}p" | sed 's/^z: \([0-9]*\) steps\/s.*/\1/'
}

# expect_speed <steps a second> <title>: the title at once, the rate within 20 %.
expect_speed() {
  local attempt title=""
  for attempt in $(seq 20); do
    title="$(window_title)"
    [ "$title" = "$2" ] && break
    sleep 0.1
  done
  [ "$title" = "$2" ] || fail "the title is \"$title\", not \"$2\""
  local rate
  rate="$(measured_rate)"
  [ $((rate * 100)) -ge $(($1 * 80)) ] && [ $((rate * 100)) -le $(($1 * 120)) ] ||
    fail "at $1 steps a second asked, z ran $rate"
  echo "\"$title\": measured $rate steps a second"
}

expect_speed 500 "Z — 500 steps/s"
send_keys ctrl+F12
expect_speed 1000 "Z — 1000 steps/s"
send_keys ctrl+F11
expect_speed 500 "Z — 500 steps/s"
send_keys ctrl+F11
expect_speed 250 "Z — 250 steps/s"

# Up the ladder to its top and past it: max, the title plain again; back down one rung.
send_keys ctrl+F12 ctrl+F12 ctrl+F12 ctrl+F12 ctrl+F12 ctrl+F12 ctrl+F12 ctrl+F12 ctrl+F12
sleep 0.3
[ "$(window_title)" = "Z" ] || fail "past the top rung the title is \"$(window_title)\", not \"Z\""
unpaced="$(measured_rate)"
# However slow the machine, unpaced is well above the last paced rate.
[ "$unpaced" -gt 1500 ] || fail "unpaced, z ran only $unpaced steps a second"
echo "\"Z\": unpaced, $unpaced steps a second"
send_keys ctrl+F11
sleep 0.3
[ "$(window_title)" = "Z — 100000 steps/s" ] || fail "slower from max: \"$(window_title)\""

# Print Screen saves a screenshot, and is no key of the program either.
send_keys Print
for attempt in $(seq 50); do
  ls "$WORK/data/screenshots"/z-*-1.png >/dev/null 2>&1 && break
  sleep 0.1
done
ls "$WORK/data/screenshots"/z-*-1.png >/dev/null 2>&1 || fail "Print Screen saved no screenshot"

# No hotkey reached the program: it is still drawing the first pattern's screen, and "e"
# still ends it.
send_keys e
status=0
wait_for_exit 10 || status=$?
[ "$status" -eq 0 ] || fail "z ended with status $status after \"e\": $(cat "$WORK/z.log")"
echo "PASS: paced at the asked rate; the ladder keys move it and the title follows"
