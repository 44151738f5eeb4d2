#!/usr/bin/env bash
# The two manual pages as the build makes them: each renders with groff without a single
# warning and without a line stretched into gaps, both have the same number of sections, their
# exit-status sections list the same statuses as each other and as the README's table, and the
# Dutch page keeps none of the translated phrasings it was rid of.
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

# Plain text as man shows it at 80 columns; HY=0 keeps words whole, so a phrase is never split.
rendered() { groff -man -Tutf8 -P-cbou -rLL=78n -rHY=0 "$@" 2>/dev/null; }
# A justified line differs from the same page set ragged right.
for page in "$english" "$dutch"; do
    ragged="$(sed '/^\.TH /a .ad l' "$page" | rendered)"
    [ "$(rendered "$page")" = "$ragged" ] ||
        fail "$page justifies lines into gaps:"$'\n'"$(diff <(rendered "$page") <(echo "$ragged") | grep '^<' | head -n 5)"
done

# Phrases of the Dutch page that read as a translation (extended regular expressions, matched
# without regard to case in the text with its lines joined), each with what replaced it.
dutch_text="$(rendered "$dutch" | tr -s ' \n' '  ')"
while read -r line; do
    phrase="${line%% :: *}" instead="${line#* :: }"
    found="$(grep -oiE -- "$phrase" <<<"$dutch_text" | head -n 1)"
    [ -z "$found" ] || fail "the Dutch page says \"$found\" again ($instead)"
done <<'PHRASES'
een breedte van [0-9]|een negatieve breedte|typ de breedte :: geografische breedte, beside the widths E and F
\buitsteek\b :: overstek
genoemd door :: aangegeven door
noemen het bestand :: tellen als bestandsnaam
neemt hoogstens :: kan hoogstens ... bevatten
met zijn fout :: met de bijbehorende foutcode
sterft :: wordt ... beëindigd
gedood :: door een ander programma gesloten
is die kant gewone tekst :: werkt aan die kant met gewone tekst
schrijft het het :: schrijft het daarna het
van de ene keer op de andere :: bewaart niets voor een volgende keer
[0-9]+° Z\b :: ° ZB
vakjes :: kolommen bij regels
plaatje :: afbeelding
PHRASES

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
