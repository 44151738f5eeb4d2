# Shell helpers for the tests and scripts that need a real X server: a private Xvfb on a display
# it picks itself. Source it, then call xvfb_start.
source "$(dirname "${BASH_SOURCE[0]}")/at_exit.sh"

# xvfb_start [SCREEN]: Xvfb with one screen (640x480x24 by default), taking clients once this
# returns; its display in XVFB_DISPLAY, its pid in XVFB_PID. Fails when it does not start.
xvfb_start() {
    command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)"; return 1; }
    local ready
    ready="$(mktemp)"
    # Xvfb writes the display number it took to descriptor 3 once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1:-640x480x24}" -nolisten tcp -ac 3>"$ready" >/dev/null 2>&1 &
    XVFB_PID=$!
    at_exit xvfb_stop
    for _ in $(seq 200); do [ -s "$ready" ] && break; sleep 0.05; done
    XVFB_DISPLAY=":$(head -n 1 "$ready")"
    rm -f "$ready"
    [ "$XVFB_DISPLAY" != ":" ] || { echo "Xvfb did not start"; return 1; }
}

# Ends the Xvfb of xvfb_start, as a test that takes the server away does.
xvfb_stop() {
    [ -n "${XVFB_PID:-}" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
}
