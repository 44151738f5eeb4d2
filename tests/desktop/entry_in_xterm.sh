#!/usr/bin/env bash
# The menu entry as a desktop starts it (Terminal=true: the terminal emulator runs its Exec
# command and closes when that ends), from a fresh install:
#   1. in xterm under Xvfb, the worked example typed into the window up to "n": the window is
#      titled "sectorplan" and stays open with the results (green) on it, nothing of the
#      terminal's own background (the closing line is in the program's colours), and the first
#      key closes it;
#   2. in xterm, each way a run from the menu ends (a key, an arrow, an error, Ctrl-C, TERM and
#      HUP while it waits): the launcher's status, the terminal's settings as they were under a
#      plain sh, no byte of the closing key left for a calling shell, and no stamp file left;
#   3. in tmux, whose screen can be read: after "n" the six results and the Dutch line stay in
#      the program's colours, with the home folder named only when a report was written there;
#      after an error and after Ctrl-C the exit status shows, after a side view without a screen
#      (status 1) also why; the key ends the launcher with the program's status, the terminal's
#      settings as they were under a plain sh.
# Usage: entry_in_xterm.sh BUILD-DIR APP-ID
set -uo pipefail
build="$1" id="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for tool in xterm:xterm Xvfb:xvfb xdotool:xdotool xwd:x11-apps xwdtopnm:netpbm tmux:tmux; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "skipped: ${tool%%:*} is not installed (apt-get install ${tool#*:})"; exit 77; }
done
source "$here/../support/tmux.sh"
source "$here/../support/xvfb.sh"

cmake --install "$build" --prefix "$WORK/usr" >"$WORK/install.log" || { cat "$WORK/install.log"; echo "FAIL: cmake --install"; exit 1; }
command="$(sed -n 's/^Exec=//p' "$WORK/usr/share/applications/$id.desktop")"
[ -x "$command" ] || { echo "FAIL: the entry's command '$command' is not an installed program"; exit 1; }
program="$WORK/usr/bin/sectorplan"
mkdir "$WORK/home"
export HOME="$WORK/home"
cd "$WORK"
unset WAYLAND_DISPLAY

program_running() { pgrep -f "^$program" >/dev/null; }
launcher_pid() { pgrep -f "^/bin/sh $command" | head -n 1; }
# Until the program has ended and the launcher waits for its key.
wait_until_waiting() {
    for _ in $(seq 100); do program_running || break; sleep 0.1; done
    sleep 0.5
}
# How many of the window's pixels have the colour R G B.
pixels() {
    xwd -silent -id "$1" | xwdtopnm 2>/dev/null | ppmhist -noheader 2>/dev/null |
        awk -v r="$2" -v g="$3" -v b="$4" '$1 == r && $2 == g && $3 == b { n = $5 } END { print n + 0 }'
}
# xterm -e ARGS...: the window's pid in xterm_pid and its id in window, with the keyboard. Its
# own background is a colour of its own, without a border, so that what shows of it can be told.
own_background="254 0 254"
open_xterm() {
    xterm -geometry 80x25+0+0 -b 0 -bg rgb:fe/00/fe -e "$@" &
    xterm_pid=$!
    window="$(timeout 10 xdotool search --sync --pid "$xterm_pid" | head -n 1)"
    [ -n "$window" ] || { echo "FAIL: xterm opened no window"; exit 1; }
    xdotool windowfocus --sync "$window"
}
type_answers() {
    for _ in $(seq 100); do program_running && break; sleep 0.1; done
    program_running || { echo "FAIL: the program did not start in xterm"; exit 1; }
    sleep 0.5  # its first screen, so that nothing typed is echoed by the terminal before raw mode
    for answer in "$@"; do xdotool type --delay 20 "$answer"; xdotool key Return; done
}
# The worked example, then no drive data, no report, no side view, and the end.
worked_example() {
    type_answers 60 2 10 52 20 60 5
    sleep 0.5
    xdotool type --delay 200 nnnn
}

# --- 1. xterm, as a menu starts it
xvfb_start 1024x768x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY="$XVFB_DISPLAY" XAUTHORITY="$XVFB_AUTHORITY"
open_xterm "$command"
at_exit 'kill "$xterm_pid" 2>/dev/null'
worked_example
wait_until_waiting
kill -0 "$xterm_pid" 2>/dev/null || { echo "FAIL: xterm closed when the run ended"; exit 1; }
title="$(xdotool getwindowname "$window")"
[ "$title" = sectorplan ] || { echo "FAIL: the window is titled '$title'"; exit 1; }
# The results are the screen's green text (0 205 0 in xterm's palette); the terminal's own
# background, which the closing line must not bring back, shows nowhere.
green="$(pixels "$window" 0 205 0)" own="$(pixels "$window" $own_background)"
[ "$green" -gt 1000 ] || { echo "FAIL: no results on xterm's screen after the run ($green green pixels)"; exit 1; }
[ "$own" -eq 0 ] || { echo "FAIL: $own pixels in xterm's own background after the run"; exit 1; }
xdotool key space
for _ in $(seq 50); do kill -0 "$xterm_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$xterm_pid" 2>/dev/null && { echo "FAIL: xterm still open after a key"; exit 1; }
echo "xterm: titled sectorplan, the results stayed in the program's colours until a key ($green green pixels)"

# --- 2. xterm: the ways to end. The window's shell writes how the launcher ended: its status,
# whether the terminal's settings are as before, and what input it left behind (hex, or none);
# the launcher's stamp file goes into a folder of its own, which must be empty again.
# Ctrl-C reaches the whole foreground group, this shell too, which lives on to report.
mkdir "$WORK/stamps"
cat >"$WORK/ends.sh" <<ENDS
trap : INT
before="\$(stty -g)"
TMPDIR="$WORK/stamps" "$command"
status=\$?
[ "\$(stty -g)" = "\$before" ] && settings=kept || settings=changed
stty -icanon min 0 time 3
left="\$(dd bs=64 count=1 2>/dev/null | od -An -tx1 | tr -d ' \n')"
stty "\$before"
echo "\$status \$settings \${left:-none}" >"$WORK/ended"
ENDS
# way | the run | the end, while the launcher waits | how the launcher ends
ways=(
    "key|worked_example|xdotool key space|0 kept none"
    "arrow|worked_example|xdotool key Up|0 kept none"
    "error|type_answers 1,5|xdotool key Return|106 kept none"
    "Ctrl-C|type_answers; xdotool key ctrl+c|xdotool key space|255 kept none"
    "TERM|type_answers 1,5|kill -TERM \$(launcher_pid)|106 kept none"
    "HUP|type_answers 1,5|kill -HUP \$(launcher_pid)|106 kept none"
)
failed=0
for way in "${ways[@]}"; do
    IFS='|' read -r name run end expected <<<"$way"
    rm -f "$WORK/ended"
    open_xterm sh "$WORK/ends.sh"
    eval "$run"
    wait_until_waiting
    [ -e "$WORK/ended" ] && { echo "FAIL: $name: the launcher ended before the end ($(cat "$WORK/ended"))"; failed=1; }
    eval "$end"
    for _ in $(seq 30); do [ -s "$WORK/ended" ] && break; sleep 0.1; done
    ended="$(cat "$WORK/ended" 2>/dev/null)"
    [ "$ended" = "$expected" ] || { echo "FAIL: $name: the launcher ended as '${ended:-still waiting after 3 s}', not '$expected'"; failed=1; }
    [ -z "$(ls -A "$WORK/stamps")" ] || { echo "FAIL: $name: the launcher left $(ls "$WORK/stamps")"; failed=1; }
    kill "$xterm_pid" 2>/dev/null
    wait "$xterm_pid" 2>/dev/null
done
[ "$failed" -eq 0 ] || exit 1
echo "xterm: a key, an arrow, an error, Ctrl-C, TERM and HUP each end the launcher with the program's status, the terminal as it was"

# --- 3. tmux: the screen's text, and its colours
xvfb_stop
unset DISPLAY XAUTHORITY
# The pane's shell says how the launcher ended and whether it left the terminal as it found it.
cat >"$WORK/pane.sh" <<PANE
trap : INT
before="\$(stty -g)"
"$command"
status=\$?
[ "\$(stty -g)" = "\$before" ] && settings=kept || settings=changed
echo "launcher ended with \$status, terminal settings \$settings"
sleep 600
PANE
# The closing line in light grey (37) on black (40), as the program writes its text. tmux gives
# each colour as a change from the cell before, so the colours in force are followed from the top.
closing_in_program_colours() {
    local screen fg=39 bg=49 code
    screen="$(t capture-pane -p -e)"
    screen="${screen%"Druk op een toets om dit venster te sluiten."*}"
    for code in $(grep -oE $'\e\\[[0-9;]*m' <<<"$screen" | tr -d $'\e[m' | tr ';' ' '); do
        case "$code" in
        0) fg=39 bg=49 ;;
        3[0-9] | 9[0-7]) fg="$code" ;;
        4[0-9] | 10[0-7]) bg="$code" ;;
        esac
    done
    [ "$fg $bg" = "37 40" ] || fail "the closing line is in colours $fg and $bg, not light grey (37) on black (40)"
}
tmux_start 80 25 "sh $WORK/pane.sh"
wait_for "geef de hoogte van het zwaartepunt"
for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.05; done
for question in aandrijvingsspecificaties "Wilt u de output" "grafische voorstelling" "nieuwe waarden"; do
    wait_for "$question"
    t send-keys n
