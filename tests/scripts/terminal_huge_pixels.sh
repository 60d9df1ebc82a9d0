#!/usr/bin/env bash
# z --terminal=sixel on a pseudo-terminal that reports 65535 x 65535 pixels, more than any
# screen has: the picture comes as a sixel image of bounded size, z's memory stays small,
# and "e" ends z with the terminal put back.
# Arguments: the z program (the others unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

[ -x "$1" ] || fail "no program at $1"
z="$(realpath "$1")"

python3 - "$z" <<'PY'
import fcntl, os, pty, re, resource, select, struct, sys, termios, time

z = sys.argv[1]
pid, fd = pty.fork()
if pid == 0:
    # The size z reads from its terminal: 80 x 24 cells of 65535 x 65535 pixels in all.
    fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 65535, 65535))
    env = dict(os.environ, TERM="xterm-256color", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    os.execve(z, [z, "--terminal=sixel", "--mute", "--seed", "5", "--drives", "/nonexistent"], env)

def fail(message):
    print("FAIL: " + message)
    try:
        os.kill(pid, 9)
    except ProcessLookupError:
        pass
    sys.exit(1)

output = b""
def read_for(seconds, until=None):
    global output
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            try:
                chunk = os.read(fd, 1 << 20)
            except OSError:
                return
            if not chunk:
                return
            output += chunk
            if until is not None and until(output):
                return

image = re.compile(rb'\x1bP[0-9;]*q"1;1;(\d+);(\d+)')
read_for(20, lambda out: image.search(out) is not None and b"\x1b\\" in out[image.search(out).end():])
found = image.search(output)
if not found:
    fail("no sixel image within 20 s: %r" % output[-300:])
width, height = int(found.group(1)), int(found.group(2))
if width > 4096 or height > 3072 or width <= 0 or height <= 0:
    fail("a sixel image of %d x %d pixels" % (width, height))
print("a sixel image of %d x %d pixels" % (width, height))

os.write(fd, b"e")
read_for(10, lambda out: b"\x1b[?1049l" in out)
deadline = time.monotonic() + 10
while True:
    done, status = os.waitpid(pid, os.WNOHANG)
    if done:
        break
    if time.monotonic() > deadline:
        fail("z still runs 10 s after \"e\"")
    read_for(0.1)
if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
    fail("z ended with status %d" % status)
if b"\x1b[?1049l" not in output[found.end():]:
    fail("the terminal was not put back: %r" % output[-200:])
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
if peak > 1024:
    fail("z used %d MB" % peak)
print("PASS: a bounded image, %d MB at most, the terminal put back at the end" % peak)
PY
