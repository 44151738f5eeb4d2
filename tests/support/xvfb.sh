# Shell helpers for the tests and scripts that need a real X server: a private Xvfb on a display
# it picks itself, taking only the clients that hold its cookie. Source it, then call xvfb_start.
source "$(dirname "${BASH_SOURCE[0]}")/at_exit.sh"

# xvfb_start [SCREEN]: Xvfb with one screen (640x480x24 by default), taking clients once this
# returns; its display in XVFB_DISPLAY, the file of its cookie in XVFB_AUTHORITY (a client's
# XAUTHORITY), its pid in XVFB_PID. One at a time: the server of an earlier call goes. Fails
# when it does not start.
xvfb_start() {
    xvfb_stop
    command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)"; return 1; }
    command -v xauth >/dev/null || { echo "xauth is missing (Debian package xauth)"; return 1; }
    # The cookie, in a folder only we can read (mktemp -d makes it 0700): a server without one,
    # or with -ac, takes any local user's clients, and with them the keys of our windows.
    XVFB_AUTH_FOLDER="$(mktemp -d)"
    XVFB_AUTHORITY="$XVFB_AUTH_FOLDER/cookie"
    at_exit xvfb_stop
    local cookie ready="$XVFB_AUTH_FOLDER/ready"
    cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    # The server takes every cookie its file holds, whatever display an entry names; a client
    # looks up its own display's, added once the server has said which it took.
    (umask 077 && : >"$XVFB_AUTHORITY")  # xauth warns of a file it must make
    xauth -q -f "$XVFB_AUTHORITY" add :0 . "$cookie"
    # Xvfb writes the display number it took to descriptor 3 once it accepts clients. -noreset:
    # by default the server starts afresh whenever its last client goes, and hangs up on a client
    # that connects meanwhile (a program opening its window just as a test's xwd has looked).
    Xvfb -displayfd 3 -screen 0 "${1:-640x480x24}" -nolisten tcp -noreset -auth "$XVFB_AUTHORITY" 3>"$ready" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 200); do [ -s "$ready" ] && break; sleep 0.05; done
    XVFB_DISPLAY=":$(head -n 1 "$ready")"
    [ "$XVFB_DISPLAY" != ":" ] || { echo "Xvfb did not start"; return 1; }
    xauth -q -f "$XVFB_AUTHORITY" add "$XVFB_DISPLAY" . "$cookie"
    # Ready means that a client with the cookie is served, not only that the socket is there.
    local _
    for _ in $(seq 100); do
        XAUTHORITY="$XVFB_AUTHORITY" xdpyinfo -display "$XVFB_DISPLAY" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb on $XVFB_DISPLAY serves no client"
    return 1
}

# Ends the Xvfb of xvfb_start, as a test that takes the server away does, and removes its cookie.
xvfb_stop() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
    [ -z "${XVFB_AUTH_FOLDER:-}" ] || rm -rf "$XVFB_AUTH_FOLDER"
    XVFB_AUTH_FOLDER=""
}
