#!/usr/bin/env bash
# The released source as someone without git gets it: unpacked in a fresh folder, built and
# installed there with the README's own "From source" commands (the install's --prefix a folder
# inside, without sudo, the build as wide as JOBS), and the worked example piped through the
# installed program.
# Usage: source_builds.sh DIST-DIR VERSION JOBS
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/worked_example.sh"
dist="$1" version="$2" jobs="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*"; exit 1; }
tar -xzf "$dist/sectorplan-$version.tar.gz" -C "$work" || fail "tar -xzf sectorplan-$version.tar.gz"
source_dir="$work/sectorplan-$version"
[ -d "$source_dir" ] || fail "sectorplan-$version.tar.gz has no folder sectorplan-$version/"

# The README's first block of commands under "### From source", its install into the prefix.
commands="$(awk '/^### From source$/ { section = 1; next } section && /^```/ { if (block) exit; block = 1; next } block' "$source_dir/README.md")"
grep -qF -- '--prefix /usr/local' <<<"$commands" || fail "the README's From-source commands install elsewhere than --prefix /usr/local: $commands"
prefix="$work/prefix"
commands="$(sed -e 's/^sudo //' -e "s|--prefix /usr/local|--prefix \"$prefix\"|" <<<"$commands")"
echo "$commands"
# nproc gives OMP_NUM_THREADS where that is set.
(cd "$source_dir" && OMP_NUM_THREADS="$jobs" bash -euo pipefail -c "$commands") >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log"; fail "the README's From-source commands in the unpacked source"; }
worked_example_pass "$work/run" "$prefix/bin/sectorplan" || exit 1
echo "the unpacked source built with the README's commands and its program ran the worked example"
