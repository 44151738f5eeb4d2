#!/usr/bin/env bash
# scripts/release refuses a tree with uncommitted changes, whichever kind git status --porcelain
# lists, says so, and leaves no dist/ behind; each case in a fresh clone of the commit under test.
# Usage: refuses_uncommitted.sh SOURCE-DIR
set -uo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
for case in "a new file|touch notes.txt" "a changed file|echo >>README.md" "a staged file|echo >>LICENSE && git add LICENSE" \
    "a removed file|git rm -q --cached LICENSE"; do
    IFS='|' read -r what change <<<"$case"
    clone="$work/${what// /-}"
    git clone --quiet "$source_dir" "$clone" && git -C "$clone" checkout --quiet --detach "$(git -C "$source_dir" rev-parse HEAD)"
    (cd "$clone" && eval "$change")
    status=0
    (cd "$clone" && scripts/release) >"$clone.out" 2>&1 || status=$?
    if [ "$status" -ne 1 ] || ! grep -q "uncommitted changes" "$clone.out" || [ -e "$clone/dist" ]; then
        cat "$clone.out"
        echo "FAIL: with $what, scripts/release ended with $status$([ -e "$clone/dist" ] && echo ', leaving dist/')"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "scripts/release refuses a tree with uncommitted changes of each kind"
exit "$failed"
