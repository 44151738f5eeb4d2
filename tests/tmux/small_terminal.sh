#!/usr/bin/env bash
# A terminal too small for the text window never shows a cut row as if it were whole: it shows a
# notice instead, keys typed meanwhile wait and are taken in order once the terminal is large
# enough, and Ctrl-C still ends the run at once. 80x24, the usual default, shows everything.
# Usage: small_terminal.sh PROGRAM
set -euo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
notice="Maak dit venster minstens 75 x 23 tekens groot"
tmux_start 60 20

# Under a non-interactive bash, which repairs nothing behind the program and, unlike dash, goes
# on after a typed Ctrl-C that its child handled.
start() {
    t send-keys "clear; stty -g > $WORK/before; bash -c '$program; echo EXIT=\$?; stty -g > $WORK/after'" Enter
}
ended() {
    wait_for "EXIT=$1"
    sleep 0.2
    cmp -s "$WORK/before" "$WORK/after" || fail "stty settings differ after exit $1"
    cursor_shown || fail "cursor hidden after exit $1"
}

# 60x20: the notice, and the whole pass typed ahead while it shows.
start
wait_for "$notice"
for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.05; done
t send-keys n
sleep 0.5
screen_text | grep -q "geef" && fail "prompts shown on a terminal too small for them"
[ "$(row 1)" = "$notice" ] || fail "row 1 is not the notice: $(row 1)"
t resize-window -x 80 -y 25
wait_for "breedte van de noordelijke sector bij het platvorm is  85.23 cm"
wait_for "Wilt u de output naar een bestand schrijven? j/n"
screen_text | grep -qF "Maak dit" && fail "the notice stays after the resize"
# Smaller again in the middle of the pass, then large enough once more.
t resize-window -x 74 -y 25
wait_for "Maak dit venster minstens 75 x 23 tekens groot"
t resize-window -x 80 -y 24
wait_for "breedte van de zuidelijke sector bij het platvorm is  58.78 cm"
t send-keys n n n
ended 0

# Ctrl-C ends the run at once while the notice shows; a line typed meanwhile is neither
# answered nor left for the shell to run.
t resize-window -x 60 -y 20
start
wait_for "$notice"
t send-keys "echo LEAKED" Enter
sleep 0.2
t send-keys C-c
ended 255
sleep 0.3
screen_text | grep -qx "LEAKED" && fail "a line typed during the notice reached the shell"

# 80x24 shows the whole screen and never the notice.
t resize-window -x 80 -y 24
start
wait_for "geef de hoogte van het zwaartepunt"
for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.05; done
wait_for "aandrijvingsspecificaties"
t send-keys n
wait_for "Wilt u de output naar een bestand schrijven? j/n"
screen_text | grep -qF "breedte van de noordelijke sector bij het platvorm is  85.23 cm" || fail "80x24: results cut"
t send-keys n n n
ended 0
screen_text | grep -qF "Maak dit" && fail "80x24 showed the notice"
echo "small terminal in tmux: ok"
