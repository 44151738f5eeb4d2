#!/usr/bin/env bash
# scripts/web's port: a port already taken ends `scripts/web serve PORT` before the build, in one
# line that names it and with status 1, never a traceback; a port that is not a number from 1
# to 65535, or words beyond it, end it with its usage and status 2.
# Usage: web_port.sh SOURCE-DIR
set -uo pipefail
web="$1/scripts/web"
command -v python3 >/dev/null || { echo "skipped: python3 is not installed (apt-get install python3)"; exit 77; }
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A listener on a port the system picks, held while scripts/web tries it.
work="$(mktemp -d)"
python3 -c '
import socket, time
with socket.socket() as s:
    s.bind(("127.0.0.1", 0)); s.listen()
    print(s.getsockname()[1], flush=True)
    time.sleep(600)
' >"$work/port" &
listener=$!
trap 'kill "$listener"; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port="$(cat "$work/port")"
[ -n "$port" ] || { echo "FAIL: no listener to take a port"; exit 1; }

said="$(timeout 60 "$web" serve "$port" 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "a taken port ended with status $status"
[ "$(wc -l <<<"$said")" -eq 1 ] && grep -q "port $port .*taken" <<<"$said" ||
    fail "a taken port is not said in one line that names it:"$'\n'"$said"

# arguments | what they are
for bad in "serve 80x|not a number" "serve 0|below 1" "serve 65536|above 65535" "serve 8000 8001|a word too many" \
    "build 8000|a port to build" "page|an unknown action"; do
    args="${bad%%|*}"
    said="$(timeout 60 "$web" $args 2>&1)"
    status=$?
    [ "$status" -eq 2 ] && [ "$said" = "usage: scripts/web [build | serve [PORT]]" ] ||
        fail "scripts/web $args (${bad#*|}) ended with $status, saying: $said"
done
[ "$failed" -eq 0 ] && echo "a taken port ($port) is said in one line with status 1; bad arguments give the usage"
exit "$failed"
