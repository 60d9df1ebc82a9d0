# Shared by the screen-saver tests: a window made by another program for z to draw into, z
# started as a screen saver, its end by a signal timed, and the colours of an area counted.
# Source it after desktop_session.sh and window_picture.sh.

TW_PID=""

stop_screensaver_session() {
  if [ -n "$TW_PID" ]; then kill "$TW_PID" 2>/dev/null || true; fi
  stop_session
}

# start_screensaver_session: a scratch folder and a virtual display (1280 x 1024).
start_screensaver_session() {
  WORK="$(mktemp -d)"
  trap stop_screensaver_session EXIT
  start_xvfb
}

# start_test_window <window program> <width> <height> <x> <y>: sets TW_ID (hex) and TW_PID.
start_test_window() {
  "$1" "$2" "$3" "$4" "$5" >"$WORK/test_window.id" 2>"$WORK/test_window.log" &
  TW_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$WORK/test_window.id" ] && break
    kill -0 "$TW_PID" 2>/dev/null || fail "the test window did not open: $(cat "$WORK/test_window.log")"
    sleep 0.1
  done
  TW_ID="$(head -n1 "$WORK/test_window.id")"
  [ -n "$TW_ID" ] || fail "the test window gave no id"
}

# window_geometry <id>: "WIDTHxHEIGHT+X+Y" of the window as it stands, or fails when it is gone.
window_geometry() {
  local info
  info="$(xwininfo -id "$1" 2>/dev/null)" || fail "the window $1 is gone"
  echo "$(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info")+$(
    sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")+$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
}

# start_saver <z> <arguments...>: z runs in the scratch folder; sets Z_PID.
start_saver() {
  local z
  z="$(realpath "$1")"
  shift
  (cd "$WORK" && exec "$z" "$@" >"$WORK/z.log" 2>&1) &
  Z_PID=$!
}

# colors_only <png> <geometry> <#RRGGBB>...: every pixel of the area is one of the colours;
# prints how many of each.
colors_only() {
  local png="$1" area="$2" sum=0 n c counts=()
  shift 2
  for c in "$@"; do
    n="$(count_color "$png" "$area" "$c")"
    counts+=("$c=$n")
    sum=$((sum + n))
  done
  echo "${counts[*]}"
  [ "$sum" -eq "$(area_of "$area")" ]
}

# wait_for_pattern <png> <geometry>: screenshots until the area shows the graphics screen of
# background 1 and palette 0 with some of the pattern drawn (at most 10 s): the background
# and the three palette colours make up at least half of it, the rest the soft edges that
# sharp scaling blends (a run with --scale nearest is held to the four colours exactly).
GRAPHICS_COLORS=('#0000AA' '#00AA00' '#AA0000' '#AA5500')
shows_pattern() {  # <png> <geometry>
  local counts sum=0 n
  counts="$(colors_only "$1" "$2" "${GRAPHICS_COLORS[@]}" || true)"
  for n in $(grep -o '=[0-9]*' <<<"$counts" | tr -d =); do sum=$((sum + n)); done
  [ "$(count_color "$1" "$2" '#0000AA')" -lt "$sum" ] && [ $((2 * sum)) -ge "$(area_of "$2")" ]
}
wait_for_pattern() {
  local attempt
  for attempt in $(seq 50); do
    screenshot "$1"
    shows_pattern "$1" "$2" && return 0
    kill -0 "$Z_PID" 2>/dev/null || fail "z ended: $(cat "$WORK/z.log")"
    sleep 0.2
  done
  fail "no pattern in $2 within 10 s: $(colors_only "$1" "$2" "${GRAPHICS_COLORS[@]}") (see $1)"
}

# ends_on_signal <signal>: sends the signal to z, which must end with status 0 soon. z's event
# loop wakes on the signal itself and ends well within 100 ms on a quiet machine (the time is
# printed); the test allows a second, so that a loaded machine cannot fail it, while a saver
# that ignores the signal or waits for something else still fails.
ends_on_signal() {
  local start end status=0
  start="$(date +%s%N)"
  kill -s "$1" "$Z_PID"
  wait "$Z_PID" || status=$?
  end="$(date +%s%N)"
  Z_PID=""
  local elapsed=$(((end - start) / 1000000))
  [ "$status" -eq 0 ] || fail "z ended with status $status on $1: $(cat "$WORK/z.log")"
  [ "$elapsed" -le 1000 ] || fail "z took $elapsed ms to end on $1 (at most 1000)"
  echo "$1: status 0 after $elapsed ms"
}
