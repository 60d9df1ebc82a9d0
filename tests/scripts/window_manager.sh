#!/usr/bin/env bash
# z under a window manager. Alt+Enter: the window fills the screen with the picture
# letterboxed at 4:3, a second Alt+Enter brings the window back as it was, and the program
# never sees the key (the title screen, which any key leaves, stays). Closing the window
# (the window manager's Alt+F4) while a pattern runs ends z with status 0, as "e" does.
# The screenshot stays in the build folder (window_full_screen.png).
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"
source "$(dirname "$0")/lib/window_picture.sh"

z="$1"
shot="$(dirname "$z")/window_full_screen.png"
require_tools Xvfb xwd xwininfo xprop xdotool convert openbox
WINDOW_MANAGER=openbox
# Exact colours are measured, so the pixels are enlarged without blending.
start_session "$z" SDL_AUDIODRIVER=dummy -- --scale nearest
windowed="${WIN_W}x${WIN_H}"
picture_geometry
wait_for_title "$shot"

screen_size="$(xwininfo -root | sed -n 's/^ *-geometry \([0-9]*x[0-9]*\).*/\1/p')"
send_keys alt+Return
wait_for_window_size "$screen_size"
[ "${WIN_X},${WIN_Y}" = "0,0" ] || fail "full screen: the window is at ${WIN_X},${WIN_Y}"
picture_geometry
sleep 0.3
screenshot "$shot"
check_title "$shot"
# The virtual screen (1280 x 1024) is taller than 4:3: black bars above and below.
bar_height=$((PY - WIN_Y))
[ "$bar_height" -gt 0 ] || fail "full screen: no room for bars above and below the picture"
for bar in "${WIN_W}x${bar_height}+0+0" "${WIN_W}x${bar_height}+0+$((PY + PH))"; do
  [ "$(count_color "$shot" "$bar" '#000000')" -eq "$(area_of "$bar")" ] ||
    fail "full screen: the bar $bar should be black (see $shot)"
done
echo "full screen: ${WIN_W}x${WIN_H}, the title at ${PW}x${PH} between black bars, the key not seen by z"

send_keys alt+Return
wait_for_window_size "$windowed"
echo "windowed again: ${WIN_W}x${WIN_H}"

# A key leaves the title screen for the pattern; then the window manager closes the window.
# Its Alt+F4 goes through the X server's input (not straight to the window), where the
# window manager takes it.
send_keys x
sleep 0.5
xdotool windowactivate --sync "$WIN_ID" >/dev/null 2>&1 || fail "could not activate the window"
xdotool key alt+F4 || fail "could not press Alt+F4"
status=0
wait_for_exit 10 || status=$?
[ "$status" -eq 0 ] || fail "z ended with status $status when its window closed: $(cat "$WORK/z.log")"
echo "PASS: Alt+Enter toggles full screen without reaching the program; closing the window ends z"
