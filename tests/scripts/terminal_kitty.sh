#!/usr/bin/env bash
# z --terminal for real in kitty (software GL) under Xvfb, where `auto` picks kitty images:
# a paced run with a fixed seed, frozen, shows on the X screen pixel for pixel z-render's
# picture of the same seed after some number of steps near what the time allowed, enlarged
# by nearest neighbour, in exactly the screen's colours, and no new picture leaves the
# screen bare for a moment; after "e", and after SIGTERM in an unpaced run, the picture is
# gone and z has ended with its status.
# Arguments: the z program, the z-render program (the others unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

[ -x "$1" ] || fail "no program at $1"
[ -x "$2" ] || fail "no z-render at $2"
require_tools kitty Xvfb xwd convert xdotool python3
z="$(realpath "$1")"
render="$(realpath "$2")"
WORK="$(mktemp -d)"
trap stop_session EXIT

XVFB_SCREEN=1024x768x24 start_xvfb
# In kitty: a paced run ended by "e", then an unpaced one ended by SIGTERM.
cat >"$WORK/runs.sh" <<EOF
export SDL_AUDIODRIVER=dummy
'$z' --terminal --mute --drives d --seed 5 --speed 10
echo \$? >z.status
while [ ! -e next ]; do sleep 0.1; done
sh -c 'echo \$\$ >z2.pid; exec "\$0" --terminal --mute --drives d --seed 7' '$z'
echo \$? >z2.status
exec sleep 600
EOF
start_terminal kitty.log env LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE \
  -o linux_display_server=x11 -o remember_window_size=no -o initial_window_width=800 \
  -o initial_window_height=600 -o background=#000000 -o foreground=#c0c0c0 \
  -o cursor_blink_interval=0 sh runs.sh

KITTY_WINDOW=""
for i in $(seq 100); do
  KITTY_WINDOW="$(xdotool search --onlyvisible --class '^kitty$' 2>/dev/null | head -n1)" &&
    [ -n "$KITTY_WINDOW" ] && break
  kill -0 "$TERMINAL_PID" 2>/dev/null || fail "kitty ended: $(cat "$WORK/kitty.log")"
  sleep 0.1
done
[ -n "$KITTY_WINDOW" ] || fail "kitty opened no window within 10 s: $(cat "$WORK/kitty.log")"
# kitty may open its window more than once as it starts: the keys go to the one on show.
press() {
  KITTY_WINDOW="$(xdotool search --onlyvisible --class '^kitty$' | head -n1)"
  xdotool windowfocus --sync "$KITTY_WINDOW" key "$1"
}

colors() { screenshot "$WORK/shot.png" && convert "$WORK/shot.png" -format %c histogram:info:-; }
# Pixels of the screen that are not black: a picture has tens of thousands.
lit() { sed -n 's/^ *\([0-9]*\):.*#000000.*/\1/p' <<<"$(colors)" | awk '{ print 1024 * 768 - $1 }'; }
# Pixels in a colour, not black, white or grey: the picture's, never the terminal's text (the
# pattern code each run prints when it ends stays on the terminal after it).
coloured() {
  screenshot "$WORK/shot.png" &&
    convert "$WORK/shot.png" -colorspace HSL -channel G -separate +channel -threshold 10% \
      -format '%[fx:round(mean * w * h)]' info:
}
wait_status() {  # <file> <status> <how z ended>
  for i in $(seq 50); do
    [ -s "$WORK/$1" ] && break
    sleep 0.1
  done
  [ "$(cat "$WORK/$1" 2>/dev/null)" = "$2" ] || fail "z did not end with status $2 after $3"
}
blue_shown() { grep -qi '#0000AA' <<<"$(colors)"; }
for i in $(seq 200); do
  blue_shown && break
  sleep 0.1
done
blue_shown || fail "the picture never showed on the screen: $(colors)"
# Each new picture is shown before the one under it goes: never a bare black screen.
for i in $(seq 10); do
  blue_shown || fail "the picture vanished for a moment while a new one was sent"
  sleep 0.2
done
sleep 1
press f
sleep 1
screenshot "$WORK/frozen.png"
convert "$WORK/frozen.png" "$WORK/frozen.rgb"

# z-render's picture after each number of steps; the frozen screen is compared with each:
# the picture is the box of pixels that are not black (the background is blue), and each of
# its pixels must be the picture's pixel under its centre (kitty enlarges the screen's own
# 320 x 200 to the cells by nearest neighbour).
result="$(python3 - "$WORK" "$render" <<'PY'
import subprocess, sys
work, render = sys.argv[1], sys.argv[2]
screen = open(f"{work}/frozen.rgb", 'rb').read()
W, H = 1024, 768
black = b'\0\0\0'
rows = [y for y in range(H) if screen[3 * W * y:3 * W * (y + 1)] != black * W]
columns = [x for x in range(W)
           if any(screen[3 * (W * y + x):3 * (W * y + x) + 3] != black for y in rows[::7])]
left, top = columns[0], rows[0]
width, height = columns[-1] + 1 - left, rows[-1] + 1 - top
def shows(picture):
    for y in range(height):
        source = 3 * 320 * ((2 * y + 1) * 200 // (2 * height))
        expected = b''.join(picture[source + 3 * ((2 * x + 1) * 320 // (2 * width)):source + 3 * ((2 * x + 1) * 320 // (2 * width)) + 3]
                            for x in range(width))
        start = 3 * (W * (top + y) + left)
        if screen[start:start + 3 * width] != expected:
            return False
    return True
def rendered(steps):
    subprocess.run([render, '--seed', '5', '--steps', str(steps), '--png', f"{work}/render.png"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(['convert', f"{work}/render.png", f"{work}/render.rgb"], check=True)
    return open(f"{work}/render.rgb", 'rb').read()
# The steps the paced run can have made before it was frozen, however slowly kitty started.
matched = next((steps for steps in range(10, 301) if shows(rendered(steps))), 0)
print(matched, f"{width}x{height}+{left}+{top}")
PY
)"
matched="${result%% *}"
box="${result#* }"
[ "$matched" != 0 ] || fail "the frozen picture in kitty ($box) is z-render's at no step from 10 to 300"
python3 -c "import sys; w, h = map(int, sys.argv[1].split('+')[0].split('x')); \
  sys.exit(0 if abs(w / h - 4 / 3) < 0.05 else 1)" "$box" ||
  fail "the picture is not at 4:3: $box"
echo "z in kitty, frozen, shows z-render's picture of $matched steps pixel for pixel ($box)"

press f
press e
for i in $(seq 50); do
  shown="$(colors)"
  grep -qiE '#0000AA|#00AA00|#AA0000|#AA5500' <<<"$shown" || break
  sleep 0.1
done
grep -qiE '#0000AA|#00AA00|#AA0000|#AA5500' <<<"$shown" && fail "the picture stays after e: $shown"
wait_status z.status 0 e
echo "after e z has ended with status 0 and the picture is gone"
touch "$WORK/next"

for i in $(seq 100); do
  [ "$(lit)" -gt 50000 ] && break
  sleep 0.1
done
[ "$(lit)" -gt 50000 ] || fail "the unpaced run shows no picture"
kill -TERM "$(cat "$WORK/z2.pid")"
wait_status z2.status 143 SIGTERM
for i in $(seq 50); do
  [ "$(coloured)" -lt 1000 ] && break
  sleep 0.1
done
[ "$(coloured)" -lt 1000 ] || fail "the picture stays after SIGTERM: $(colors)"
echo "after SIGTERM in an unpaced run z has ended with status 143 and the picture is gone"
echo "PASS: z in kitty with kitty graphics"
