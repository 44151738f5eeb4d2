#!/usr/bin/env bash
# The set-up runs as root: no script names a fixed file in /tmp, which another user could have
# laid as a link for root to write through. Temporary files come from mktemp.
# Usage: no_fixed_tmp_names.sh SOURCE-DIR
set -uo pipefail
scripts="$1/scripts"
found="$(grep -HnE '/tmp/[A-Za-z0-9._-]' "$scripts"/* | grep -vE '^[^:]+:[0-9]+:[[:space:]]*#')"
[ -z "$found" ] || { echo "FAIL: a fixed name in /tmp:"; echo "$found"; exit 1; }
echo "no script names a fixed file in /tmp"
