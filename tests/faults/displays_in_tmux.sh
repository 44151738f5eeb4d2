#!/usr/bin/env bash
# Displays that fail the side view, in a real terminal. One takes the connection and never
# answers: Ctrl-C while the window opens shows "^C" and ends with 255; left alone, the run ends
# with exit 1 within 12 s. One goes away while the drawing waits (the window killed by another
# client, the X server ended): exit 1. Each time the terminal is left as it was found (the same
# stty settings, the cursor visible, the colours reset) and nothing from the X library is on it.
# Usage: displays_in_tmux.sh PROGRAM SILENT_DISPLAY_SERVER
set -euo pipefail
program="$1"
silent_server="$2"
sock="sectorplan-displays-$$"
work="$(mktemp -d)"
t() { tmux -L "$sock" "$@"; }
xvfb=""
silent=""
# Ends a server started here, if it runs.
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
stop_xvfb() { stop "$xvfb"; xvfb=""; }
stop_silent() { stop "$silent"; silent=""; }
cleanup() {
    t kill-server 2>/dev/null || true
    stop_xvfb
    stop_silent
    rm -rf "$work"
}
trap cleanup EXIT

for tool in tmux Xvfb xwd xdotool; do
    command -v "$tool" >/dev/null || { echo "displays in tmux: $tool is missing"; exit 1; }
done

t -f /dev/null new-session -d -x 80 -y 25 "env PS1='$ ' TERM=xterm-256color bash --norc --noprofile"
t set-option -g status off
sleep 0.3

fail() { echo "FAIL: $*"; echo "--- screen:"; t capture-pane -p -e | cat -v; exit 1; }
wait_for() { # text on the screen, within the tenths of a second given (10 s)
    for _ in $(seq "${2:-100}"); do t capture-pane -p | grep -qF -- "$1" && return 0; sleep 0.1; done
    fail "timed out waiting for: $1"
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# An Xvfb of its own, its display in $display.
start_xvfb() {
    : > "$work/display"
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -ac 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(head -n 1 "$work/display")"
    [ "$display" != ":" ] || fail "Xvfb did not start"
}

# A display that never answers, its DISPLAY in $display.
start_silent() {
    : > "$work/silent"
    "$silent_server" x11 > "$work/silent" &
    silent=$!
    for _ in $(seq 100); do [ -s "$work/silent" ] && break; sleep 0.1; done
    display="$(sed -n 's/^DISPLAY=//p' "$work/silent")"
    [ -n "$display" ] || fail "the silent display did not start"
}

# The program under a plain sh, which leaves the terminal as the program left it (an
# interactive shell would put the settings back), answered up to the side view's "j".
run_to_side_view() {
    t send-keys "clear; stty -g > $work/before; sh -c 'env -u WAYLAND_DISPLAY DISPLAY=$display $program; echo EXIT=\$?; stty -g > $work/after'" Enter
    wait_for "geef de hoogte van het zwaartepunt"
    for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.05; done
    wait_for "aandrijvingsspecificaties"
    t send-keys n
    wait_for "Wilt u de output"
    t send-keys n
    wait_for "grafische voorstelling"
    t send-keys j
}

wait_for_window() {
    for _ in $(seq 100); do
        xwd -display "$display" -name "sectorplan - zijaanzicht" -silent >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no drawing window"
}

# The end the case expects, and the terminal as it was.
check_end() {
    local case="$1" code="$2"
    wait_for "EXIT=$code" 150
    sleep 0.2
    cmp -s "$work/before" "$work/after" || fail "$case: stty settings differ: $(cat "$work/before") / $(cat "$work/after")"
    [ "$(t display -p '#{cursor_flag}')" = 1 ] || fail "$case: cursor hidden"
    local line
    line="$(t capture-pane -p -e | grep -F "EXIT=$code")"
    # tmux marks default colours with 39 and 49; any other colour before the text was left on.
    case "${line%%EXIT*}" in *$'\e[3'[0-7]m* | *$'\e[9'[0-7]m* | *$'\e[4'[0-7]m*) fail "$case: colours not reset: $(printf %q "$line")" ;; esac
    if t capture-pane -p | grep -qE 'X Error|X connection|XIO|failed request|Xlib'; then
        fail "$case: the X library wrote on the terminal"
    fi
    echo "$case: exit $code, terminal restored"
}

# Ctrl-C while SDL waits for the silent display's answer.
start_silent
run_to_side_view
sleep 1
t send-keys C-c
check_end "Ctrl-C at a display that never answers" 255
t capture-pane -p | grep -qF '^C' || fail "no ^C on the screen"
stop_silent

# The same display left alone: given up after 10 s.
start_silent
run_to_side_view
asked=$(now_ms)
wait_for "EXIT=" 150
took=$(($(now_ms) - asked))
[ "$took" -lt 12000 ] || fail "a display that never answers took $took ms"
check_end "a display that never answers, left alone ($took ms)" 1
stop_silent

# The window killed by another client while the drawing waits.
start_xvfb
run_to_side_view
wait_for_window
DISPLAY="$display" xdotool search --name "sectorplan - zijaanzicht" windowkill
check_end "the window killed" 1
stop_xvfb

# The X server ended while the drawing waits.
start_xvfb
run_to_side_view
wait_for_window
stop_xvfb
check_end "the X server ended" 1
echo "displays in tmux: ok"
