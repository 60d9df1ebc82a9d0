#!/usr/bin/env bash
# How fast z runs in a window against z-render over the same steps of the same seed: z,
# unpaced, runs in a 1280 x 960 window on a virtual display and prints the steps of each
# second (--stats); the steps of its whole seconds after the first (which holds the start-up),
# from step k1 to k2, are then timed in z-render as the time of k2 steps less that of k1
# (twice, averaged).
# Three such rounds; the last line gives the median of their ratios.
# Arguments: the z program, the z-render program, and optionally the seed.
set -euo pipefail
z=$(realpath "$1") zrender=$(realpath "$2") seed=${3:-5}
readonly rounds=3
for tool in Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "window rate: '$tool' is missing, not measured"; exit 0; }
done
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

python3 - "$z" "$zrender" "$seed" "$rounds" "$work" <<'PY'
import os, re, statistics, subprocess, sys, time
z, zrender, seed, rounds, work = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
LINE = re.compile(rb"z: (\d+) steps/s, (\d+) frames/s")
env = dict(os.environ, SDL_AUDIODRIVER="dummy")

def headless_seconds(steps):
    start = time.perf_counter()
    subprocess.run([zrender, "--seed", seed, "--steps", str(steps), "--digest"], check=True,
                   stdout=subprocess.DEVNULL)
    return time.perf_counter() - start

ratios = []
for round_ in range(1, rounds + 1):
    window = subprocess.Popen([z, "--seed", seed, "--stats"], cwd=work, env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seconds = []
    try:
        for _ in range(7):
            m = LINE.match(window.stderr.readline())
            if not m:
                break
            seconds.append((int(m.group(1)), int(m.group(2))))
    finally:
        window.terminate()
        window.wait()
    if len(seconds) < 3:
        print("round %d: not measured, z printed %d --stats lines" % (round_, len(seconds)))
        continue
    first = seconds[0][0]
    last = sum(s for s, _ in seconds)
    rate = (last - first) / (len(seconds) - 1)
    # The same steps headless, timed twice and averaged: on a shared machine one timing
    # alone drifts by a tenth or more.
    timings = [headless_seconds(last) - headless_seconds(first) for _ in range(2)]
    headless = (last - first) / statistics.mean(timings)
    ratios.append(rate / headless)
    print("round %d: window %.0f steps/s (steps %d to %d, %d seconds, %.0f frames/s), "
          "headless %.0f steps/s, ratio %.2f"
          % (round_, rate, first, last, len(seconds) - 1,
             statistics.median(f for _, f in seconds[1:]), headless, ratios[-1]))
if ratios:
    print("window/headless rate ratio: %.2f" % statistics.median(ratios))
else:
    print("window/headless rate ratio: not measured")
PY
