# Shared by the desktop tests: a virtual X display, z started in a scratch folder on it, its
# window found, keys sent to it, screenshots taken and measured. Source it; then call
# start_session "$z" [VAR=value ...]. With WINDOW_MANAGER=openbox set before, the display
# gets a window manager first (full screen needs one).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 ||
      fail "'$tool' is missing: run scripts/install-deps.sh"
  done
}

XVFB_PID=""
WM_PID=""
Z_PID=""
TERMINAL_PID=""
WORK=""

stop_session() {
  if [ -n "$Z_PID" ]; then kill "$Z_PID" 2>/dev/null || true; fi
  if [ -n "$TERMINAL_PID" ]; then kill "$TERMINAL_PID" 2>/dev/null || true; fi
  if [ -n "$WM_PID" ]; then kill "$WM_PID" 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "$WORK" ]; then rm -rf "$WORK"; fi
}

# Starts Xvfb on a display number it picks itself (so parallel tests never collide), with a
# screen of XVFB_SCREEN (default 1280x1024x24) and the further arguments in XVFB_ARGS.
start_xvfb() {
  local number_file="$WORK/display" extra=()
  read -ra extra <<<"${XVFB_ARGS:-}"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp "${extra[@]}" 3>"$number_file" >/dev/null 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  [ -s "$number_file" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  export DISPLAY=":$(head -n1 "$number_file")"
}

# Starts the window manager named by WINDOW_MANAGER and waits until it has taken the display.
start_window_manager() {
  "$WINDOW_MANAGER" --sm-disable >"$WORK/wm.log" 2>&1 &
  WM_PID=$!
  local i
  for i in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "$WINDOW_MANAGER did not start: $(cat "$WORK/wm.log")"
}

# start_terminal <log> <command> [argument ...]: a terminal emulator on the display, started
# in $WORK with its own output in $WORK/<log>; stop_session ends it.
start_terminal() {
  local log="$1"
  shift
  (cd "$WORK" && exec "$@" >"$log" 2>&1) &
  TERMINAL_PID=$!
}

# start_session <z> [VAR=value ...] [-- z's arguments]: a virtual display, and z on it (see
# start_z).
start_session() {
  [ -x "$1" ] || fail "no program at $1"
  WORK="$(mktemp -d)"
  trap stop_session EXIT
  start_xvfb
  if [ -n "${WINDOW_MANAGER:-}" ]; then start_window_manager; fi
  start_z "$@"
}

# start_z <z> [VAR=value ...] [-- z's arguments]: z on the session's display, in the folder
# $WORK with the variables set, its standard output and error in $WORK/z.log; waits for its
# window. The z before must have ended.
start_z() {
  local z
  z="$(realpath "$1")"
  shift
  local variables=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    variables+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  (cd "$WORK" && exec env "${variables[@]}" "$z" "$@" >"$WORK/z.log" 2>&1) &
  Z_PID=$!
  wait_for_window
}

# window_title: the title of the window WIN_ID.
window_title() {
  xprop -id "$WIN_ID" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Sets WIN_ID, WIN_X, WIN_Y, WIN_W, WIN_H from z's window, found by its class "z": its title
# is "Z" or, while paced or telling of a screenshot, "Z — ...", which not every tool reads.
wait_for_window() {
  local i
  WIN_ID=""
  for i in $(seq 100); do
    WIN_ID="$(xdotool search --class '^z$' 2>/dev/null | head -n1)" && [ -n "$WIN_ID" ] && break
    kill -0 "$Z_PID" 2>/dev/null || fail "z ended before opening its window: $(cat "$WORK/z.log")"
    sleep 0.1
  done
  [ -n "$WIN_ID" ] || fail "z opened no window within 10 s"
  WIN_ID="$(printf '0x%x' "$WIN_ID")"
  read_window_geometry
  echo "window $WIN_ID at ${WIN_X},${WIN_Y} size ${WIN_W}x${WIN_H}"
}

# read_window_geometry: WIN_X, WIN_Y, WIN_W, WIN_H as the window WIN_ID stands now.
read_window_geometry() {
  local info
  info="$(xwininfo -id "$WIN_ID")" || fail "the window $WIN_ID is gone"
  WIN_X="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")"
  WIN_Y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
  WIN_W="$(sed -n 's/^ *Width: *//p' <<<"$info")"
  WIN_H="$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# wait_for_window_size <WxH>: at most 10 s for the window to take that size.
wait_for_window_size() {
  local attempt
  for attempt in $(seq 50); do
    read_window_geometry
    [ "${WIN_W}x${WIN_H}" = "$1" ] && return 0
    sleep 0.2
  done
  fail "the window is ${WIN_W}x${WIN_H}, not $1"
}

# send_keys <key>...: the keys at once, with no delay between them.
send_keys() {
  xdotool key --window "$WIN_ID" --delay 0 "$@" || fail "could not send the keys $*"
}

# screenshot <png>: the whole virtual screen.
screenshot() {
  xwd -root -silent | convert xwd:- "$1" || fail "could not take a screenshot"
}

# count_color <png> <geometry WxH+X+Y> <#RRGGBB>: pixels of exactly that colour in the area.
count_color() {
  local count
  count="$(convert "$1" -crop "$2" +repage -format %c histogram:info:- |
    grep -i "$3" | sed -n 's/^ *\([0-9]*\):.*/\1/p' | head -n1)"
  echo "${count:-0}"
}

# wait_for_exit <seconds>: z's exit status, or a failure when it does not end in time.
wait_for_exit() {
  local i
  for i in $(seq $(($1 * 10))); do
    if ! kill -0 "$Z_PID" 2>/dev/null; then
      local status=0
      wait "$Z_PID" || status=$?
      Z_PID=""
      return "$status"
    fi
    sleep 0.1
  done
  fail "z did not end within $1 s"
}
