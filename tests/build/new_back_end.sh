#!/usr/bin/env bash
# A new back end is its file pair, its entry in back_ends.cpp and its source in the room's
# CMakeLists.txt: in a copy of the source tree, a dummy back end (new_back_end/) is added in just
# those three places, the program builds, a run that asks for it is served by it, and a run that
# does not is the stream's as before.
# Usage: new_back_end.sh CMAKE SOURCE GENERATOR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/source_copy.sh"
cmake="$1"
source="$2"
generator="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
copy_source "$source" "$work"
text="$work/console/text"
cp "$source/tests/build/new_back_end/dummy_back_end.h" "$source/tests/build/new_back_end/dummy_back_end.cpp" "$text/"
# Its entry, first in the list, and its include; its source in the room's list.
sed -i -e 's|^    ifServing<TerminalBackEnd>,|    ifServing<DummyBackEnd>,\n&|' \
    -e 's|^#include "console/text/stream_back_end.h"|#include "console/text/dummy_back_end.h"\n&|' "$text/back_ends.cpp"
sed -i 's|^    terminal_back_end.cpp|    dummy_back_end.cpp\n&|' "$text/CMakeLists.txt"
grep -q "ifServing<DummyBackEnd>" "$text/back_ends.cpp" || fail "back_ends.cpp has no list entry to follow"
grep -q "dummy_back_end.cpp" "$text/CMakeLists.txt" || fail "the room's CMakeLists.txt has no source list to follow"

"$cmake" -S "$work" -B "$work/build" -G "$generator" -DBUILD_TESTING=OFF >"$work/out" 2>&1 || { cat "$work/out"; fail "the copy does not configure"; }
"$cmake" --build "$work/build" --target sectorplan -j 4 >"$work/out" 2>&1 || { tail -n 30 "$work/out"; fail "the copy does not build"; }

answers=$'60\n2\n10\n52\n20\n60\n5\nnnnn'
SECTORPLAN_DUMMY_BACK_END=1 "$work/build/sectorplan" <<<"$answers" >"$work/dummy" || fail "the run on the dummy back end failed"
grep -qF "breedte van de noordelijke sector bij het platvorm is  85.23 cm <dummy>" "$work/dummy" ||
    { cat "$work/dummy"; fail "the dummy back end did not serve the run"; }
"$work/build/sectorplan" <<<"$answers" >"$work/stream" || fail "the run on the stream failed"
grep -q "<dummy>" "$work/stream" && fail "the stream's run went to the dummy back end"
grep -qF $'breedte van de noordelijke sector bij het platvorm is  85.23 cm\r' "$work/stream" ||
    fail "the stream's run lost its results"
echo "a new back end took its file pair, one entry in back_ends.cpp and one source in CMakeLists.txt"
