#!/usr/bin/env bash
# The version is set once, in CMakeLists.txt's project(); everything that shows it must name that
# one: the changelog's newest release, the AppStream metadata's newest release (made from it),
# both built manual pages, the file names the README gives for the packages, the page and the
# source, and the page's footer, which its build fills in (web/package.json carries none of its
# own).
# Usage: version_agrees.sh SOURCE-DIR VERSION ENGLISH-PAGE DUTCH-PAGE METAINFO
set -uo pipefail
source_dir="$1" version="$2" english="$3" dutch="$4" metainfo="$5"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

newest="$(grep -m 1 -oE '^## \[[0-9][^]]*\]' "$source_dir/CHANGELOG.md" | sed -E 's/^## \[(.*)\]$/\1/')"
[ "$newest" = "$version" ] || fail "CHANGELOG.md's newest release is '$newest', the project is $version"
release="$(grep -m 1 -oE '<release version="[^"]*"' "$metainfo" | sed -E 's/.*"(.*)"/\1/')"
[ "$release" = "$version" ] || fail "the AppStream metadata's newest release is '$release', the project is $version"
for page in "$english" "$dutch"; do
    header="$(head -n 1 "$page")"
    [[ "$header" == *"\"sectorplan $version\""* ]] || fail "$page names another version: $header"
done

# Each kind of file the README names, with the one name it must have.
for kind in "sectorplan_[^_ ]+_amd64\.deb|sectorplan_${version}_amd64.deb" \
    "sectorplan_[^_ ]+_arm64\.deb|sectorplan_${version}_arm64.deb" \
    "sectorplan-[0-9][0-9A-Za-z.~+]*-site\.tar\.gz|sectorplan-$version-site.tar.gz" \
    "sectorplan-[0-9][0-9A-Za-z.~+]*\.tar\.gz|sectorplan-$version.tar.gz" \
    "sectorplan-[0-9][0-9A-Za-z.~+]*\.html|sectorplan-$version.html"; do
    IFS='|' read -r pattern name <<<"$kind"
    named="$(grep -oE "$pattern" "$source_dir/README.md" | sort -u | tr '\n' ' ')"
    [ "$named" = "$name " ] || fail "the README names '$named' where the release makes $name"
done

grep -q '<footer>[^<]*<!-- version -->' "$source_dir/web/index.html" ||
    fail "web/index.html has no footer with the placeholder <!-- version --> for the page's build"
! grep -q '"version"' "$source_dir/web/package.json" ||
    fail "web/package.json has a version of its own: the project's is in CMakeLists.txt"
[ "$failed" -eq 0 ] && echo "the changelog, the metadata, both manual pages, the README and the page name version $version"
exit "$failed"
