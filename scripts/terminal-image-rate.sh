#!/usr/bin/env bash
# Measures how many bytes a second z writes to a terminal that draws the graphics screen as
# images: kitty images in kitty, sixel images in xterm, each an 800 x 600 window on a virtual
# X display, z's output logged by script(1) on its way, for a few seeds at each speed,
# running and then frozen.
# Usage: scripts/terminal-image-rate.sh [z program] (default: build/default/apps/z)
# Prints one line per terminal and speed: the mean over the seeds, running and frozen.
set -euo pipefail
source "$(dirname "$0")/../tests/scripts/lib/desktop_session.sh"
z="$(realpath "${1:-build/default/apps/z}")"
WORK="$(mktemp -d)"
trap stop_session EXIT
seconds=5
seeds=(1 2 3 4)
XVFB_SCREEN=1024x768x24 start_xvfb

# bytes <terminal> <picture> <speed> <seed>: sets RUNNING and FROZEN, bytes a second
bytes() {
  local command="env SDL_AUDIODRIVER=dummy '$z' --terminal=$2 --mute --drives '$WORK/d'"
  command+=" --seed $4 --speed $3"
  rm -f "$WORK/log"
  case "$1" in
    kitty)
      start_terminal kitty.log env LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE \
        -o linux_display_server=x11 -o remember_window_size=no -o initial_window_width=800 \
        -o initial_window_height=600 script -qfc "$command" "$WORK/log"
      ;;
    xterm)
      start_terminal xterm.log xterm -ti vt340 -xrm 'XTerm*decTerminalID: vt340' \
        -geometry 80x24+0+0 -fa Monospace -fs 13 -e script -qfc "$command" "$WORK/log"
      ;;
  esac
  local window=""
  for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --class "^$1\$" 2>/dev/null | head -n1)" &&
      [ -n "$window" ] && [ -e "$WORK/log" ] && break
    sleep 0.1
  done
  sleep 1
  local start running frozen
  start=$(stat -c %s "$WORK/log")
  sleep "$seconds"
  running=$(($(stat -c %s "$WORK/log") - start))
  xdotool windowfocus --sync "$window" key f
  sleep 0.5
  frozen=$(stat -c %s "$WORK/log")
  sleep "$seconds"
  RUNNING=$((running / seconds))
  FROZEN=$((($(stat -c %s "$WORK/log") - frozen) / seconds))
  kill "$TERMINAL_PID" 2>/dev/null || true
  wait "$TERMINAL_PID" 2>/dev/null || true
  TERMINAL_PID=""
}

for terminal in "kitty kitty" "xterm sixel"; do
  read -r program picture <<<"$terminal"
  for speed in max 1000 period; do
    total=0
    frozen=0
    for seed in "${seeds[@]}"; do
      bytes "$program" "$picture" "$speed" "$seed"
      total=$((total + RUNNING))
      frozen=$((frozen + FROZEN))
    done
    printf '%-6s %-6s --speed %-6s running %8d B/s   frozen %d B/s\n' "$program" "$picture" \
      "$speed" $((total / ${#seeds[@]})) $((frozen / ${#seeds[@]}))
  done
done