done
wait_for "Druk op een toets om dit venster te sluiten."
sleep 0.5
for result in "zuidelijke sector is 69.43 cm" "noordelijke sector is 128.06 cm" "aandrijfarm sector is 153.91 cm" \
    "zijn 16.24 cm lang" "platvorm is  85.23 cm" "platvorm is  58.78 cm"; do
    screen_text | grep -qF "$result" || fail "after the run the screen lacks: $result"
done
screen_text | grep -q "launcher ended" && fail "the launcher ended before a key"
screen_text | grep -qF "thuismap" && fail "the home folder is named though no report was written"
closing_in_program_colours
[ "$(t display -p '#{pane_title}')" = sectorplan ] || fail "the pane is titled '$(t display -p '#{pane_title}')'"
t send-keys x
wait_for "launcher ended with 0, terminal settings kept"

# A report named without a folder lands in the home folder, which the closing line then names.
t respawn-pane -k "sh $WORK/pane.sh"
wait_for "geef de hoogte van het zwaartepunt"
for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.05; done
wait_for aandrijvingsspecificaties
t send-keys n
wait_for "Wilt u de output"
t send-keys j
wait_for "Geef naam bestand"
t send-keys rapport.txt Enter
for question in "grafische voorstelling" "nieuwe waarden"; do
    wait_for "$question"
    t send-keys n
