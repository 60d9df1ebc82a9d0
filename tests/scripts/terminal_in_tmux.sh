#!/usr/bin/env bash
# z --terminal for real, inside tmux at two sizes (one in 24-bit colour, one in the 16 ANSI
# colours): the title screen's texts, the pattern in the colours of the palette in use before
# and after "p", nothing written while frozen, the picture refitted at 4:3 after a resize,
# the global tailor screen after "t", and the terminal given back as it was after "e", after
# SIGTERM and after Ctrl-C in value entry; and a paced run with a fixed seed, frozen, shows
# cell for cell what z-render's picture of the same seed and steps shows on the same terminal.
# Arguments: the z program, the z-render program, the test window (unused), the painter of
# picture files on a terminal.
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"
colors_of="$(dirname "$0")/lib/pane_colors.py"

[ -x "$1" ] || fail "no program at $1"
require_tools tmux python3
z="$(realpath "$1")"
render="$(realpath "$2")"
paint="$(realpath "$4")"
WORK="$(mktemp -d)"
PANES=0  # each pane its own tmux server, so that one ending never races the next starting
tmx() { tmux -S "$WORK/tmux-$PANES.socket" "$@"; }
end_tmux() {
  # Every pane's server: a server left behind would keep whatever the test inherited open.
  local pane
  for pane in $(seq 0 "$PANES"); do
    tmux -S "$WORK/tmux-$pane.socket" kill-server 2>/dev/null || true
  done
  stop_session
}
trap end_tmux EXIT

pane() { tmx capture-pane -p -t z "$@"; }

wait_for() {  # <text> [seconds]: until the pane shows the text
  local i
  for i in $(seq $((${2:-10} * 10))); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the pane never showed \"$1\": $(pane)"
}

# The colours and box of the picture now on the pane (see lib/pane_colors.py).
picture() { pane -e -N | python3 "$colors_of"; }

# Waits until the picture's colours match the pattern (a regular expression over the line
# of pane_colors.py) with a pattern colour among them; sets `shown`.
wait_picture() {  # <pattern> <what>
  local i
  for i in $(seq 100); do
    shown="$(picture)"
    [[ "$shown" =~ $1 && "$shown" != "colors 1 box"* ]] && return 0
    sleep 0.1
  done
  fail "$2: not on the pane: $shown"
}

# A shell in a tmux pane of the given size, COLORTERM as given, in the scratch folder.
start_pane() {  # <columns> <rows> <COLORTERM or "">
  tmx kill-server 2>/dev/null || true
  PANES=$((PANES + 1))
  tmx -f /dev/null new-session -d -s z -x "$1" -y "$2" \
    "env -u DISPLAY -u WAYLAND_DISPLAY COLORTERM='$3' SDL_AUDIODRIVER=dummy PS1='$ ' \
     bash --norc --noprofile"
  tmx set-option -t z status off
  tmx send-keys -t z "cd '$WORK'" Enter
}

# Starts z in the pane; its process id lands in z.pid, its exit status in the pane's text.
start_z() {
  rm -f "$WORK/z.pid"
  tmx send-keys -t z "clear; sh -c 'echo \$\$ >z.pid; exec \"$z\" --terminal'; echo z-ended-\$?" Enter
  wait_for "Strike any key to continue."
}

# After z has ended: its status, the normal screen back, the cursor shown, colours reset.
expect_restored() {  # <status> <how it ended>
  wait_for "z-ended-$1"
  [ "$(tmx display -p -t z '#{alternate_on}')" = 0 ] || fail "$2: the alternate screen stays on"
  [ "$(tmx display -p -t z '#{cursor_flag}')" = 1 ] || fail "$2: the cursor stays hidden"
  tmx send-keys -t z "echo after-z" Enter
  wait_for "after-z"
  local line
  line="$(pane -e | grep -F after-z | tail -n 1)"
  [[ "$line" != *$'\e['* ]] || fail "$2: colours are left on: $(cat -v <<<"$line")"
  echo "$2: the terminal is restored"
}

