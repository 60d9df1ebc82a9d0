#!/usr/bin/env bash
# z under Debian's screen-saver daemon on a virtual display, with a HOME whose settings run
# only z: `xscreensaver-command -activate` shows the pattern on the whole screen (and not the
# daemon's box for a hack that failed), `-deactivate` ends z within a second. The daemon
# launches no hack as root, so as root the daemon runs as the user nobody. The screenshot
# stays in the build folder (screensaver_daemon.png).
# Arguments: the z program, the z-render program (unused), the test-window program (unused).
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/desktop_session.sh"
source "$here/lib/window_picture.sh"
source "$here/lib/screensaver.sh"
z="$(realpath "$1")"
shots="$(dirname "$1")"
require_tools Xvfb xwd convert xscreensaver xscreensaver-command
DAEMON_PID=""
stop_daemon_session() {
  if [ -n "$DAEMON_PID" ]; then kill "$DAEMON_PID" 2>/dev/null || true; fi
  stop_screensaver_session
}
start_screensaver_session
trap stop_daemon_session EXIT

# Everything the daemon's user reads or writes lives in the scratch folder: a copy of z (the
# build folder may be private) with the screen saver it becomes beside it, the hack that
# records its process id, and HOME.
chmod 755 "$WORK"
mkdir -p "$WORK/bin" "$WORK/home" "$WORK/run"
cp "$z" "$WORK/bin/z"
cp "$(dirname "$z")/z-saver" "$WORK/bin/z-saver"
cat >"$WORK/bin/z-hack" <<HACK
#!/bin/sh
echo \$\$ >"$WORK/run/z.pid"
exec "$WORK/bin/z" "\$@"
HACK
chmod 755 "$WORK/bin" "$WORK/bin/z" "$WORK/bin/z-saver" "$WORK/bin/z-hack"
cat >"$WORK/home/.xscreensaver" <<SETTINGS
mode: one
selected: 0
timeout: 0:30:00
lock: False
fade: False
unfade: False
splash: False
dpmsEnabled: False
programs:                               \\
        "Z"  $WORK/bin/z-hack --root    \\n\\
SETTINGS
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$WORK/home" "$WORK/run"
  as_user=(runuser -u nobody --)
fi
as_daemon_user() { "${as_user[@]}" env HOME="$WORK/home" DISPLAY="$DISPLAY" "$@"; }

as_daemon_user sh -c "echo \$\$ >'$WORK/run/daemon.pid'; exec xscreensaver -no-splash -verbose" \
  >"$WORK/daemon.log" 2>&1 &
for attempt in $(seq 300); do
  as_daemon_user xscreensaver-command -version >/dev/null 2>&1 && break
  sleep 0.1
done
DAEMON_PID="$(cat "$WORK/run/daemon.pid")"
as_daemon_user xscreensaver-command -version >/dev/null 2>&1 ||
  fail "the daemon did not start: $(tail -n 20 "$WORK/daemon.log"; cat "$WORK/home/.xscreensaver")"

as_daemon_user xscreensaver-command -activate >/dev/null
for attempt in $(seq 100); do
  [ -s "$WORK/run/z.pid" ] && break
  sleep 0.1
done
[ -s "$WORK/run/z.pid" ] || fail "the daemon started no z: $(tail -n 20 "$WORK/daemon.log")"
Z_PID="$(cat "$WORK/run/z.pid")"
png="$shots/screensaver_daemon.png"
wait_for_pattern "$png" "1280x960+0+32" ||
  fail "no pattern on the screen: $(tail -n 20 "$WORK/daemon.log")"
echo "activated: z (pid $Z_PID, user $(ps -o user= -p "$Z_PID")) shows $(colors_only "$png" 1280x960+0+32 "${GRAPHICS_COLORS[@]}")"

as_daemon_user xscreensaver-command -deactivate >/dev/null
ended() { local state; state="$(ps -o stat= -p "$Z_PID" 2>/dev/null)" || return 0; [[ "$state" == Z* ]]; }
for attempt in $(seq 10); do
  ended && break
  sleep 0.1
done
ended || fail "z still runs a second after -deactivate"
grep "z-hack" "$WORK/daemon.log" | grep -q "crashed\|exited\|signal" &&
  fail "the daemon reports a failed hack: $(grep "z-hack" "$WORK/daemon.log")"
Z_PID=""
echo "deactivated: z ended within a second"
echo PASS
