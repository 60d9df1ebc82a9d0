#!/usr/bin/env bash
# The screen saver ends within a second of SIGTERM, SIGINT or SIGHUP whatever the X server
# does: in a window far larger than the screen (what it paints, and so its memory, capped at
# what can be seen) and with the X server stopped, never to answer again.
# Arguments: the z program, the z-render program (unused), the test-window program.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/window_picture.sh"
source "$here/lib/screensaver.sh"
z="$1"
require_tools Xvfb xwd xwininfo convert
XVFB_SCREEN=1024x768x24 start_screensaver_session

# peak_memory: z's peak resident memory in MB.
peak_memory() { awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$Z_PID/status"; }

# A window of 9000 x 9000 on a screen of 1024 x 768: the picture is painted into the part
# that can be seen, letterboxed there at 4:3 (1024 x 768 itself).
start_test_window "$3" 9000 9000 0 0
start_saver "$z" --window-id "$TW_ID" --seed 5
wait_for_pattern "$WORK/huge.png" "1024x768+0+0"
sleep 2
memory="$(peak_memory)"
[ "$memory" -le 200 ] || fail "z took $memory MB for a window of 9000 x 9000"
echo "a window of 9000 x 9000: the picture in the 1024 x 768 that show, $memory MB at most"
ends_on_signal TERM
kill "$TW_PID"
TW_PID=""

# ends_within_a_second <signal>: as ends_on_signal, but z that does not end is not waited
# for beyond the second.
ends_within_a_second() {
  local start status=0
  start="$(date +%s%N)"
  kill -s "$1" "$Z_PID"
  while kill -0 "$Z_PID" 2>/dev/null && [ $(($(date +%s%N) - start)) -le 1000000000 ]; do
    if ! ps -o stat= -p "$Z_PID" | grep -qv Z; then break; fi
    sleep 0.02
  done
  if ps -o stat= -p "$Z_PID" | grep -qv Z; then
    kill -9 "$Z_PID"
    fail "z still runs a second after SIG$1 with the X server stopped"
  fi
  wait "$Z_PID" || status=$?
  [ "$status" -eq 0 ] || fail "z ended with status $status on SIG$1: $(cat "$WORK/z.log")"
  echo "SIG$1 with the X server stopped: status 0 after $((($(date +%s%N) - start) / 1000000)) ms"
  Z_PID=""
}

# The X server stopped while z paints: no reply, no room in its connection, ever.
start_test_window "$3" 640 480 0 0
for signal in TERM INT HUP; do
  start_saver "$z" --window-id "$TW_ID" --seed 5
  wait_for_pattern "$WORK/stopped.png" "640x480+0+0"
  kill -STOP "$XVFB_PID"
  trap 'kill -CONT "$XVFB_PID"; stop_screensaver_session' EXIT
  sleep 0.5
  ends_within_a_second "$signal"
  kill -CONT "$XVFB_PID"
done
echo "PASS: the end within a second, the X server answering or not"
