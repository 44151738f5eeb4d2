#!/usr/bin/env bash
# Ctrl-Z, `bg`, `fg`, run after run in one interactive shell, at a number prompt or while the
# side view's window waits for its key (Xvfb): after `fg` the terminal is raw, the screen is
# repainted and the key typed next is taken, whichever of the shell and the program acts first.
# bash's `fg` continues no job that is running, so the program must see for itself that the
# terminal is its own again; dash's `fg` sends a continue every time.
#
# Each run takes one of these orders, in turn:
#   typed    `bg` and `fg` typed as a user does, with a pause between them that differs from run
#            to run (the race as it comes);
#   at-once  `bg; sleep 0.3; fg` as one line: the shell has read the whole line before the
#            program goes on, so nothing the shell reads wakes the program, and `fg` gives it
#            the terminal while it waits in the background (the losing order, forced);
#   window   (window only) a key in the window while the program is in the background: the
#            next pass starts there, and `fg` brings it up;
#   ending   (window only) "n" in the window while the program is in the background: the run
#            ends there and leaves the shell's screen and cursor as they were.
# Usage: job_control_orders.sh PROGRAM SHELL RUNS [window]
#   SHELL: readline (bash), noediting (bash --noediting) or dash
set -euo pipefail
program="$1" shell="$2" runs="$3" place="${4:-prompt}"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"

orders=(typed at-once)
if [ "$place" = window ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
    require_tools Xvfb xwd xdotool
    xvfb_start 640x480x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY="$XVFB_DISPLAY" XAUTHORITY="$XVFB_AUTHORITY"  # for xwd, xdotool and the pane
    orders+=(window ending)
fi
require_tools stty
case "$shell" in
readline) tmux_start 80 25 bash --norc --noprofile -i ;;
noediting) tmux_start 80 25 bash --norc --noprofile --noediting -i ;;
dash) tmux_start 80 25 env -u ENV dash -i ;;
*) echo "FAIL: no such shell: $shell"; exit 1 ;;
esac
tty="$(t display -p '#{pane_tty}')"
title="    Dit programma berekend de doorsnee van de sectors"
prompt="    geef de hoogte van de onderkant van het platvorm tot de bodem"
first="geef de hoogte van het zwaartepunt"
drawing="Wilt u de grafische voorstelling zien ? j/n"
window_name="sectorplan - zijaanzicht"

# The pane's terminal settings, read from outside its session, have the given flag (-icanon).
terminal_has() { stty -F "$tty" -a | tr -s ' ;\n' '\n' | grep -qx -- "$1"; }
# Raw mode is the program's alone: readline's own settings are -icanon -echo too, but keep opost.
terminal_raw() { terminal_has -icanon && terminal_has -echo && terminal_has -opost; }
# The shell's settings back: readline's at its prompt, the terminal's own under the others.
terminal_given_back() {
    terminal_has opost && { [ "$shell" = readline ] || { terminal_has icanon && terminal_has echo; }; }
}
# The screen is the program's whole: none of the shell's lines (its prompt, "Stopped") on it.
screen_repainted() { ! screen_text | grep -qE '^\$ |Stopped|Running|\[1\]'; }
window_shown() { xwd -name "$window_name" -silent >/dev/null 2>&1; }
# key_into_window KEY: KEY typed into the side view's window.
key_into_window() {
    timeout 10 xdotool windowfocus --sync "$(xdotool search --name "$window_name" | head -n 1)" &&
        timeout 10 xdotool key "$1"
}
program_pid() { pgrep -s "$(t display -p '#{pane_pid}')" -x "$(basename "$program")"; }
program_gone() { ! program_pid >/dev/null; }
window_gone() { ! window_shown; }

failures=0
# run_failed WHY: counts the run as failed, shows why and the screen, and ends the program, so
# that the next run starts from the shell's prompt.
run_failed() {
    failures=$((failures + 1))
    echo "run $run ($order): FAIL: $*"
    t capture-pane -p | sed 's/^/    | /'
    local pid
    pid="$(program_pid || true)"
    if [ -z "$pid" ]; then
        # Ended by itself: its exit status.
        t send-keys "echo STATUS=\$?" Enter
        sleep 0.3
        echo "    $(screen_text | grep -F STATUS= | tail -n 1)"
    else
        kill -KILL "$pid" 2>/dev/null || true
        sleep 0.3
        t send-keys C-c
    fi
    t send-keys "clear" Enter
    sleep 0.3
}

# until_true TENTHS COMMAND...: COMMAND holds within TENTHS tenths of a second.
until_true() {
    local tenths="$1"
    shift
    for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
    return 1
}
on_screen() { screen_text | grep -qF -- "$1"; }

