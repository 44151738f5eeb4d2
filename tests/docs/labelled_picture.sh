#!/usr/bin/env bash
# The README's labelled side view is what the drawing code makes today: the committed PNG, read
# back, has the very pixels the picture tool draws (scripts/labelled-sideview makes it anew).
# Usage: labelled_picture.sh TOOL PNG
set -uo pipefail
tool="$1" png="$2"
if ! command -v pngtopnm >/dev/null 2>&1; then
    echo "skipped: pngtopnm is not installed (apt-get install netpbm)"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$tool" >"$work/drawn.ppm" || { echo "FAIL: $tool ended with $?"; exit 1; }
pngtopnm "$png" 2>/dev/null | pnmtopnm -plain 2>/dev/null >"$work/committed.txt" ||
    { echo "FAIL: cannot read $png"; exit 1; }
pnmtopnm -plain <"$work/drawn.ppm" 2>/dev/null >"$work/drawn.txt"
if ! cmp -s "$work/drawn.txt" "$work/committed.txt"; then
    echo "FAIL: $png is not what the drawing code makes now; run scripts/labelled-sideview"
    exit 1
fi
echo "$(basename "$png") matches the drawing, $(sed -n 2p "$work/drawn.txt") pixels"
