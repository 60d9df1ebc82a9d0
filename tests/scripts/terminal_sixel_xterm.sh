#!/usr/bin/env bash
# z --terminal=sixel for real, in xterm emulating a terminal with sixel graphics, under Xvfb:
# the pattern is drawn as an image in exactly the screen's colours, crisp, with no blends
# between pixels, on black. Sixel colours are whole percents, which xterm takes back to the
# nearest intensity: 170 is sent as 67 % and shows as 171, 85 as 33 % and shows as 84.
# Arguments: the z program (the others unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

[ -x "$1" ] || fail "no program at $1"
require_tools xterm Xvfb xwd convert
z="$(realpath "$1")"
WORK="$(mktemp -d)"
trap stop_session EXIT

XVFB_SCREEN=800x600x24 start_xvfb
start_terminal xterm.log xterm -ti vt340 -xrm 'XTerm*decTerminalID: vt340' -bg white -fg black \
  -geometry 80x24+0+0 -fa Monospace -fs 10 -e env SDL_AUDIODRIVER=dummy \
  "$z" --terminal=sixel --mute --drives d --seed 5 --speed 200

# Every colour on the screen with its count of pixels.
colors() { screenshot "$WORK/shot.png" && convert "$WORK/shot.png" -format %c histogram:info:-; }
count() { sed -n "s/^ *\([0-9]*\):.*$1.*/\1/p" <<<"$2" | head -n1; }

# Waits (at most 20 s) until the pattern has drawn in all three of palette 0's colours: how
# soon each appears depends on how fast this machine runs z.
all_shown() {
  local color
  for color in '#0000AB' '#AB5400' '#00AB00' '#AB0000'; do
    [ -n "$(count "$color" "$shown")" ] || return 1
  done
}
for i in $(seq 200); do
  shown="$(colors)"
  all_shown && break
  sleep 0.1
done
all_shown || fail "the picture never showed all of palette 0 on blue: $shown"
# The screen's four colours, the black around the picture, xterm's white border: nothing else.
others="$(grep -viE '#0000AB|#AB5400|#00AB00|#AB0000|#000000|#FFFFFF' <<<"$shown" || true)"
[ -z "$others" ] || fail "colours the screen does not have (blended pixels?): $others"
echo "the pattern is drawn in sixels in exactly palette 0 on blue, crisp"
echo "PASS: z in xterm with sixel graphics"
