#!/usr/bin/env bash
# The two manual pages as the build makes them: each renders with groff without a single
# warning, both have the same number of sections, and their exit-status sections list the same
# statuses as each other and as the README's table.
# Usage: manual_pages.sh SOURCE-DIR ENGLISH-PAGE DUTCH-PAGE
set -uo pipefail
source_dir="$1" english="$2" dutch="$3"
if ! command -v groff >/dev/null 2>&1; then
    echo "skipped: groff is not installed (apt-get install groff-base)"
    exit 77
fi
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for page in "$english" "$dutch"; do
    warnings="$(groff -man -ww -z "$page" 2>&1)"
    [ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"
done

sections() { grep -c '^\.SH ' "$1"; }
[ "$(sections "$english")" -eq "$(sections "$dutch")" ] ||
    fail "the English page has $(sections "$english") sections, the Dutch one $(sections "$dutch")"

# The statuses of a page: each ".TP" item's ".B" tag in the section whose title is given.
statuses() {
    awk -v title="$2" '
        /^\.SH / { inside = ($0 ~ "^\\.SH \"?" title) ; next }
        inside && previous == ".TP" && /^\.B / { sub(/^\.B /, ""); print }
        { previous = $0 }' "$1" | sort | tr '\n' ' '
}
english_statuses="$(statuses "$english" "EXIT STATUS")"
dutch_statuses="$(statuses "$dutch" "AFSLUITSTATUS")"
readme_statuses="$(awk '/^\| status \| means \|/ { inside = 1; next }
                        inside && /^\|/ { split($0, cell, "|"); gsub(/[ `]/, "", cell[2]); if (cell[2] !~ /^-+$/) print cell[2]; next }
                        inside { exit }' "$source_dir/README.md" | sort | tr '\n' ' ')"
[ -n "$english_statuses" ] || fail "no statuses found in the English page's EXIT STATUS"
[ "$english_statuses" = "$dutch_statuses" ] || fail "statuses differ: English: $english_statuses; Dutch: $dutch_statuses"
[ "$english_statuses" = "$readme_statuses" ] || fail "statuses differ: manual: $english_statuses; README: $readme_statuses"
[ "$failed" -eq 0 ] && echo "both pages render without a warning; statuses: $english_statuses"
exit "$failed"
