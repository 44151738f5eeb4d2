#!/usr/bin/env bash
# An include by a relative path reaches any header whatever the include folders say, so the
# compiler cannot refuse it: scripts/check-includes does, naming the file, its line and the path,
# for each of these cases, in a copy of the source tree.
# Usage: relative_include.sh SOURCE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/source_copy.sh"
source="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copy_source "$source" "$work"
cp "$work/calc/geometry.cpp" "$work/geometry.cpp"
# An inner header of a lower room, a header of a room above, and one of the file's own room.
cases=(../console/text/terminal.h ../sideview/zijaanzicht.h ./geometry.h)
for header in "${cases[@]}"; do
    sed "1a #include \"$header\"" "$work/geometry.cpp" >"$work/calc/geometry.cpp"
    if "$work/scripts/check-includes" >"$work/out" 2>&1; then
        echo "FAIL: check-includes passes an include of $header"
        exit 1
    fi
    grep -qx "check-includes: calc/geometry.cpp:2 includes $header by a relative path" "$work/out" || {
        echo "FAIL: check-includes does not name the relative include of $header; it said:"
        cat "$work/out"
        exit 1
    }
done
echo "check-includes refuses each relative include: ${cases[*]}"
