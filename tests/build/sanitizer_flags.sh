#!/usr/bin/env bash
# The sanitizers given through CMAKE_CXX_FLAGS, as a developer would: the whole-process
# benchmark's pipe feeder, the one target linked statically, must still build (the sanitizers'
# runtimes cannot be linked statically, so it is then linked as usual).
# Usage: sanitizer_flags.sh CMAKE SOURCE GENERATOR
set -euo pipefail
cmake="$1"
source="$2"
generator="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- it said:"; tail -n 30 "$work/out"; exit 1; }
"$cmake" -S "$source" -B "$work/build" -G "$generator" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS='-fsanitize=address,undefined' >"$work/out" 2>&1 || fail "the configure step failed"
"$cmake" --build "$work/build" --target pipe_feed >"$work/out" 2>&1 || fail "pipe_feed does not build"
echo "with the sanitizers in CMAKE_CXX_FLAGS, pipe_feed builds"
