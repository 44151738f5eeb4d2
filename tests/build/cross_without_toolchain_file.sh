#!/usr/bin/env bash
# Configures the source for another processor as a packager may, with no toolchain file: only
# the system's name and processor and the two cross compilers. `--target sectorplan` must leave
# the program in the build folder, built for that processor; the configure step must find the
# emulator by itself for CTest; and behind it the program must run the worked example with the
# drive data as the program of the build with the toolchain file does.
# Usage: cross_without_toolchain_file.sh SOURCE PROCESSOR C-COMPILER C++-COMPILER REFERENCE-PROGRAM EMULATOR...
set -euo pipefail
source="$1"
processor="$2"
c_compiler="$3"
cxx_compiler="$4"
reference="$5"
shift 5
emulator=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake -S "$source" -B "$work/build" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="$processor" \
    -DCMAKE_C_COMPILER="$c_compiler" -DCMAKE_CXX_COMPILER="$cxx_compiler" -DBUILD_TESTING=ON >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; fail "the configure step"; }
cmake --build "$work/build" --target sectorplan -j 4 >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; fail "the build"; }
[ -x "$work/build/sectorplan" ] || fail "no program in the build folder"
machine() { readelf -hW "$1" | sed -n 's/^ *Machine: *//p'; }
[ "$(machine "$work/build/sectorplan")" = "$(machine "$reference")" ] ||
    fail "built for $(machine "$work/build/sectorplan"), not $(machine "$reference")"

(cd "$work/build" && ctest -N --show-only=json-v1) >"$work/tests.json"
grep -qF "\"$(command -v "${emulator[0]}")\"" "$work/tests.json" ||
    fail "CTest would not run the tests behind ${emulator[0]}"

# The pass, its output and its exit status.
pass() {
    local status=0
    printf '60\n2\n10\n52\n20\n60\n5\nj1.25\n60\n10\nnnn' |
        env -u DISPLAY -u WAYLAND_DISPLAY "${emulator[@]}" "$1" >"$2" 2>&1 || status=$?
    echo "exit status $status" >>"$2"
}
pass "$reference" "$work/expected"
pass "$work/build/sectorplan" "$work/actual"
diff "$work/expected" "$work/actual" || fail "its pass differs from the reference's"
echo "built for $processor without a toolchain file: $(machine "$work/build/sectorplan"), the same pass"
