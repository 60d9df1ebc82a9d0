#!/usr/bin/env bash
# z --terminal=sixel on a pseudo-terminal that reports 65535 x 65535 pixels, more than any
# screen has: the picture comes as a sixel image of bounded size, z's memory stays small,
# and "e" ends z with the terminal put back; so does an abort (a library's, as an allocation
# that fails ends it).
# Arguments: the z program (the others unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

[ -x "$1" ] || fail "no program at $1"
z="$(realpath "$1")"

python3 - "$z" <<'PY'
import fcntl, os, pty, re, resource, select, signal, struct, sys, termios, time

z = sys.argv[1]

def start():
    pid, fd = pty.fork()
    if pid == 0:
        # The size z reads from its terminal: 80 x 24 cells of 65535 x 65535 pixels in all.
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 65535, 65535))
        env = dict(os.environ, TERM="xterm-256color", SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        os.execve(z, [z, "--terminal=sixel", "--mute", "--seed", "5", "--drives", "/nonexistent"],
                  env)
    return pid, fd

def fail(message):
    print("FAIL: " + message)
    try:
        os.kill(pid, 9)
    except ProcessLookupError:
        pass
    sys.exit(1)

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
def image_shown(out):
    found = image.search(out)
    return found is not None and b"\x1b\\" in out[found.end():]

def wait_for_end(what):
    deadline = time.monotonic() + 10
    while True:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return status
        if time.monotonic() > deadline:
            fail("z still runs 10 s after " + what)
        read_for(0.1)

pid, fd = start()
output = b""
read_for(20, image_shown)
found = image.search(output)
if not found:
    fail("no sixel image within 20 s: %r" % output[-300:])
width, height = int(found.group(1)), int(found.group(2))
if width > 4096 or height > 3072 or width <= 0 or height <= 0:
    fail("a sixel image of %d x %d pixels" % (width, height))
print("a sixel image of %d x %d pixels" % (width, height))
os.write(fd, b"e")
status = wait_for_end('"e"')
if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
    fail("z ended with status %d" % status)
if b"\x1b[?1049l" not in output[found.end():]:
    fail("the terminal was not put back: %r" % output[-200:])
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
if peak > 1024:
    fail("z used %d MB" % peak)
print("a bounded image, %d MB at most, the terminal put back at the end" % peak)
os.close(fd)

# An abort, as a library's that cannot allocate: the terminal is put back, then z ends by it.
pid, fd = start()
output = b""
read_for(20, image_shown)
if not image_shown(output):
    fail("no sixel image within 20 s the second time")
shown = len(output)
os.kill(pid, signal.SIGABRT)
status = wait_for_end("SIGABRT")
if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != signal.SIGABRT:
    fail("z did not end by the abort: status %d" % status)
mode = termios.tcgetattr(fd)
if b"\x1b[?1049l" not in output[shown:] or not mode[3] & termios.ECHO or not mode[3] & termios.ICANON:
    fail("an abort left the terminal as z had it: %r" % output[-200:])
print("PASS: an abort puts the terminal back too")
PY
