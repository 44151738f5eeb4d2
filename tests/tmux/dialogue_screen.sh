#!/usr/bin/env bash
# A pass in a real 80x25 terminal: the title in red from column 5 of row 3, prompts and answers in
# white, then after the clear the results in green from row 3 and the questions in white; "n" ends
# it, the results stay on the screen and the shell's prompt comes below them.
set -euo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
tmux_start 80 25

screen_has() { # row (1-based), text, SGR foreground that must stand before the text
    local row="$1" text="$2" sgr="$3" line
    line=$(t capture-pane -p -e -S $((row - 1)) -E $((row - 1)))
    case "$line" in *"$sgr"*"$text"*) return 0 ;; esac
    return 1
}

t send-keys "clear; $program; echo EXIT=\$?" Enter
wait_for "Dit programma"
for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.1; done
wait_for "aandrijvingsspecificaties"

row3=$(t capture-pane -p -S 2 -E 2)
[ "${row3:0:4}" = "    " ] && [ "${row3:4:13}" = "Dit programma" ] || fail "title not at column 5 of row 3: '$row3'"
screen_has 3 "Dit programma" $'\e[31m' || fail "title not red"
screen_has 6 "geef de hoogte van het zwaartepunt vanaf het platvorm 60" $'\e[97m' || fail "prompt and answer not white"
screen_has 14 "wilt u ook de aandrijvingsspecificaties" $'\e[31m' || fail "drive question not red"

t send-keys n
wait_for "Wilt u de output"
row3=$(t capture-pane -p -S 2 -E 2)
[ "${row3:4:40}" = "de doorsnee van de zuidelijke sector is " ] || fail "results not from row 3: '$row3'"
screen_has 3 "de doorsnee van de zuidelijke sector is 69.43 cm" $'\e[32m' || fail "results not green"
screen_has 10 "Wilt u de output naar een bestand schrijven? j/n" $'\e[97m' || fail "question not white"

t send-keys n
wait_for "grafische voorstelling"
t send-keys n
wait_for "nieuwe waarden"
t send-keys n
wait_for "EXIT=0"
screen_has 3 "de doorsnee van de zuidelijke sector is 69.43 cm" "" || fail "results gone after the end"
exit_row=$(t capture-pane -p | grep -n "EXIT=0" | cut -d: -f1)
[ "$exit_row" -gt 12 ] || fail "shell prompt not below the results (row $exit_row)"
echo "dialogue in tmux: ok"
