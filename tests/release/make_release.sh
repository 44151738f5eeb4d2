#!/usr/bin/env bash
# Makes one release of the commit checked out in SOURCE-DIR as CI would, from a clean clone in
# CLONE-DIR (the tree under test may hold uncommitted work, which a release refuses).
# Usage: make_release.sh SOURCE-DIR CLONE-DIR JOBS
set -euo pipefail
source_dir="$1" clone="$2" jobs="$3"
rm -rf "$clone"
git clone --quiet --no-checkout "$source_dir" "$clone"
git -C "$clone" checkout --quiet --detach "$(git -C "$source_dir" rev-parse HEAD)"
"$clone/scripts/release" -j "$jobs"
