#!/usr/bin/env bash
# SIGTERM and SIGHUP from outside, at a prompt with half a number typed and while the drawing is
# shown (Xvfb): the program dies of the signal, and the terminal it leaves is as it found it, with
# the same stty settings, the cursor visible and the colours reset for the shell's next text.
# Usage: signals_in_tmux.sh PROGRAM
set -euo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

require_tools tmux Xvfb xwd
xvfb_start 640x480x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
display="$XVFB_DISPLAY"
export XAUTHORITY="$XVFB_AUTHORITY"  # for xwd here and the program in the pane
tmux_start 80 25

at_prompt() {
    wait_for "geef de hoogte van het zwaartepunt"
    t send-keys 6
    sleep 0.2
}

at_drawing() {
    answer_up_to_side_view
    for _ in $(seq 100); do
        xwd -display "$display" -name "sectorplan - zijaanzicht" -silent >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no drawing window"
}

for place in at_prompt at_drawing; do
    for signal in TERM HUP; do
        # An interactive shell puts back the settings of a job killed by a signal: the program
        # runs under a plain one, so that what it leaves is what the second stty sees.
        t send-keys "clear; stty -g > $WORK/before; bash -c 'DISPLAY=$display XAUTHORITY=$XAUTHORITY $program; echo EXIT=\$?; stty -g > $WORK/after'" Enter
        "$place"
        kill -s "$signal" "$(pane_program_pid "$program")"
        code=$((128 + $(kill -l "$signal")))
        wait_for "EXIT=$code"
        sleep 0.2
        cmp -s "$WORK/before" "$WORK/after" || fail "$signal $place: stty settings differ: $(cat "$WORK/before") / $(cat "$WORK/after")"
        [ "$(t display -p '#{cursor_flag}')" = 1 ] || fail "$signal $place: cursor hidden"
        line="$(t capture-pane -p -e | grep -F "EXIT=$code")"
        # tmux marks default colours with 39 and 49; any other colour before the text was left on.
        case "${line%%EXIT*}" in *$'\e[3'[0-7]m* | *$'\e[9'[0-7]m* | *$'\e[4'[0-7]m*) fail "$signal $place: colours not reset: $(printf %q "$line")" ;; esac
        echo "$signal $place: terminal restored"
    done
done
echo "signals in tmux: ok"