# The place a 4:3 picture takes on a terminal of cells twice as tall as wide.
expected_box() {  # <columns> <rows>
  python3 - "$1" "$2" <<'PY'
import sys
columns, rows = int(sys.argv[1]), int(sys.argv[2])
h = rows
w = int(4 / 3 * h * 2 + 0.5)
if w > columns:
    w = columns
    h = int(w / (4 / 3 * 2) + 0.5)
print((columns - w) // 2, (rows - h) // 2, w, h)
PY
}

run_at() {  # <columns> <rows> <COLORTERM> <second columns> <second rows>
  local shown label="$1x$2${3:+ in 24-bit colour}"
  start_pane "$1" "$2" "$3"
  start_z
  pane | grep -qF "Two dots, five rules, endless patterns" || fail "$label: no title texts"
  echo "$label: the title screen is readable"

  tmx send-keys -t z x
  # Background 1 (blue) with palette 0: green, red, brown; some of them drawn on the blue.
  wait_picture '^colors 1(,2)?(,4)?(,6)? box' "$label: palette 0 on blue"
  tmx send-keys -t z f
  shown="$(picture)"
  [[ "$shown" == *" box $(expected_box "$1" "$2")" ]] ||
    fail "$label: the picture is not at 4:3 in $(expected_box "$1" "$2"): $shown"
  echo "$label: the pattern shows in palette 0 on blue, at 4:3 ($shown)"

  tmx send-keys -t z p
  wait_picture '^colors 1(,3)?(,5)?(,7)? box' "$label: palette 1 after p"
  echo "$label: after p the pattern shows in palette 1 ($shown)"

  # The first pattern's hint leaves the title by itself; after that nothing is written.
  local i
  for i in $(seq 50); do
    [ "$(tmx display -p -t z '#{pane_title}')" = "Z — 18 steps/s" ] && break
    sleep 0.1
  done
  rm -f "$WORK/pane.log"
  tmx pipe-pane -t z -o "cat >>'$WORK/pane.log'"
  sleep 1.5
  [ ! -s "$WORK/pane.log" ] || fail "$label: $(stat -c %s "$WORK/pane.log") bytes written while frozen"
  echo "$label: nothing is written while frozen"
  tmx pipe-pane -t z

  tmx resize-window -t z -x "$4" -y "$5"
  for i in $(seq 50); do
    shown="$(picture)"
    [[ "$shown" == *" box $(expected_box "$4" "$5")" ]] && break
    sleep 0.1
  done
  [[ "$shown" == *" box $(expected_box "$4" "$5")" ]] ||
    fail "$label: after a resize to $4x$5 the picture is not in $(expected_box "$4" "$5"): $shown"
  echo "$label: resized to $4x$5, the picture refits ($shown)"

  tmx send-keys -t z f t
  wait_for "Global Z Parameters"
  for text in "Generations on screen:" "Boredom Threshold:" "Number of Palettes:" \
    "ESC to return."; do
    pane | grep -qF "$text" || fail "$label: the tailor screen lacks \"$text\""
  done
  echo "$label: t shows the global tailor screen"
  tmx send-keys -t z Escape
  sleep 0.3
  tmx send-keys -t z e
  expect_restored 0 "$label, e"
}

run_at 100 32 truecolor 72 40
run_at 70 24 "" 120 30

# The pane of z, frozen after a paced run from a fixed seed, equals the pane of z-render's
# picture after some number of steps near what the time allowed.
start_pane 90 30 truecolor
tmx send-keys -t z "'$z' --terminal --mute --drives d --seed 5 --speed 10" Enter
sleep 3
tmx send-keys -t z f
sleep 0.5
pane -e -N | python3 "$colors_of" --cells >"$WORK/z.cells"
shown="$(picture)"
[[ "$shown" =~ ^colors\ 1,[0-9] ]] || fail "the paced run left no pattern to compare: $shown"
tmx send-keys -t z f e
tmx kill-server
PANES=$((PANES + 1))
tmx -f /dev/null new-session -d -s z -x 90 -y 30 "env COLORTERM=truecolor bash --norc --noprofile"
tmx set-option -t z status off
matched=""
for steps in $(seq 20 45); do
  (cd "$WORK" && "$render" --seed 5 --steps "$steps" --pic "steps.pic" >/dev/null)
  tmx respawn-pane -k -t z "'$paint' '$WORK/steps.pic' 1 0"
  sleep 0.3
  pane -e -N | python3 "$colors_of" --cells >"$WORK/render.cells"
  if cmp -s "$WORK/render.cells" "$WORK/z.cells"; then
    matched="$steps"
    break
  fi
done
[ -n "$matched" ] || fail "z's frozen pane matches z-render's picture at no step from 20 to 45"
echo "z --terminal --seed 5, frozen, shows z-render's picture of $matched steps cell for cell"

# Without --speed z runs at the period pace, and the title says it after the first pattern's
# hint; Ctrl+F11 and Ctrl+F12 step the speed along the window's ladder, which holds the
# period pace, and the title tells the new pace for a moment as the window does over its
# picture, and then says it as the window's title does; so with a save. The shell's title
# comes back at the end.
start_pane 80 25 ""
title() { tmx display -p -t z '#{pane_title}'; }
wait_title() {  # <title> <after what>
  local i
  for i in $(seq 50); do
    [ "$(title)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "after $2 the title is \"$(title)\", not \"$1\""
}
tmx send-keys -t z "printf '\\033]2;the shell\\033\\\\'" Enter
wait_title "the shell" "printf"
tmx send-keys -t z "'$z' --terminal --mute --drives d --seed 5; echo z-ended-\$?" Enter
wait_title "Z — Ctrl+F11/Ctrl+F12: slower/faster" "the first pattern"
wait_title "Z — 18 steps/s" "the hint's two seconds"
tmx send-keys -t z C-F12
wait_title "Z — Pace: 30 steps/s" "Ctrl+F12"
wait_title "Z — 30 steps/s" "Ctrl+F12's message"
tmx send-keys -t z C-F12 C-F11 C-F11
wait_title "Z — 18 steps/s" "Ctrl+F12 and Ctrl+F11 twice (60, 30, 18)"
tmx send-keys -t z s
wait_title "Z — Saved A:Z0.PRM  $WORK/d/A/Z0.PRM" "s"
[ -f "$WORK/d/A/Z0.PRM" ] || fail "\"s\" saved no d/A/Z0.PRM"
tmx send-keys -t z e
expect_restored 0 "e after changing the speed"
wait_title "the shell" "e"
echo "the period pace by default; Ctrl+F11, Ctrl+F12 and s told in the title; the shell's title is back"

start_pane 80 25 ""
start_z
kill -TERM "$(cat "$WORK/z.pid")"
expect_restored 143 "SIGTERM"

start_z
tmx send-keys -t z x
sleep 0.5
tmx send-keys -t z t Enter
sleep 0.5
tmx send-keys -t z C-c
expect_restored 0 "Ctrl-C in value entry"
echo "PASS: z in the terminal under tmux"
