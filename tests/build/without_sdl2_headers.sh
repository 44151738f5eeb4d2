#!/usr/bin/env bash
# Configures the source as on a machine without libsdl2-dev: every header search is moved into
# an empty folder, so SDL2/SDL.h is found nowhere. The configure must fail with the one line
# that names the package, and leave nothing to build.
# Usage: without_sdl2_headers.sh CMAKE SOURCE
set -euo pipefail
cmake="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty"
fail() { echo "FAIL: $*"; echo "--- cmake said:"; cat "$work/err"; exit 1; }

if "$cmake" -S "$source" -B "$work/build" -DBUILD_TESTING=OFF -DCMAKE_FIND_ROOT_PATH="$work/empty" \
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY >"$work/out" 2>"$work/err"; then
    fail "the configure step succeeded"
fi
grep -qxF "  SDL2/SDL.h not found: install the package libsdl2-dev" "$work/err" || fail "no line naming libsdl2-dev"
[ ! -e "$work/build/Makefile" ] && [ ! -e "$work/build/build.ninja" ] || fail "a build was generated"
echo "without SDL2's headers: the configure step stops and names libsdl2-dev"
