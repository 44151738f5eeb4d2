#!/usr/bin/env bash
# The page's console is its own back end: no source the page's text console compiles reaches a
# terminal or a descriptor (termios, poll, ioctl, fcntl, unistd), itself or through a header of
# its room that it includes.
# Usage: no_terminal_sources.sh SOURCE_DIR SOURCES (the target's, separated by ;)
set -euo pipefail
dir="$1"
IFS=';' read -r -a sources <<<"$2"
[ ${#sources[@]} -gt 0 ] || { echo "FAIL: no sources given"; exit 1; }
status=0
for source in "${sources[@]}"; do
    [[ "$source" = /* ]] || source="$dir/$source"
    headers=()
    while read -r header; do
        [ -f "$dir/${header##*/}" ] && headers+=("$dir/${header##*/}")
    done < <(sed -nE 's|^#include "(console/text/[^"]+)"|\1|p' "$source")
    if found="$(grep -nE '^#include <(termios|poll|sys/ioctl|fcntl|unistd)\.h>' "$source" "${headers[@]}")"; then
        echo "FAIL: the page compiles $source: $found"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "the page's text console compiles ${#sources[@]} sources, none of a terminal's"
exit "$status"
