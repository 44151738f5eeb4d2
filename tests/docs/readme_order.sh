#!/usr/bin/env bash
# The README in a user's order: what the program is, how to install it, the first pass, the
# terminal, the side view, the report file and the exit statuses, and only then the folders, the
# code and the tests. Other sections may stand between these; these may not change places.
# Usage: readme_order.sh SOURCE-DIR
set -uo pipefail
readme="$1/README.md"
order=("## Install" "## The first pass" "## The terminal" "## The side view" "## The report file"
    "## Exit statuses" "## A tour of the folders" "## How the code fits together" "## The tests")
last=0
for heading in "${order[@]}"; do
    line="$(grep -nxF -- "$heading" "$readme" | head -n 1 | cut -d: -f1)"
    [ -n "$line" ] || { echo "FAIL: the README has no heading \"$heading\""; exit 1; }
    [ "$line" -gt "$last" ] || { echo "FAIL: \"$heading\" (line $line) stands before a section it should follow"; exit 1; }
    last="$line"
done
echo "the README's sections stand in a user's order"
