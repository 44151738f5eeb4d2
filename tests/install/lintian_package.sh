#!/usr/bin/env bash
# Builds the Debian package as a user would (cpack) and lets lintian judge it the way a Debian
# packager does: no error and no warning may remain. The informational and pedantic tags it
# still finds are printed, so that a new one is seen.
# Usage: lintian_package.sh BUILD-DIR
set -uo pipefail
build="$1"
if ! command -v lintian >/dev/null 2>&1; then
    echo "skipped: lintian is not installed (apt-get install lintian)"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb="$(find "$work" -maxdepth 1 -name '*.deb')"
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }

# Every tag down to the pedantic and experimental ones, each explained. Lintian's remark about
# running as root goes to standard error; what it finds goes to standard output.
lintian -EviIL +pedantic "$deb" >"$work/lintian.txt" 2>"$work/lintian.err"
status=$?
tags="$(grep -E '^[EWIPXO]: ' "$work/lintian.txt" || true)"
[ -n "$tags" ] && echo "$tags"
if [ "$status" -ne 0 ] && [ -z "$tags" ]; then
    cat "$work/lintian.err"
    echo "FAIL: lintian ended with $status"
    exit 1
fi
if grep -qE '^[EW]: ' <<<"$tags"; then
    cat "$work/lintian.txt"
    echo "FAIL: lintian finds errors or warnings in $(basename "$deb")"
    exit 1
fi
echo "lintian: no error or warning in $(basename "$deb")"
