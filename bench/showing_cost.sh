#!/usr/bin/env bash
# What showing the picture costs: the CPU of z and of the X server (Xvfb) over a measured
# stretch, beside qix (a classic screen-saver hack) drawing on the same kind of display in
# the same run, and z's resident memory.
#   root      z --root, at the period pace, on 1920 x 1080 and 3840 x 2160 displays;
#   window    z --speed 250 in its 1280 x 960 window on a 1600 x 1200 display;
#   terminal  z --terminal --speed 250 in a 120 x 40 tmux pane (z alone, and the tmux server);
#   fine      z --root --speed 250 on a 3840 x 2160 display, in the exact look and the fine.
# Each program runs on a display of its own, and is measured after a settling time.
# Arguments: the z program, and optionally the seconds measured (15), the seed (5) and the
# runs to make ("root,window,terminal,fine", the default, or some of them).
# Prints a table; the last column says whether each target is met.
set -euo pipefail
z=$(realpath "$1") seconds=${2:-15} seed=${3:-5} runs=${4:-root,window,terminal,fine}
qix=/usr/libexec/xscreensaver/qix
for tool in Xvfb tmux python3 "$qix"; do
  command -v "$tool" >/dev/null || { echo "showing cost: '$tool' is missing, not measured"; exit 0; }
done
exec python3 - "$z" "$qix" "$seconds" "$seed" "$runs" <<'PY'
import atexit, os, shutil, signal, subprocess, sys, tempfile, time

z, qix, seconds, seed = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
runs = sys.argv[5].split(",")
SETTLE = 3.0
TICK = os.sysconf("SC_CLK_TCK")
work = tempfile.mkdtemp(prefix="z-showing-cost-")
atexit.register(shutil.rmtree, work, True)
env = dict(os.environ, SDL_AUDIODRIVER="dummy")

def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime + stime

def status_kb(pid, key):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0

def start_display(size):
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24",
                               "-nolisten", "tcp"], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit("showing cost: Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()

def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

def measure(pids):
    """CPU per cent of a core of each pid over the measured stretch, after settling."""
    time.sleep(SETTLE)
    before = [cpu_seconds(p) for p in pids]
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    return [100 * (cpu_seconds(p) - b) / elapsed for p, b in zip(pids, before)]

def on_display(size, command):
    """(program %, X server %, RSS MB, peak RSS MB) of `command` drawing on a display."""
    server, display = start_display(size)
    program = subprocess.Popen(command, cwd=work, env=dict(env, DISPLAY=display),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        own, x = measure([program.pid, server.pid])
        if program.poll() is not None:
            raise SystemExit("showing cost: %s ended early" % " ".join(command))
        rss = status_kb(program.pid, "VmRSS") / 1024
        peak = status_kb(program.pid, "VmHWM") / 1024
    finally:
        stop(program)
        stop(server)
    return own, x, rss, peak

def in_tmux():
    """(z %, tmux server %, RSS MB, peak RSS MB) of z in a 120 x 40 pane."""
    socket = os.path.join(work, "tmux")
    tmux = ["tmux", "-S", socket]
    subprocess.run(tmux + ["-f", "/dev/null", "new-session", "-d", "-x", "120", "-y", "40",
                           "exec %s --terminal --speed 250 --seed %s --mute" % (z, seed)],
                   check=True, cwd=work, env=dict(env, TERM="xterm-256color"))
    try:
        pane = int(subprocess.run(tmux + ["list-panes", "-F", "#{pane_pid}"], check=True,
                                  capture_output=True, text=True).stdout.split()[0])
        server = int(subprocess.run(tmux + ["display-message", "-p", "#{pid}"], check=True,
                                    capture_output=True, text=True).stdout.strip())
        own, serving = measure([pane, server])
        rss = status_kb(pane, "VmRSS") / 1024
        peak = status_kb(pane, "VmHWM") / 1024
    finally:
        subprocess.run(tmux + ["kill-server"], stderr=subprocess.DEVNULL)
    return own, serving, rss, peak

zroot = [z, "--root", "--seed", seed, "--speed", "period"]
zwindow = [z, "--seed", seed, "--speed", "250", "--mute"]
rows = []
for size, name, command, factor in [("1920x1080", "root 1920x1080", zroot, 1.5),
                                    ("3840x2160", "root 3840x2160", zroot, 1.5),
                                    ("1600x1200", "window 1280x960", zwindow, 3.0)]:
    if name.split()[0] not in runs:
        continue
    q = on_display(size, [qix, "-root"])
    rows.append(("qix " + size, q, None))
    m = on_display(size, command)
    limit = factor * (q[0] + q[1])
    verdict = "CPU %s (<= %.1f x qix = %.1f %%)" % (
        "met" if m[0] + m[1] <= limit else "MISSED", factor, limit)
    if factor < 2:
        verdict += ", RSS %s (peak <= 10 MB)" % ("met" if m[3] <= 10 else "MISSED")
    rows.append(("z " + name, m, verdict))
if "fine" in runs:
    zsaver = [z, "--root", "--seed", seed, "--speed", "250"]
    e = on_display("3840x2160", zsaver)
    rows.append(("z exact 3840x2160 250", e, None))
    f = on_display("3840x2160", zsaver + ["--look", "fine"])
    limit = 2 * (e[0] + e[1])
    rows.append(("z fine 3840x2160 250", f, "CPU %s (<= 2 x exact = %.1f %%), RSS %s (peak <= 48 MB)"
                 % ("met" if f[0] + f[1] <= limit else "MISSED", limit,
                    "met" if f[3] <= 48 else "MISSED")))
if "terminal" in runs:
    t = in_tmux()
    rows.append(("z terminal 120x40", t, "CPU %s (z <= 3 %%)" % ("met" if t[0] <= 3 else "MISSED")))

print("CPU %% of one core over %.0f s after %.0f s settling; seed %s" % (seconds, SETTLE, seed))
print("%-22s %8s %8s %8s %8s %8s  %s" % ("run", "own %", "server %", "total %", "RSS MB",
                                         "peak MB", "target"))
for name, (own, server, rss, peak), verdict in rows:
    print("%-22s %8.1f %8.1f %8.1f %8.1f %8.1f  %s" % (name, own, server, own + server, rss,
                                                       peak, verdict or ""))
print("(server: Xvfb; for the terminal, the tmux server)")
PY
