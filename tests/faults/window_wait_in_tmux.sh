#!/usr/bin/env bash
# While the drawing is shown (Xvfb) and the program waits for its key, the terminal still does
# its job: a shrink shows the notice, an enlarge redraws the screen, and after Ctrl-Z and `fg`
# the shell's lines are painted over with the screen. Under an interactive dash, which has job
# control and repairs nothing behind a program.
# Usage: window_wait_in_tmux.sh PROGRAM
set -euo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

require_tools tmux Xvfb xwd
xvfb_start 640x480x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
display="$XVFB_DISPLAY"
export XAUTHORITY="$XVFB_AUTHORITY"  # for xwd here and the program in the pane
tmux_start 80 25 env -u ENV sh -i
question="Wilt u de grafische voorstelling zien ? j/n"

t send-keys "clear; DISPLAY=$display XAUTHORITY=$XAUTHORITY $program" Enter
answer_up_to_side_view
for _ in $(seq 100); do
    xwd -display "$display" -name "sectorplan - zijaanzicht" -silent >/dev/null 2>&1 && break
    sleep 0.1
done
xwd -display "$display" -name "sectorplan - zijaanzicht" -silent >/dev/null 2>&1 || fail "no drawing window"

t resize-window -x 60 -y 20
wait_for "Maak dit venster minstens 75 x 23 tekens groot"
t resize-window -x 80 -y 25
wait_for "$question"
screen_text | grep -qF "Maak dit" && fail "the notice stays after the enlarge"

t send-keys C-z
wait_for "Stopped"
t send-keys "fg" Enter
sleep 0.5
screen_text | grep -q "Stopped" && fail "the screen was not repainted after fg"
wait_for "$question"

t send-keys C-c
sleep 0.3
t send-keys "echo EXIT=\$?" Enter
wait_for "EXIT=255"
echo "window wait in tmux: ok"
