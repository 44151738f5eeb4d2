#!/usr/bin/env bash
# What a release in DIST-DIR holds: the seven files and nothing else, checksums that pass, both
# packages lintian-clean and carrying the one-file page (the same bytes as the page released on
# its own) in /usr/share/sectorplan/, the source and the site each in one folder of their own,
# the page's footer and the notes of this version.
# Usage: release_contents.sh DIST-DIR VERSION
set -uo pipefail
dist="$1" version="$2"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
cd "$dist" || exit 1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

names="$(LC_ALL=C ls | tr '\n' ' ')"
expected="RELEASE-NOTES.md SHA256SUMS sectorplan-$version-site.tar.gz sectorplan-$version.html"
expected+=" sectorplan-$version.tar.gz sectorplan_${version}_amd64.deb sectorplan_${version}_arm64.deb "
[ "$names" = "$expected" ] || fail "dist/ holds: $names"
sha256sum --quiet -c SHA256SUMS || fail "sha256sum -c SHA256SUMS"
[ "$(wc -l <SHA256SUMS)" -eq 6 ] || fail "SHA256SUMS has $(wc -l <SHA256SUMS) lines, not one for each of the 6 other files"

for arch in amd64 arm64; do
    deb="sectorplan_${version}_$arch.deb"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "$deb: Architecture $(dpkg-deb -f "$deb" Architecture)"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb: Version $(dpkg-deb -f "$deb" Version)"
    dpkg-deb -c "$deb" >"$work/contents.txt"
    grep -qE ' \./usr/share/sectorplan/sectorplan\.html$' "$work/contents.txt" ||
        fail "$deb does not carry /usr/share/sectorplan/sectorplan.html"
    dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/sectorplan/sectorplan.html | cmp -s - "sectorplan-$version.html" ||
        fail "$deb carries another page than sectorplan-$version.html"
    lintian -EviIL +pedantic "$deb" >"$work/lintian.txt" 2>/dev/null
    ! grep -E '^[EW]: ' "$work/lintian.txt" || fail "lintian finds errors or warnings in $deb"
done

# Each archive is one folder of its own, the name it is given.
for archive in "sectorplan-$version.tar.gz|sectorplan-$version/|CMakeLists.txt" \
    "sectorplan-$version-site.tar.gz|sectorplan-$version-site/|index.html"; do
    IFS='|' read -r file top inside <<<"$archive"
    tar -tzf "$file" >"$work/names.txt"
    tops="$(grep -v '^pax_global_header$' "$work/names.txt" | cut -d/ -f1 | sort -u | tr '\n' ' ')"
    [ "$tops" = "${top%/} " ] || fail "$file holds the top folders: $tops"
    grep -qxF "$top$inside" "$work/names.txt" || fail "$file has no $top$inside"
done
grep -qF "<footer>sectorplan $version</footer>" "sectorplan-$version.html" || fail "the page's footer does not name $version"
# The notes are the released changelog's entry: its heading's date, then its lines to the next.
changelog="$(tar -xzOf "sectorplan-$version.tar.gz" "sectorplan-$version/CHANGELOG.md")"
entry="$(awk -v heading="## [$version] - " 'index($0, heading) == 1 { found = 1; next } found && /^## / { exit } found' <<<"$changelog")"
day="$(grep -m 1 -F "## [$version] - " <<<"$changelog" | sed 's/.* - //')"
[ "$(cat RELEASE-NOTES.md)" = "$(printf '# sectorplan %s (%s)\n%s' "$version" "$day" "$entry")" ] ||
    fail "RELEASE-NOTES.md is not the changelog's entry for $version; it begins: $(head -n 1 RELEASE-NOTES.md)"
[ "$failed" -eq 0 ] && echo "the release of $version holds its seven files, checked"
exit "$failed"