done
wait_for "Druk op een toets om dit venster te sluiten."
[ -f "$HOME/rapport.txt" ] || fail "the report is not in the home folder"
screen_text | grep -qF "in uw thuismap, $HOME." || fail "the closing lines do not name the home folder"
t send-keys x
wait_for "launcher ended with 0, terminal settings kept"

t respawn-pane -k "env TERM=xterm-256color sh $WORK/pane.sh"
wait_for "geef de hoogte van het zwaartepunt"
t send-keys 1,5 Enter
wait_for "Afsluitstatus 106. Druk op een toets om dit venster te sluiten."
screen_text | grep -qF "Runtime error 106 at SECTORPLAN." || fail "the error report is gone"
screen_text | grep -qF "zijaanzicht" && fail "the side view is blamed for status 106"
t send-keys Enter
wait_for "launcher ended with 106, terminal settings kept"

# The side view asked for where there is no screen (the pane has no DISPLAY): the program ends
# with 1 and says nothing, the launcher says why, above its status.
t respawn-pane -k "sh $WORK/pane.sh"
wait_for "geef de hoogte van het zwaartepunt"
for answer in 60 2 10 52 20 60 5; do t send-keys "$answer" Enter; sleep 0.05; done
for question in aandrijvingsspecificaties "Wilt u de output"; do
    wait_for "$question"
    t send-keys n
done
wait_for "grafische voorstelling"
t send-keys j
wait_for "Afsluitstatus 1. Druk op een toets om dit venster te sluiten."
# What shows between the question and the status: the launcher's two lines, and nothing else.
reason="$(screen_text | awk '/grafische voorstelling/ { on = 1; next } /^Afsluitstatus/ { on = 0 } on && NF')"
[ "$reason" = "Het zijaanzicht kon niet worden geopend: er is geen scherm, SDL2 ontbreekt,
er kwam binnen 10 seconden geen venster, of het scherm viel weg." ] ||
    fail "after status 1 the lines between the question and the status are not the launcher's reason: $reason"
closing_in_program_colours
t send-keys x
wait_for "launcher ended with 1, terminal settings kept"

t respawn-pane -k "sh $WORK/pane.sh"
wait_for "geef de hoogte van het zwaartepunt"
t send-keys C-c
wait_for "Afsluitstatus 255. Druk op een toets om dit venster te sluiten."
closing_in_program_colours
t send-keys x
wait_for "launcher ended with 255, terminal settings kept"
echo "tmux: the six results and the Dutch line stayed in the program's colours, the home folder named after a report; the status came through (0, 106, 1 with its reason, 255)"
