#!/usr/bin/env bash
# A cursor key over a slow link: its Esc comes alone and clears the line as Esc does, and the
# rest of its sequence, 300 ms later, is swallowed with the key instead of being typed into the
# number. A lone Esc still clears the line at once.
# Usage: slow_link.sh PROGRAM
set -euo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
tmux_start 80 25

t send-keys "clear; bash -c '$program; echo EXIT=\$?'" Enter
wait_for "geef de hoogte van het zwaartepunt"
t send-keys 1 2
sleep 0.2
t send-keys Escape
sleep 0.3
t send-keys -l "[A"
sleep 0.2
t send-keys 6 0 Enter
wait_for "geef de dikte van het platvorm"
[ "$(row 6)" = "    geef de hoogte van het zwaartepunt vanaf het platvorm 60" ] || fail "row 6: $(row 6)"
t send-keys 7 7
sleep 0.2
t send-keys Escape
sleep 0.3
t send-keys 2 Enter
wait_for "geef de hoogte van de onderkant"
[ "$(row 7)" = "    geef de dikte van het platvorm 2" ] || fail "row 7: $(row 7)"
screen_text | grep -q "Runtime error" && fail "a run-time error"
t send-keys C-c
wait_for "EXIT=255"
echo "slow link in tmux: ok"
