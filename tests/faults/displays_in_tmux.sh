#!/usr/bin/env bash
# Displays that fail the side view, in a real terminal. One takes the connection and never
# answers: Ctrl-C while the window opens shows "^C" and ends with 255; left alone, the run ends
# with exit 1 within 12 s. One goes away while the drawing waits (the window killed by another
# client, the X server ended): exit 1. Each time the terminal is left as it was found (the same
# stty settings, the cursor shown, the colours reset) and nothing from the X library is on it.
# Usage: displays_in_tmux.sh PROGRAM SILENT_DISPLAY_SERVER
set -euo pipefail
program="$1"
silent_server="$2"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

require_tools Xvfb xwd xdotool

# The display server of the case: Xvfb, or one that never answers; its DISPLAY in $display, the
# file of its cookie in XAUTHORITY (for xwd and xdotool here, and the program in the pane).
server=""
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    server=""
}
at_exit stop_server

start_xvfb() {
    xvfb_start 640x480x24 || fail "Xvfb did not start"
    server=$XVFB_PID
    display=$XVFB_DISPLAY
    export XAUTHORITY="$XVFB_AUTHORITY"
}

start_silent() {
    : > "$WORK/silent"
    "$silent_server" x11 > "$WORK/silent" &
    server=$!
    for _ in $(seq 100); do [ -s "$WORK/silent" ] && break; sleep 0.1; done
    display="$(sed -n 's/^DISPLAY=//p' "$WORK/silent")"
    [ -n "$display" ] || fail "the silent display did not start"
    export XAUTHORITY=/dev/null  # it never gets as far as asking
}

# The program under a plain shell (sh, or the one given), so that nothing repairs the terminal
# behind it, answered up to the side view's "j".
run_to_side_view() {
    local shell="${1:-sh}"
    t send-keys "clear; stty -g > $WORK/before; $shell -c 'env -u WAYLAND_DISPLAY DISPLAY=$display XAUTHORITY=$XAUTHORITY $program; echo EXIT=\$?; stty -g > $WORK/after'" Enter
    answer_up_to_side_view
}

wait_for_window() {
    for _ in $(seq 100); do
        xwd -display "$display" -name "sectorplan - zijaanzicht" -silent >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no drawing window"
}

# The exit code the case expects, and the terminal as it was.
check_end() {
    local case="$1" code="$2"
    wait_for "EXIT=$code" 150
    sleep 0.2
    cmp -s "$WORK/before" "$WORK/after" || fail "$case: stty settings differ: $(cat "$WORK/before") / $(cat "$WORK/after")"
    cursor_shown || fail "$case: cursor hidden"
    colours_reset_before "EXIT=$code" || fail "$case: colours not reset"
    # "X connection to :N broken ...", whose start the shell's next line may overwrite.
    if screen_text | grep -qE 'X Error|connection to .* broken|XIO|failed request'; then
        fail "$case: the X library wrote on the terminal"
    fi
    echo "$case: exit $code, terminal restored"
}

tmux_start 80 25

# Ctrl-C typed while SDL waits for the silent display's answer. The terminal sends SIGINT to the
# whole foreground group: dash dies of it at once, a non-interactive bash waits and sees how the
# program ended, and leaves the terminal alone as sh does.
start_silent
run_to_side_view bash
sleep 1
t send-keys C-c
check_end "Ctrl-C at a display that never answers" 255
screen_text | grep -A1 -F 'grafische voorstelling zien ? j/n' | grep -qE '^ *\^C$' || fail "no ^C after the question"
stop_server

# The same display left alone: given up after 10 s.
start_silent
run_to_side_view
asked=$(($(date +%s%N) / 1000000))
wait_for "EXIT=" 150
took=$(($(date +%s%N) / 1000000 - asked))
[ "$took" -lt 12000 ] || fail "a display that never answers took $took ms"
check_end "a display that never answers, left alone ($took ms)" 1
stop_server

# The window killed by another client while the drawing waits.
start_xvfb
run_to_side_view
wait_for_window
DISPLAY="$display" xdotool search --name "sectorplan - zijaanzicht" windowkill
check_end "the window killed" 1
stop_server

# The X server ended while the drawing waits.
start_xvfb
run_to_side_view
wait_for_window
stop_server
check_end "the X server ended" 1
echo "displays in tmux: ok"
