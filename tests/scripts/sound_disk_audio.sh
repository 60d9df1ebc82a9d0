#!/usr/bin/env bash
# The tones reach the audio device: with SDL's disk audio driver (signed 16-bit mono samples
# at 44100 a second written to a file), leaving the title screen and pressing "a" (AutoRun
# on) must give one 440 Hz square wave of two clock ticks (about 110 ms), centred on zero.
# Arguments: the z program, the z-render program (unused).
set -euo pipefail
source "$(dirname "$0")/lib/desktop_session.sh"

z="$1"
require_tools Xvfb xwininfo xdotool sox
audio_name=audio.raw
start_session "$z" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio_name"
audio="$WORK/$audio_name"

# Leave the title screen and freeze the display at once, so that no pattern runs (and no
# run-time error can add its cue) while "a" (AutoRun on: 440 Hz for 2 ticks) sounds.
send_keys x f
sleep 1
send_keys a
sleep 1
send_keys e
status=0
wait_for_exit 10 || status=$?
[ "$status" -eq 0 ] || fail "z ended with status $status: $(cat "$WORK/z.log")"
[ -s "$audio" ] || fail "no audio was written to $audio: $(cat "$WORK/z.log")"

raw=(-t raw -r 44100 -e signed -b 16 -c 1)
total="$(sox "${raw[@]}" "$audio" -n stat 2>&1 | sed -n 's/^Length (seconds): *//p')"
echo "audio written: $total s"
# The sounding part: everything between the first and the last sample above 0.5% of full
# scale (the tone ramps up and down within 1.5 ms).
sox "${raw[@]}" "$audio" "$WORK/tone.wav" silence 1 1 0.5% reverse silence 1 1 0.5% reverse
stats="$(sox "$WORK/tone.wav" -n stat 2>&1)"
length="$(sed -n 's/^Length (seconds): *//p' <<<"$stats")"
# The fundamental from the sign changes of the square wave (two per period).
frequency="$(sox "$WORK/tone.wav" -t dat - | awk -v seconds="$length" '
  /^;/ { next }
  { s = ($2 > 0) ? 1 : ($2 < 0 ? -1 : 0)
    if (s != 0 && last != 0 && s != last) changes++
    if (s != 0) last = s }
  END { printf "%.1f", changes / 2 / seconds }')"
mean="$(sed -n 's/^Mean    amplitude: *//p' <<<"$stats")"
peak="$(sed -n 's/^Maximum amplitude: *//p' <<<"$stats")"
echo "tone: $length s, about $frequency Hz, mean $mean, peak $peak"

awk -v l="$length" 'BEGIN { exit !(l >= 0.095 && l <= 0.125) }' ||
  fail "the tone lasts $length s; two clock ticks are 0.110 s"
awk -v f="$frequency" 'BEGIN { exit !(f >= 418 && f <= 462) }' ||
  fail "the tone's frequency is about $frequency Hz, not 440"
awk -v m="$mean" 'BEGIN { if (m < 0) m = -m; exit !(m <= 0.01) }' ||
  fail "the tone has a DC offset (mean amplitude $mean)"
awk -v p="$peak" 'BEGIN { exit !(p >= 0.1 && p <= 0.6) }' ||
  fail "the tone's peak $peak is not a moderate loudness"
echo "PASS: one 440 Hz tone of two clock ticks, centred on zero"
