#!/usr/bin/env bash
# The console in a real 80x25 terminal (tmux): text in the right cells and colours, a window that
# wraps and scrolls, keys decoded from the terminal's sequences, line editing, a repaint after a
# resize; and after a normal end, Ctrl-C, SIGTERM and SIGHUP the terminal's settings are what
# they were before, the cursor is visible below the text, and the text is still on the screen.
set -euo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
tmux_start 80 25

expect_row() { # row, exact text (trailing blanks are not kept by tmux)
    local got
    got="$(row "$1")"
    [ "$got" = "$2" ] || fail "row $1 is '$got', not '$2'"
}
expect_colours() { # row, text, SGR sequences that must stand before the text on that row
    local line="$(row_sgr "$1")" text="$2"
    shift 2
    local before="${line%%"$text"*}"
    [ "$before" != "$line" ] || fail "row $1 lacks '$text'"
    for sgr in "$@"; do
        case "$before" in *"$sgr"*) ;; *) fail "row $1: '$text' is not in $(printf %q "$sgr")" ;; esac
    done
}
# Starts the program from the shell, with the terminal's settings saved before and after. An
# interactive shell puts back the settings of a job killed by a signal, so the program runs under a
# plain one: the second stty sees what the program left.
start() {
    t send-keys "clear; stty -g > $WORK/before; bash -c '$program; echo EXIT=\$?; stty -g > $WORK/after'" Enter
    wait_for "toetsen:"
}
ended() { # exit code, row the shell's text must start on ("-": wherever the shell put it)
    wait_for "EXIT=$1"
    sleep 0.2
    local row="$2"
    [ "$row" != "-" ] || row="$(t capture-pane -p | grep -n "^EXIT=$1" | cut -d: -f1)"
    set -- "$1" "$row"
    cmp -s "$WORK/before" "$WORK/after" || fail "terminal settings differ after exit $1: $(cat "$WORK/before") / $(cat "$WORK/after")"
    [ "$(t display -p '#{cursor_flag}')" = 1 ] || fail "cursor hidden after exit $1"
    expect_row "$2" "EXIT=$1"
    case "$(row_sgr "$2")" in *$'\e[3'[0-7]m*EXIT* | *$'\e[9'[0-7]m*EXIT* | *$'\e[4'[1-7]m*EXIT*) fail "colours not reset after exit $1" ;; esac
    expect_row 1 "rood links boven"
}

# Cells and colours: the title at the top left, the window (5,3)-(24,6) scrolled twice, once by a
# line end at its bottom and once by the wrap at its right edge.
start
expect_row 1 "rood links boven"
expect_colours 1 "rood links boven" $'\e[31m'
expect_row 2 ""
expect_row 3 "    drie"
expect_row 4 "    vier"
expect_row 5 "    abcdefghijklmnopqrst"
expect_row 6 "    uvwxyz"
expect_colours 3 "drie" $'\e[93m' $'\e[44m'
expect_colours 5 "abcdefghijklmnopqrst" $'\e[93m' $'\e[44m'
expect_colours 10 "toetsen:" $'\e[97m'
[ "$(t display -p '#{cursor_x},#{cursor_y}')" = "8,9" ] || fail "cursor not after 'toetsen:'"

# A resized terminal is repainted from the model: too small for the window, a notice in place of
# a cut screen; back at 80x25, all of it as before.
before_resize="$(t capture-pane -p -e)"
t resize-window -x 40 -y 10
sleep 0.5
expect_row 1 "Minstens 80x25"
expect_row 2 ""
t resize-window -x 80 -y 25
sleep 0.5
[ "$(t capture-pane -p -e)" = "$before_resize" ] || fail "not repainted as before after the resize"

# Keys: cursor and function keys give 0 and their scan code; a lone Esc 27, Backspace 8, Enter 13.
t send-keys Up Down Left Right Home End PPage NPage IC DC F1 F5 F10 F11 F12 x BSpace Enter
sleep 0.3
t send-keys Escape
sleep 0.3
t send-keys q
wait_for "regel:"
codes="$(printf '%-80s' "$(row 10)")$(row 11)"  # the text wraps at column 80
expected="toetsen: 0 72 0 80 0 75 0 77 0 71 0 79 0 73 0 81 0 82 0 83 0 59 0 63 0 68 0 133 0 134 120 8 13 27"
[ "$codes" = "$expected" ] || fail "keys gave '$codes'"

# Line editing: Esc drops the line, Backspace a character; a pasted sequence is neither echoed
# nor obeyed, and control characters stay in the line, each shown as one cell ("?"; the line
# written back loses its BEL, which takes no cell).
t send-keys z z
sleep 0.2
t send-keys Escape
sleep 0.3
t send-keys a b BSpace c C-a C-g
t send-keys -l $'\e[2J'
sleep 0.2
t send-keys Enter
wait_for "[ac?]"
expect_row 12 "regel: ac??"
expect_colours 12 "regel: ac??" $'\e[32m'
expect_row 13 "[ac?]"
ended 0 14

# Ctrl-C at a key: "^C" at the cursor, exit 255; and at a line input.
start
t send-keys C-c
ended 255 11
expect_row 10 "toetsen:^C"
start
t send-keys q
wait_for "regel:"
t send-keys 1 2
sleep 0.3
t send-keys C-c
ended 255 12
expect_row 11 "regel: 12^C"

# SIGTERM and SIGHUP from outside while the program waits for a key: it dies of the signal with
# the terminal restored and its text left in place.
for signal in TERM HUP; do
    start
    pid="$(pgrep -s "$(t display -p '#{pane_pid}')" -x "$(basename "$program")")"
    kill -s "$signal" "$pid"
    # The shell says why its job ended below the text, then the exit code.
    ended "$((128 + $(kill -l "$signal")))" -
    expect_row 10 "toetsen:"
    case "$signal" in
    TERM) t capture-pane -p | sed -n 11p | grep -q "Terminated" || fail "no word of the signal on row 11" ;;
    HUP) t capture-pane -p | sed -n 11p | grep -q "Hangup" || fail "no word of the signal on row 11" ;;
    esac
done
echo "console in tmux: ok"
