#!/usr/bin/env bash
# scripts/ctest-summary on a JUnit file of CTest's with each kind of outcome: the totals, the
# failed test, and each skip with the reason its test gave (a script's "skipped:" line,
# GoogleTest's line after "Skipped", CTest's own message), XML entities decoded and blanks folded.
# Usage: ctest_summary.sh SOURCE-DIR
set -uo pipefail
source_dir="$1"
command -v python3 >/dev/null || { echo "skipped: python3 is not installed (apt-get install python3)"; exit 77; }
expected="6 1 5
failed	Numbers/Reads.Token/3
skipped	script_skip	xterm is not installed (apt-get install xterm)
skipped	Window.Opens	Xvfb & xwd (x11-apps) <are needed>
skipped	missing_program	Unable to find executable
skipped	switched_off	Disabled"
actual="$(python3 "$source_dir/scripts/ctest-summary" "$source_dir/tests/scripts/ctest-junit.xml")" ||
    { echo "FAIL: ctest-summary ended with $?"; exit 1; }
[ "$actual" = "$expected" ] || { echo "FAIL: ctest-summary printed"; echo "$actual"; echo "--- expected"; echo "$expected"; exit 1; }
echo "ctest-summary reads totals, failures and skip reasons"
