#!/usr/bin/env bash
# Soak run: one run of the program through the stream back end, 10,000 passes of the worked
# example, each with the drive data and a report file of its own. Prints the peak resident memory
# (VmHWM) after pass 100 and after the last pass; fails when it grew by 1 MiB or more, when the
# open descriptors grew, when any report file differs from the first, or when the run does not
# end with exit code 0 and nothing on standard error.
# Usage: soak.sh PROGRAM [PASSES]
set -euo pipefail
program="$(realpath "$1")"
passes="${2:-10000}"
early=100
work="$(mktemp -d)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

fail() { echo "soak: FAIL: $*"; exit 1; }
pass_input() { printf '60\n2\n10\n52\n20\n60\n5\nj1.25\n60\n10\njrapport-%05d.txt\nn' "$1"; }
# Waits until the program has asked the restart question so many times: it then waits for a key.
wait_for_pass() {
    local count=0
    for _ in $(seq 6000); do
        count="$(grep -c 'wilt u nieuwe waarden invoeren' output || true)"
        [ "$count" -ge "$1" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended after $count passes: $(tail -c 200 output)"
        sleep 0.05
    done
    fail "pass $1 not reached within 5 minutes"
}
peak_kib() { sed -n 's/^VmHWM:\s*\([0-9]*\) kB/\1/p' "/proc/$pid/status"; }
descriptors() { ls "/proc/$pid/fd" | wc -l; }

mkfifo input
env -u DISPLAY -u WAYLAND_DISPLAY "$program" <input >output 2>errors &
pid=$!
exec 3>input

for i in $(seq 1 "$early"); do
    [ "$i" -gt 1 ] && printf x >&3
    pass_input "$i" >&3
done
wait_for_pass "$early"
peak_early="$(peak_kib)"
fds_early="$(descriptors)"

for i in $(seq $((early + 1)) "$passes"); do
    printf x >&3
    pass_input "$i" >&3
done
wait_for_pass "$passes"
peak_late="$(peak_kib)"
fds_late="$(descriptors)"
printf n >&3
exec 3>&-
set +e
wait "$pid"
code=$?
set -e
pid=""

growth=$((peak_late - peak_early))
echo "soak: peak resident memory after pass $early: $peak_early KiB; after pass $passes: $peak_late KiB; growth $growth KiB (limit 1024)"
echo "soak: open descriptors after pass $early: $fds_early; after pass $passes: $fds_late"
[ "$code" -eq 0 ] || fail "exit code $code"
[ ! -s errors ] || fail "standard error: $(head -c 500 errors)"
[ "$growth" -lt 1024 ] || fail "peak resident memory grew by $growth KiB"
[ "$fds_late" -le "$fds_early" ] || fail "open descriptors grew from $fds_early to $fds_late"
reports="$(ls rapport-*.txt | wc -l)"
[ "$reports" -eq "$passes" ] || fail "$reports report files for $passes passes"
distinct="$(sha256sum rapport-*.txt | awk '{ print $1 }' | sort -u | wc -l)"
[ "$distinct" -eq 1 ] || fail "$distinct different report files"
echo "soak: $passes passes, $reports report files, all byte-identical to the first ($(stat -c %s rapport-00001.txt) bytes)"
