#!/usr/bin/env bash
# The menu entry as a desktop starts it (Terminal=true: the terminal emulator runs its Exec
# command and closes when that ends), from a fresh install:
#   1. in xterm under Xvfb, the worked example typed into the window up to "n": the window stays
#      open with the results (green) on it, and the first key afterwards closes it;
#   2. in tmux, whose screen can be read: after "n" the six results and the Dutch line stay, and
#      the key ends the launcher with the program's status, also for a run that ended in an error,
#      the terminal's settings as they were under a plain sh.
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
cd "$WORK"
unset WAYLAND_DISPLAY

# --- 1. xterm
xvfb_start 1024x768x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY="$XVFB_DISPLAY" XAUTHORITY="$XVFB_AUTHORITY"
xterm -geometry 80x25+0+0 -e "$command" &
xterm_pid=$!
at_exit 'kill "$xterm_pid" 2>/dev/null'
window="$(timeout 10 xdotool search --sync --pid "$xterm_pid" | head -n 1)"
[ -n "$window" ] || { echo "FAIL: xterm opened no window"; exit 1; }
xdotool windowfocus --sync "$window"
for _ in $(seq 100); do pgrep -f "^$WORK/usr/bin/sectorplan" >/dev/null && break; sleep 0.1; done
pgrep -f "^$WORK/usr/bin/sectorplan" >/dev/null || { echo "FAIL: the program did not start in xterm"; exit 1; }
sleep 0.5  # its first screen, so that nothing typed is echoed by the terminal before raw mode
for answer in 60 2 10 52 20 60 5; do xdotool type --delay 20 "$answer"; xdotool key Return; done
sleep 0.5
xdotool type --delay 200 nnnn  # no drive data, no report, no side view, and the end
sleep 1
kill -0 "$xterm_pid" 2>/dev/null || { echo "FAIL: xterm closed when the run ended"; exit 1; }
# The results are the screen's green text (0 205 0 in xterm's palette).
green="$(xwd -silent -id "$window" | xwdtopnm 2>/dev/null | ppmhist -noheader 2>/dev/null |
    awk '$1 == 0 && $2 == 205 && $3 == 0 { print $5 }')"
[ "${green:-0}" -gt 1000 ] || { echo "FAIL: no results on xterm's screen after the run ($green green pixels)"; exit 1; }
xdotool key space
for _ in $(seq 50); do kill -0 "$xterm_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$xterm_pid" 2>/dev/null && { echo "FAIL: xterm still open after a key"; exit 1; }
echo "xterm: the results stayed until a key ($green green pixels)"

# --- 2. tmux: the screen's text, and the status that comes through
xvfb_stop
unset DISPLAY XAUTHORITY
# The pane's shell says how the launcher ended and whether it left the terminal as it found it.
cat >"$WORK/pane.sh" <<PANE
before="\$(stty -g)"
"$command"
status=\$?
[ "\$(stty -g)" = "\$before" ] && settings=kept || settings=changed
echo "launcher ended with \$status, terminal settings \$settings"
sleep 600
PANE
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
t send-keys x
wait_for "launcher ended with 0, terminal settings kept"

t respawn-pane -k "env TERM=xterm-256color sh $WORK/pane.sh"
wait_for "geef de hoogte van het zwaartepunt"
t send-keys 1,5 Enter
wait_for "Afsluitstatus 106. Druk op een toets om dit venster te sluiten."
screen_text | grep -qF "Runtime error 106 at SECTORPLAN." || fail "the error report is gone"
t send-keys Enter
wait_for "launcher ended with 106, terminal settings kept"
echo "tmux: the six results and the Dutch line stayed until a key; the status came through (0, 106)"
