#!/usr/bin/env bash
# z on a high-density screen: a Wayland compositor (weston, on the virtual X display) with an
# output at scale 2 shows z's window at 640 x 480 points on 1280 x 960 pixels. z must draw at
# the full pixel resolution with square, unblended pixels: "- Z -" stands in row 6 in pure
# white on black, the picture holds no blends of colours but the compositor's pointer, and a
# request to end (SIGTERM, as a desktop session sends) ends z with status 0. The screenshot
# stays in the build folder (window_high_density.png).
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"
source "$(dirname "$0")/lib/window_picture.sh"

[ -x "$1" ] || fail "no program at $1"
z="$(realpath "$1")"
shot="$(dirname "$z")/window_high_density.png"
require_tools Xvfb xwd xwininfo convert weston
WORK="$(mktemp -d)"
trap stop_session EXIT
start_xvfb

# The compositor: one output of 640 x 480 points at scale 2, in an X window of 1280 x 960.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=z-test
weston --backend=x11-backend.so --width=640 --height=480 --scale=2 --shell=kiosk-shell.so \
  --socket="$socket" --use-pixman >"$WORK/weston.log" 2>&1 &
WM_PID=$!
info=""
for attempt in $(seq 100); do
  if [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
    info="$(xwininfo -name "Weston Compositor - screen0" 2>/dev/null)" && break
  fi
  kill -0 "$WM_PID" 2>/dev/null || fail "weston ended: $(cat "$WORK/weston.log")"
  sleep 0.1
done
[ -n "$info" ] || fail "weston did not start within 10 s: $(cat "$WORK/weston.log")"
WIN_ID="$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")"
read_window_geometry
[ "${WIN_W}x${WIN_H}" = "1280x960" ] || fail "weston's output is ${WIN_W}x${WIN_H}, not 1280x960"
(cd "$WORK" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland \
  SDL_AUDIODRIVER=dummy "$z" --scale nearest >"$WORK/z.log" 2>&1) &
Z_PID=$!

# z's window fills the output (the kiosk shell does that), so the 4:3 picture is all of it.
picture_geometry
wait_for_title "$shot"
kill -0 "$Z_PID" 2>/dev/null || fail "z ended on the compositor: $(cat "$WORK/z.log")"
check_title "$shot"
picture="${PW}x${PH}+${PX}+${PY}"
# Pixels in none of the sixteen colours. The compositor's pointer (at most 48 x 48 pixels at
# scale 2) may add a few hundred; a picture drawn at 640 x 480 and scaled up by the
# compositor blends the edge of every glyph, some 25,000 pixels on this screen.
blended="$(convert "$shot" -crop "$picture" +repage -format %c histogram:info:- |
  sed -n 's/^ *\([0-9]*\):.*\(#[0-9A-Fa-f]\{6\}\).*/\1 \2/p' | awk '
  BEGIN { split("000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA 555555 5555FF " \
                "55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF", cga, " ")
          for (i in cga) pure["#" cga[i]] = 1 }
  !(toupper($2) in pure) { blended += $1 }
  END { print blended + 0 }')"
[ "$blended" -le 2304 ] ||
  fail "$blended pixels are blends of two colours: not drawn at full resolution (see $shot)"
echo "high density: the title on 1280x960 pixels, $blended pixels outside the sixteen colours"

kill -TERM "$Z_PID"
status=0
wait_for_exit 10 || status=$?
[ "$status" -eq 0 ] || fail "z ended with status $status on SIGTERM: $(cat "$WORK/z.log")"
echo "PASS: crisp at scale 2; SIGTERM ends z"
