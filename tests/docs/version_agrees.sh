#!/usr/bin/env bash
# The version is set once, in CMakeLists.txt's project(); the changelog's newest release and the
# package files the README installs (amd64 and arm64) must name the same one.
# Usage: version_agrees.sh SOURCE-DIR VERSION
set -uo pipefail
source_dir="$1" version="$2"
failed=0
newest="$(grep -m 1 -oE '^## \[[0-9][^]]*\]' "$source_dir/CHANGELOG.md" | sed -E 's/^## \[(.*)\]$/\1/')"
[ "$newest" = "$version" ] || { echo "FAIL: CHANGELOG.md's newest release is '$newest', the project is $version"; failed=1; }
packages="$(grep -oE 'sectorplan_[^_ ]+_(amd64|arm64)\.deb' "$source_dir/README.md" | sort -u | tr '\n' ' ')"
[ "$packages" = "sectorplan_${version}_amd64.deb sectorplan_${version}_arm64.deb " ] ||
    { echo "FAIL: the README names the package files '$packages', the project makes sectorplan_${version}_amd64.deb and _arm64.deb"; failed=1; }
[ "$failed" -eq 0 ] && echo "CHANGELOG.md and README.md name version $version"
exit "$failed"
