# Shell helpers for the tests that drive a program in a real terminal: a private tmux server
# whose one pane runs an interactive shell at a given size. Source it, then call tmux_start.
# TMUX_SOCKET names the server; WORK is a fresh directory, removed with the server at exit.

source "$(dirname "${BASH_SOURCE[0]}")/at_exit.sh"

WORK="$(mktemp -d)"
TMUX_SOCKET="sectorplan-$$-$RANDOM"
t() { tmux -L "$TMUX_SOCKET" "$@"; }
tmux_cleanup() {
    t kill-server 2>/dev/null || true
    rm -rf "$WORK"
}
at_exit tmux_cleanup

# require_tools TOOL...: fails the test, naming the first tool that is not installed.
require_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
    done
}

# tmux_start COLUMNS ROWS [COMMAND...]: the pane's command, bash without its start files by
# default.
tmux_start() {
    local columns="$1" rows="$2"
    shift 2
    local shell="${*:-bash --norc --noprofile}"
    command -v tmux >/dev/null || { echo "FAIL: tmux is missing"; exit 1; }
    t -f /dev/null new-session -d -x "$columns" -y "$rows" "env PS1='$ ' TERM=xterm-256color $shell"
    t set-option -g status off
    sleep 0.3
}

# tmux_restart COLUMNS ROWS [COMMAND...]: the server ended and a new one started as tmux_start
# does, under a name of its own: a server that has been told to end may still be going, and a
# client of the same name meeting it fails with "server exited unexpectedly".
tmux_restart() {
    t kill-server 2>/dev/null || true
    TMUX_SOCKET="$TMUX_SOCKET-next"
    tmux_start "$@"
}

fail() {
    echo "FAIL: $*"
    echo "--- screen:"
    t capture-pane -p -e | cat -v
    exit 1
}
screen_text() { t capture-pane -p; }
row() { t capture-pane -p -S $(($1 - 1)) -E $(($1 - 1)); }
row_sgr() { t capture-pane -p -e -S $(($1 - 1)) -E $(($1 - 1)); }
# wait_for TEXT [TENTHS]: the text on the screen within TENTHS tenths of a second (10 s).
wait_for() {
    for _ in $(seq "${2:-100}"); do screen_text | grep -qF -- "$1" && return 0; sleep 0.1; done
    fail "timed out waiting for: $1"
}
# The pid of PROGRAM's process running in the pane.
pane_program_pid() {
    local pid=""
    for _ in $(seq 50); do
        pid="$(pgrep -s "$(t display -p '#{pane_pid}')" -x "$(basename "$1")" || true)"
        [ -n "$pid" ] && { echo "$pid"; return 0; }
        sleep 0.1
    done
    fail "$(basename "$1") is not running"
}
cursor_shown() { [ "$(t display -p '#{cursor_flag}')" = 1 ]; }
# True when the line holding TEXT has no colour of a program's left on before TEXT (tmux marks
# the default colours with 39 and 49).
colours_reset_before() {
    local line
    line="$(t capture-pane -p -e | grep -F -- "$1" | tail -n 1)"
    case "${line%%"$1"*}" in *$'\e[3'[0-7]m* | *$'\e[9'[0-7]m* | *$'\e[4'[0-7]m*) return 1 ;; esac
    return 0
}
# In the pane's run of the program: the worked example's seven answers, no drive data, no report
# file, and "j" to the side view.
answer_up_to_side_view() {
    wait_for "geef de hoogte van het zwaartepunt"
    for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.05; done
    wait_for "aandrijvingsspecificaties"
    t send-keys n
    wait_for "Wilt u de output"
    t send-keys n
    wait_for "grafische voorstelling"
    t send-keys j
}
