#!/usr/bin/env bash
# The README in a user's order: what the program is, how to install it, the first pass, the
# terminal, the side view, the report file and the exit statuses, and only then the folders, the
# code, the tests and the making of a release. Other sections may stand between these; these may
# not change places. Before them all, within the first 20 lines, the quick start names the two
# commands that set everything up.
# Usage: readme_order.sh SOURCE-DIR
set -uo pipefail
readme="$1/README.md"
order=("## Install" "## The first pass" "## The terminal" "## The side view" "## The report file"
    "## Exit statuses" "## A tour of the folders" "## How the code fits together" "## The tests"
    "## Making a release")
for command in scripts/run scripts/test; do
    head -n 20 "$readme" | grep -q "^$command " || { echo "FAIL: the README's first 20 lines do not start a line with $command"; exit 1; }
done
last=0
for heading in "${order[@]}"; do
    line="$(grep -nxF -- "$heading" "$readme" | head -n 1 | cut -d: -f1)"
    [ -n "$line" ] || { echo "FAIL: the README has no heading \"$heading\""; exit 1; }
    [ "$line" -gt "$last" ] || { echo "FAIL: \"$heading\" (line $line) stands before a section it should follow"; exit 1; }
    last="$line"
done
echo "the README's sections stand in a user's order"
