#!/usr/bin/env bash
# Job control in an interactive dash, which has job control but repairs no terminal settings
# behind a program: Ctrl-Z stops the run with the shell's own settings back, `fg` takes the run
# up again in raw mode with the whole screen repainted, and the pass goes on with single keys.
# Then in an interactive bash, whose `fg` continues no job that is running: put in the
# background after a stop, the run reads nothing there and finds the terminal its own again
# after `fg`, as after a plain stop (job_control_orders.sh runs that in every order).
# Usage: job_control.sh PROGRAM
set -euo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
tmux_start 80 25 env -u ENV sh -i

t send-keys "stty -g > $WORK/before" Enter
sleep 0.2
t send-keys "clear; $program" Enter
wait_for "geef de hoogte van het zwaartepunt"
for answer in 60 2; do t send-keys "$answer" Enter; sleep 0.1; done
wait_for "geef de hoogte van de onderkant"
t send-keys 1
sleep 0.2
t send-keys C-z
wait_for "Stopped"
t send-keys "stty -g > $WORK/stopped" Enter
sleep 0.3
cmp -s "$WORK/before" "$WORK/stopped" || fail "settings while stopped: $(cat "$WORK/before") / $(cat "$WORK/stopped")"
cursor_shown || fail "cursor hidden while stopped"
colours_reset_before "Stopped" || fail "colours left on while stopped"

t send-keys "fg" Enter
sleep 0.5
# The whole screen as it was, the shell's lines wiped away, the half-typed answer kept.
screen_text | grep -q "Stopped" && fail "the screen was not repainted after fg"
[ "$(row 3)" = "    Dit programma berekend de doorsnee van de sectors" ] || fail "row 3 after fg: $(row 3)"
[ "$(row 7)" = "    geef de dikte van het platvorm 2" ] || fail "row 7 after fg: $(row 7)"
[ "$(row 8)" = "    geef de hoogte van de onderkant van het platvorm tot de bodem 1" ] || fail "row 8 after fg: $(row 8)"
case "$(row_sgr 3)" in *$'\e[31m'*) ;; *) fail "the title is not red after fg" ;; esac

t send-keys 0 Enter
for answer in 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.1; done
wait_for "aandrijvingsspecificaties"
# Single keys, no Enter: raw mode is back.
t send-keys n
wait_for "Wilt u de output"
screen_text | grep -qF "breedte van de noordelijke sector bij het platvorm is  85.23 cm" || fail "no results after fg"
t send-keys n
wait_for "grafische voorstelling"
t send-keys n
wait_for "wilt u nieuwe waarden"
t send-keys n
sleep 0.3
t send-keys "echo EXIT=\$?; stty -g > $WORK/after" Enter
wait_for "EXIT=0"
sleep 0.2
cmp -s "$WORK/before" "$WORK/after" || fail "settings after the run: $(cat "$WORK/before") / $(cat "$WORK/after")"
cursor_shown || fail "cursor hidden after the run"
# Put in the background after a stop, the run paints nothing over the shell's lines; back in the
# foreground, it repaints.
t send-keys "clear; $program" Enter
wait_for "geef de hoogte van het zwaartepunt"
t send-keys C-z
wait_for "Stopped"
t send-keys "clear" Enter
sleep 0.3
t send-keys "bg" Enter
sleep 0.5
screen_text | grep -qF "geef de hoogte van het zwaartepunt" && fail "the run painted its screen from the background"
t send-keys "fg" Enter
wait_for "geef de hoogte van het zwaartepunt"
t send-keys C-c
sleep 0.3
t send-keys "echo EXIT=\$?" Enter
wait_for "EXIT=255"

# What was typed and not yet read at a stop (the notice shows, so nothing is read) is dropped:
# the shell gets only what is typed after it, and `fg` is `fg`, not "6fg".
t resize-window -x 60 -y 20
t send-keys "clear; $program" Enter
wait_for "Maak dit venster minstens 75 x 23 tekens groot"
t send-keys 6
sleep 0.2
t send-keys C-z
wait_for "Stopped"
t send-keys "fg" Enter
sleep 0.5
screen_text | grep -qF "6fg" && fail "a key typed before the stop reached the shell"
wait_for "Maak dit venster minstens 75 x 23 tekens groot"
t send-keys C-c
sleep 0.3
t send-keys "echo EXIT=\$?" Enter
wait_for "EXIT=255"

# Ctrl-Z, `bg`, `fg` in bash: the run in raw mode and repainted, the answer typed after `fg`
# taken as keys (not echoed by the terminal below the shell's lines).
tmux_restart 80 25 bash --norc --noprofile -i
t send-keys "stty -g > $WORK/before-bash" Enter
sleep 0.2
t send-keys "clear; $program" Enter
wait_for "geef de hoogte van het zwaartepunt"
for answer in 60 2; do t send-keys "$answer" Enter; sleep 0.1; done
wait_for "geef de hoogte van de onderkant"
t send-keys C-z
wait_for "Stopped"
t send-keys "bg" Enter
sleep 0.5
t send-keys "fg" Enter
sleep 0.5
screen_text | grep -qE "Stopped|^\$ fg" && fail "the screen was not repainted after bg and fg in bash"
t send-keys 10 Enter
wait_for "geef de hoek van de geografische breedte"
[ "$(row 8)" = "    geef de hoogte van de onderkant van het platvorm tot de bodem 10" ] || fail "row 8 after bg and fg: $(row 8)"
t send-keys C-c
sleep 0.3
t send-keys "echo EXIT=\$?; stty -g > $WORK/after-bash" Enter
wait_for "EXIT=255"
sleep 0.2
cmp -s "$WORK/before-bash" "$WORK/after-bash" ||
    fail "settings after the run in bash: $(cat "$WORK/before-bash") / $(cat "$WORK/after-bash")"
echo "job control in dash and bash: ok"
