#!/usr/bin/env bash
# The window's fine look at 1920 x 1080: z --look fine --seed 5 in full screen, frozen with
# "f", must show pixel for pixel what z-render --look fine --size 1920x1080 draws for the same
# steps (black instead of the background around the 4:3 picture), so only the colours on
# show; the screen memory is untouched (Ctrl+F5's screenshot is z-render's exact picture of
# those steps, byte for byte); Ctrl+F8 shows the exact picture at once, and Ctrl+F8 again the
# same fine picture, drawn anew from the calls kept. The captures stay in the build folder
# (window_fine_look*.png).
# Arguments: the z program, the z-render program.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/window_picture.sh"
z="$1"
render="$(realpath "$2")"
shots="$(dirname "$z")"
require_tools Xvfb xwd xwininfo xprop xdotool convert compare identify openbox python3
export XVFB_SCREEN=1920x1080x24
WINDOW_MANAGER=openbox
data="$(mktemp -d)"
trap 'stop_session; rm -rf "$data"' EXIT

start_session "$z" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$data" -- --look fine --seed 5 \
  --speed 250 --fullscreen --screenshot-size native
wait_for_window_size 1920x1080
# Past the first pattern's hint over the picture.
sleep 4.5
send_keys f
sleep 0.5
picture_geometry
grid="${PW}x${PH}+${PX}+${PY}"
fine="$shots/window_fine_look.png"
screenshot "$fine"

send_keys ctrl+F5
for attempt in $(seq 50); do
  exact="$(ls "$data"/z/screenshots/z-*.png 2>/dev/null | head -n1 || true)"
  [ -n "$exact" ] && break
  sleep 0.1
done
[ -n "$exact" ] || fail "Ctrl+F5 saved no screenshot: $(cat "$WORK/z.log")"
convert "$exact" rgb:"$WORK/exact.rgb"
steps=""
for s in $(seq 100 1500); do
  (cd "$WORK" && "$render" --seed 5 --steps "$s" --png render.png)
  convert "$WORK/render.png" rgb:"$WORK/render.rgb"
  if cmp -s "$WORK/render.rgb" "$WORK/exact.rgb"; then steps="$s"; break; fi
done
[ -n "$steps" ] || fail "the screen memory is z-render's after no number of steps (see $exact)"
echo "the screen is z-render --seed 5 --steps $steps, byte for byte"

(cd "$WORK" && "$render" --seed 5 --steps "$steps" --look fine --size 1920x1080 --png fine.png)
convert "$fine" -crop "$grid" +repage "$WORK/shown.png"
convert "$WORK/fine.png" -crop "${PW}x${PH}+$((PX))+$((PY))" +repage "$WORK/drawn.png"
differ="$(compare -metric AE "$WORK/shown.png" "$WORK/drawn.png" null: 2>&1 || true)"
[ "$differ" = 0 ] || fail "the fine look differs from z-render's in $differ pixels (see $fine)"
[ "$(count_color "$fine" "${PX}x1080+0+0" '#000000')" = $((PX * 1080)) ] ||
  fail "the bars beside the picture are not black (see $fine)"
echo "the fine look is z-render's fine picture at 1920 x 1080, pixel for pixel"

# The exact picture at once, and it stays so once the look's message has gone.
send_keys ctrl+F8
sleep 0.1
screenshot "$WORK/at-once.png"
sleep 2.2
screenshot "$shots/window_fine_look_exact.png"
convert "$shots/window_fine_look_exact.png" -crop "$grid" +repage rgb:"$WORK/shown.rgb"
cga_of_picture "$WORK/shown.rgb" "$PW" "$PH" "$WORK/shown-cga.rgb"
cmp -s "$WORK/shown-cga.rgb" "$WORK/exact.rgb" ||
  fail "Ctrl+F8 did not show the exact picture (see $shots/window_fine_look_exact.png)"
# At once: outside the message's box at the lower left, the same picture.
convert "$WORK/at-once.png" -crop "${PW}x$((PH / 2))+${PX}+${PY}" +repage "$WORK/a.png"
convert "$shots/window_fine_look_exact.png" -crop "${PW}x$((PH / 2))+${PX}+${PY}" +repage \
  "$WORK/b.png"
[ "$(compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1 || true)" = 0 ] ||
  fail "a moment after Ctrl+F8 the picture was not yet the exact one"

send_keys ctrl+F8
sleep 2.2
screenshot "$WORK/again.png"
differ="$(compare -metric AE "$fine" "$WORK/again.png" null: 2>&1 || true)"
[ "$differ" = 0 ] || fail "the fine look drawn again differs in $differ pixels"
send_keys e
wait_for_exit 10 || fail "z did not end after \"e\""
echo "PASS: the fine look at 1920 x 1080, the exact screen under it, Ctrl+F8 both ways"
