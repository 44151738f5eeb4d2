#!/usr/bin/env bash
# The dialogue fuzz target judges only what its own runs did, never the rest of the machine:
#   1. another user's files change while it runs: a socket (as an X server's in its world-writable
#      folder) made before it starts goes and another comes, a world-writable file there and one
#      outside such a folder are written to, a world-writable folder outside any other goes; a
#      run that writes its report in its own directory passes all the same;
#   2. a run that writes its report into that world-writable file outside such a folder, by a
#      path from its own directory, fails the target, which names the file, and the file is as
#      the other user left it.
# The target is told to stop once it has noted the machine, before its first run, and the other
# user's changes come while it is stopped: after the note, before any run and its check.
# Usage: outside_changes.sh TARGET WORK-DIR
set -uo pipefail
target="$1" work="$(realpath -m "$2")"
[ "$(id -u)" -eq 0 ] || { echo "skipped: the dialogue fuzz target needs root"; exit 77; }
# The target notes the root's file system; a build tree on another one it does not see.
[ "$(stat -c %d "$(dirname "$work")")" = "$(stat -c %d /)" ] ||
    { echo "skipped: the build tree is not on the file system of /, which the target notes"; exit 77; }
command -v python3 >/dev/null || { echo "FAIL: python3 is missing"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../support/at_exit.sh"

# The other user's folder, world-writable as X's socket folder is, with its server's socket.
x11="$(mktemp -d /tmp/sectorplan-x11.XXXXXX)"
at_exit 'rm -rf "$x11"'
chmod 1777 "$x11"
socket() { python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$1" && chmod 777 "$1"; }
# A world-writable file outside any world-writable folder, which a run can reach from its own
# directory (the runs' directory is the target's dialogue-runs/run, beside this folder).
rm -rf "$work"
mkdir -p "$work/shared"
at_exit 'rm -rf "$work"'
chmod 755 "$work" "$work/shared"
shared="$work/shared/notes.txt"
reach="../../$(basename "$work")/shared/notes.txt"

# run_target NAME INPUT: the target on the one input, the other user's changes made while it is
# stopped; its status in status, its output in $work/NAME.log.
run_target() {
    local name="$1" input="$2"
    socket "$x11/X0"
    printf 'kept\n' >"$x11/notes" && chmod 666 "$x11/notes"
    printf "another user's notes\n" >"$shared" && chmod 666 "$shared"
    mkdir -p -m 1777 "$work/drop"
    printf '%b' "$input" >"$work/$name.input"
    DIALOGUE_FUZZ_PAUSE=1 "$target" -error_exitcode=1 -timeout=30 -rss_limit_mb=4096 "$work/$name.input" \
        >"$work/$name.log" 2>&1 &
    local pid=$! state=""
    for _ in $(seq 1200); do
        state="$(ps -o state= -p "$pid")"
        [ "$state" = T ] || [ -z "$state" ] && break
        sleep 0.1
    done
    if [ "$state" != T ]; then
        kill "$pid" 2>/dev/null
        echo "FAIL: $name: the target did not stop after noting the machine; its output:"
        cat "$work/$name.log"
        exit 1
    fi
    rm "$x11/X0"
    socket "$x11/X1"
    printf 'changed\n' >>"$x11/notes"
    printf 'and more\n' >>"$shared"
    rmdir "$work/drop"
    kill -CONT "$pid"
    wait "$pid"
    status=$?
    rm -f "$x11/X1"
}

failed=0
example='60\n2\n10\n52\n20\n60\n5\n'
run_target own "${example}njrapport.txt\nnn"
if [ "$status" -ne 0 ]; then
    echo "FAIL: 1. the other user's changes failed the target (status $status):"
    grep -aA1 "fuzz property broken" "$work/own.log" || tail -n 20 "$work/own.log"
    failed=1
else
    echo "1. the other user's changes during the run left the target passing"
fi

run_target escape "${example}nj$reach\nnn"
if [ "$status" -ne 1 ] || ! grep -aqF "the run changed $shared" "$work/escape.log"; then
    echo "FAIL: 2. a run's report written into $shared did not fail the target as such (status $status):"
    grep -aA1 "fuzz property broken" "$work/escape.log" || tail -n 20 "$work/escape.log"
    failed=1
elif [ "$(cat "$shared")" != "$(printf "another user's notes\nand more")" ]; then
    echo "FAIL: 2. the run's report reached the other user's file: $(head -c 200 "$shared")"
    failed=1
else
    echo "2. a run's report written into a world-writable file failed the target, the file untouched"
fi
exit "$failed"
