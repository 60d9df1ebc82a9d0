#!/usr/bin/env bash
# z's command line in a real window under a window manager: --fullscreen starts filling the
# screen; --seed skips the title screen for the graphics screen; without a usable sound
# device z says so in one line and nothing else reaches the terminal but the code of the
# pattern on screen at the end, and --mute says nothing but that code; files go to
# $XDG_DATA_HOME/z (created on the first save), or to $Z_DRIVES, or to --drives DIR, which
# wins over both.
# Arguments: the z program, the z-render program.
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"
source "$(dirname "$0")/lib/window_picture.sh"

z="$1"
[ -x "$2" ] || fail "no z-render at $2"
render="$(realpath "$2")"

# ends_with_code <what z was asked>: z's output is the lines given after it, then one line that
# is a pattern code z-render runs, and nothing else.
ends_with_code() {
  local what="$1" code
  shift
  code="$(tail -n1 "$WORK/z.log")"
  [ "$(head -n -1 "$WORK/z.log")" = "$(printf '%s\n' "$@" | sed '/^$/d')" ] ||
    fail "$what: z printed $(cat "$WORK/z.log")"
  "$render" --pattern "$code" --steps 1 >/dev/null 2>&1 ||
    fail "$what: the last line z printed, \"$code\", is no pattern code"
}
require_tools Xvfb xwd xwininfo xprop xdotool convert openbox
WINDOW_MANAGER=openbox
no_sound=(SDL_AUDIODRIVER=alsa AUDIODEV=hw:99)

# end_z: "e" ends z with status 0.
end_z() {
  send_keys e
  local status=0
  wait_for_exit 10 || status=$?
  [ "$status" -eq 0 ] || fail "z ended with status $status after \"e\": $(cat "$WORK/z.log")"
}

# Full screen from the start, the title screen letterboxed in it; no sound device, one line.
start_session "$z" "${no_sound[@]}" -- --fullscreen --scale nearest
screen_size="$(xwininfo -root | sed -n 's/^ *-geometry \([0-9]*x[0-9]*\).*/\1/p')"
wait_for_window_size "$screen_size"
picture_geometry
shot="$WORK/full.png"
wait_for_title "$shot"
check_title "$shot"
echo "--fullscreen: ${WIN_W}x${WIN_H} with the title screen in it"
send_keys x  # leaves the title screen
end_z
ends_with_code "without a sound device" "z: no sound device, running silent"
echo "no sound device: one line, then the pattern's code"

# --seed: straight to the graphics screen (background 1, blue); --mute: not a word.
start_z "$z" "${no_sound[@]}" -- --seed 5 --mute
picture_geometry
picture="${PW}x${PH}+${PX}+${PY}"
blue=0
for attempt in $(seq 50); do
  screenshot "$WORK/seed.png"
  blue="$(count_color "$WORK/seed.png" "$picture" '#0000AA')"
  [ "$blue" -gt 0 ] && break
  sleep 0.2
done
[ "$blue" -gt 0 ] || fail "--seed 5: no graphics screen (see $WORK/seed.png)"
echo "--seed: the graphics screen without the title"
end_z
ends_with_code "--mute" ""
echo "--mute: silent but for the pattern's code"

# save_parameters <VAR=value ...> [-- args]: z saves a parameter set ("s") and ends.
save_parameters() {
  start_z "$z" SDL_AUDIODRIVER=dummy "$@"
  send_keys s
  sleep 0.5
  end_z
}
save_parameters XDG_DATA_HOME="$WORK/data" -- --seed 1
[ -f "$WORK/data/z/A/Z0.PRM" ] || fail "no A/Z0.PRM in the data folder: $(ls -R "$WORK")"
save_parameters XDG_DATA_HOME="$WORK/data" Z_DRIVES="$WORK/env" -- --seed 1
[ -f "$WORK/env/A/Z0.PRM" ] || fail "Z_DRIVES: no $WORK/env/A/Z0.PRM"
save_parameters Z_DRIVES="$WORK/env" -- --seed 1 --drives "$WORK/given"
[ -f "$WORK/given/A/Z0.PRM" ] || fail "--drives: no $WORK/given/A/Z0.PRM"
[ ! -e "$WORK/A" ] || fail "a save went into the working folder"
echo "files: the data folder, created on the first save; Z_DRIVES; --drives"
echo "PASS: --fullscreen, --seed, --mute, quiet without sound, the data folder"
