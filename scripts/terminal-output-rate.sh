#!/usr/bin/env bash
# Measures how many bytes a second z writes to a terminal: z --terminal runs in a tmux pane
# with its output logged, for a few seeds at each speed, running and then frozen.
# Usage: scripts/terminal-output-rate.sh [z program] (default: build/default/apps/z)
# Prints one line per size and speed: the mean over the seeds, running and frozen.
set -euo pipefail
z="$(realpath "${1:-build/default/apps/z}")"
work="$(mktemp -d)"
runs=0  # each run its own tmux server, so that one ending never races the next starting
socket() { echo "$work/tmux-$runs.socket"; }
trap 'tmux -S "$(socket)" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
seconds=5
seeds=(1 2 3 4)

# bytes <columns> <rows> <COLORTERM> <speed> <seed>: "running frozen" bytes a second
# (Run in a command substitution: the caller counts the runs.)
bytes() {
  local socket
  socket="$(socket)"
  tmux -S "$socket" -f /dev/null new-session -d -s z -x "$1" -y "$2" \
    "env COLORTERM='$3' SDL_AUDIODRIVER=dummy '$z' --terminal --mute --drives '$work/d' \
     --seed $5 --speed $4; sleep 600"
  sleep 1
  rm -f "$work/log"
  tmux -S "$socket" pipe-pane -t z -o "cat >>'$work/log'"
  sleep "$seconds"
  local running frozen
  running=$(stat -c %s "$work/log")
  tmux -S "$socket" send-keys -t z f
  sleep 0.5
  frozen=$(stat -c %s "$work/log")
  sleep "$seconds"
  echo "$((running / seconds)) $((($(stat -c %s "$work/log") - frozen) / seconds))"
}

for size in "80 24 -" "120 40 truecolor"; do
  read -r columns rows colors <<<"$size"
  [ "$colors" = - ] && colors=""
  for speed in max 1000 period; do
    total=0
    frozen=0
    for seed in "${seeds[@]}"; do
      tmux -S "$(socket)" kill-server 2>/dev/null || true
      runs=$((runs + 1))
      read -r r f <<<"$(bytes "$columns" "$rows" "$colors" "$speed" "$seed")"
      total=$((total + r))
      frozen=$((frozen + f))
    done
    printf '%sx%s %-9s --speed %-6s running %8d B/s   frozen %d B/s\n' "$columns" "$rows" \
      "${colors:-16-colour}" "$speed" $((total / ${#seeds[@]})) $((frozen / ${#seeds[@]}))
  done
done
