#!/usr/bin/env bash
# How much memory z takes: in a 1280 x 960 window with a pattern running for three seconds,
# z's peak resident size stays within 40 MB; z-render, running 20,000 steps, within 5 MB.
# Sanitized builds keep shadow memory of their own, so there the test is skipped.
# Arguments: the z program, the z-render program.
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

readonly window_limit_kb=40960 render_limit_kb=5120
if ldd "$1" | grep -q 'libasan\|libtsan'; then
  echo "sanitized build: memory figures are not the program's"
  exit 77
fi

# z-render's peak, as GNU time reads it from the kernel for the finished run.
require_tools /usr/bin/time
render_kb="$(/usr/bin/time -f %M "$2" --seed 5 --steps 20000 --digest 2>&1 >/dev/null)"
echo "z-render peak resident: ${render_kb} kB"
[ "$render_kb" -le "$render_limit_kb" ] || fail "z-render peaked at ${render_kb} kB, over ${render_limit_kb} kB"

# A 1600 x 1200 desktop gives z its 1280 x 960 window.
export XVFB_SCREEN=1600x1200x24
require_tools Xvfb xwininfo xdotool
start_session "$1" SDL_AUDIODRIVER=dummy
[ "${WIN_W}x${WIN_H}" = "1280x960" ] || fail "z's window is ${WIN_W}x${WIN_H}, not 1280x960"
send_keys x
sleep 3
kill -0 "$Z_PID" 2>/dev/null || fail "z ended: $(cat "$WORK/z.log")"
window_kb="$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$Z_PID/status")"
echo "z peak resident in a 1280x960 window: ${window_kb} kB"
[ "$window_kb" -le "$window_limit_kb" ] || fail "z peaked at ${window_kb} kB, over ${window_limit_kb} kB"
send_keys e
wait_for_exit 10 || fail "z ended with status $? after \"e\""
echo "PASS: z and z-render within their memory"
