#!/usr/bin/env bash
# How fast z runs in a window against z-render: z, unpaced with a fixed seed, runs in a
# 1280 x 960 window on a virtual display and prints its steps of each second (--stats); then
# z-render runs the same seed for as many steps as z made, timed from start to end.
# Arguments: the z program, the z-render program, and optionally the seed and the seconds.
set -euo pipefail
z=$1 zrender=$2 seed=${3:-5} seconds=${4:-8}
for tool in Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "window rate: '$tool' is missing, not measured"; exit 0; }
done
work=$(mktemp -d)
xvfb="" zpid=""
cleanup() {
  [ -n "$zpid" ] && kill "$zpid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$work" && exec env SDL_AUDIODRIVER=dummy "$z" --seed "$seed" --stats 2>"$work/stats" >/dev/null) &
zpid=$!
sleep "$seconds"
kill "$zpid" 2>/dev/null || true
wait "$zpid" 2>/dev/null || true
zpid=""

# "z: 451273 steps/s, 60 frames/s" once a second: the first second includes the start-up.
python3 - "$work/stats" "$zrender" "$seed" <<'PY'
import re, statistics, subprocess, sys, time
stats, zrender, seed = sys.argv[1], sys.argv[2], sys.argv[3]
lines = [m for m in (re.match(r"z: (\d+) steps/s, (\d+) frames/s", l) for l in open(stats)) if m]
if len(lines) < 3:
    print("window rate: not measured, z printed %d --stats lines" % len(lines))
    sys.exit(0)
steps = [int(m.group(1)) for m in lines]
frames = [int(m.group(2)) for m in lines[1:]]
window = statistics.median(steps[1:])
total = sum(steps)
start = time.perf_counter()
subprocess.run([zrender, "--seed", seed, "--steps", str(total), "--digest"], check=True,
               stdout=subprocess.DEVNULL)
headless = total / (time.perf_counter() - start)
print("window steps per second: %.0f (median of %d seconds, %.0f frames/s)"
      % (window, len(steps) - 1, statistics.median(frames)))
print("headless steps per second: %.0f (%d steps)" % (headless, total))
print("window/headless rate ratio: %.2f" % (window / headless))
PY