# One run: start, stop, the order's way into the background and out, then the checks.
one_run() {
    t send-keys "clear; $program" Enter
    until_true 100 on_screen "$first" || { run_failed "the program did not start"; return; }
    if [ "$place" = window ]; then
        for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.05; done
        until_true 100 on_screen "aandrijvingsspecificaties" || { run_failed "no drive question"; return; }
        t send-keys n
        until_true 100 on_screen "Wilt u de output" || { run_failed "no report question"; return; }
        t send-keys n
        until_true 100 on_screen "$drawing" || { run_failed "no side view question"; return; }
        t send-keys j
        until_true 100 window_shown || { run_failed "no window"; return; }
    else
        for answer in 60 2; do t send-keys "$answer" Enter; sleep 0.05; done
        until_true 100 on_screen "$prompt" || { run_failed "no third question"; return; }
    fi
    sleep 0.1
    local shown
    shown="$(screen_text)"
    t send-keys C-z
    until_true 100 on_screen "Stopped" || { run_failed "no stop"; return; }
    case "$order" in
    typed)
        t send-keys "bg" Enter
        sleep "${pauses[$((run / ${#orders[@]} % ${#pauses[@]}))]}"
        t send-keys "fg" Enter
        ;;
    at-once) t send-keys "bg; sleep 0.3; fg" Enter ;;
    window)
        t send-keys "bg" Enter
        sleep 0.3
        # The window's key starts the next pass while the terminal is the shell's.
        key_into_window x || { run_failed "no key into the window"; return; }
        until_true 50 window_gone || { run_failed "the window stayed open"; return; }
        sleep 0.3
        screen_text | grep -qF "$first" && { run_failed "the next pass painted from the background"; return; }
        t send-keys "fg" Enter
        ;;
    ending)
        t send-keys "bg" Enter
        sleep 0.3
        local before cursor
        before="$(screen_text)" cursor="$(t display -p '#{cursor_x},#{cursor_y}')"
        key_into_window n || { run_failed "no key into the window"; return; }
        until_true 50 program_gone || { run_failed "the run did not end"; return; }
        sleep 0.2
        [ "$(screen_text)" = "$before" ] || { run_failed "the run's end changed the shell's screen"; return; }
        [ "$(t display -p '#{cursor_x},#{cursor_y}')" = "$cursor" ] || { run_failed "the run's end moved the cursor"; return; }
        t send-keys "clear" Enter
        echo "run $run ($order): ok"
        return
        ;;
    esac
    until_true 50 terminal_raw || { run_failed "the terminal stays cooked after fg"; return; }
    until_true 50 screen_repainted || { run_failed "the screen was not repainted after fg"; return; }
    # The screen as it was at the stop, the shell's lines wiped away.
    if [ "$order" != window ]; then
        [ "$(screen_text)" = "$shown" ] || { run_failed "the screen after fg is not the one at the stop"; return; }
    fi
    if [ "$place" = window ] && [ "$order" != window ]; then
        window_shown || { run_failed "the window went after fg"; return; }
        # A key typed in the terminal is the window's wait's: the window goes, a new pass starts.
        t send-keys x
        until_true 50 window_gone || { run_failed "the terminal's key was not taken"; return; }
    fi
    if [ "$place" = window ]; then
        until_true 50 on_screen "$first" || { run_failed "no new pass"; return; }
        [ "$(row 3)" = "$title" ] || { run_failed "row 3 of the new pass: $(row 3)"; return; }
        t send-keys 60 Enter
        until_true 50 on_screen "geef de dikte van het platvorm" || { run_failed "the answer after fg was not taken"; return; }
        screen_text | grep -qx -- "    $first vanaf het platvorm 60" || { run_failed "the answer is not where it was typed"; return; }
    else
        t send-keys 10 Enter
        until_true 50 on_screen "geef de hoek van de geografische breedte" || { run_failed "the answer after fg was not taken"; return; }
        [ "$(row 8)" = "$prompt 10" ] || { run_failed "row 8 after the answer: $(row 8)"; return; }
    fi
    screen_repainted || { run_failed "the shell's lines after the answer"; return; }
    terminal_raw || { run_failed "the terminal cooked after the answer"; return; }
    t send-keys C-c
    # The echo only once the program has gone: typed while it still reads, it is the program's.
    until_true 50 program_gone || { run_failed "Ctrl-C did not end the run"; return; }
    t send-keys "echo EXIT=\$?" Enter
    until_true 50 on_screen "EXIT=255" || { run_failed "no exit status 255 after Ctrl-C"; return; }
    terminal_given_back || { run_failed "the terminal was not given back"; return; }
    echo "run $run ($order): ok"
}

pauses=(0 0.05 0.2 0.5 0.02 0.1 0.3)
for run in $(seq "$runs"); do
    order="${orders[$((run % ${#orders[@]}))]}"
    one_run
done
echo "$shell at the $place: $failures of $runs runs failed"
[ "$failures" -eq 0 ]
