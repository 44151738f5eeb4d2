#!/usr/bin/env bash
# The layers hold in a copy of the source tree, in a git checkout and in a tree without .git (as
# an exported tarball) alike: an upward include (calc/geometry.cpp including sideview/zijaanzicht.h)
# and an include of another room's inner header each make scripts/check-includes fail and stop
# the compile of that one file, naming calc/geometry.cpp, where the untouched tree passes; so do
# a core room that names the page and an import of the page outside its bridge; a file
# off the house style makes scripts/check-format fail naming it; in a tree with no C++ file both
# checks fail saying they found none.
# Usage: layers.sh CMAKE SOURCE GENERATOR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/source_copy.sh"
cmake="$1"
source="$2"
generator="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- it said:"; cat "$work/out"; exit 1; }
bad_includes=(sideview/zijaanzicht.h console/text/terminal.h)

# The sources without .git and without any build folder in them.
copy() { copy_source "$source" "$1"; }
with_include() { sed "1a #include \"$2\"" "$work/geometry.cpp" >"$1/calc/geometry.cpp"; }

copy "$work/plain"
cp "$work/plain/calc/geometry.cpp" "$work/geometry.cpp"
copy "$work/git"
git -C "$work/git" init -q
git -C "$work/git" add -A

for tree in plain git; do
    top="$work/$tree"
    "$top/scripts/check-includes" >"$work/out" 2>&1 || fail "$tree: check-includes fails on the untouched tree"
    for header in "${bad_includes[@]}"; do
        with_include "$top" "$header"
        ! "$top/scripts/check-includes" >"$work/out" 2>&1 || fail "$tree: check-includes passes with $header"
        grep -q "^check-includes: calc/geometry.cpp:2 includes $header" "$work/out" ||
            fail "$tree: check-includes does not name calc/geometry.cpp for $header"
    done
    cp "$work/geometry.cpp" "$top/calc/geometry.cpp"
    lines="$(wc -l <"$top/calc/geometry.cpp")"
    echo "// also for the results Panel" >>"$top/calc/geometry.cpp"
    ! "$top/scripts/check-includes" >"$work/out" 2>&1 || fail "$tree: check-includes passes a core room naming the page"
    grep -q "^check-includes: calc/geometry.cpp:$((lines + 1)):Panel: the core names the page" "$work/out" ||
        fail "$tree: check-includes does not name calc/geometry.cpp for the page's word in it"
    cp "$work/geometry.cpp" "$top/calc/geometry.cpp"
    canvas="$top/console/window/page_canvas.cpp"
    cp "$canvas" "$work/page_canvas.cpp"
    echo 'EM_JS(void, pageBeep, (), { Module["sectorplanPage"].beep(); });' >>"$canvas"
    ! "$top/scripts/check-includes" >"$work/out" 2>&1 || fail "$tree: check-includes passes an import outside the bridge"
    grep -q "^check-includes: console/window/page_canvas.cpp:[0-9]*:EM_JS: an import of the page outside the bridge" \
        "$work/out" || fail "$tree: check-includes does not name console/window/page_canvas.cpp for its import"
    cp "$work/page_canvas.cpp" "$canvas"
    if command -v clang-format >/dev/null; then
        "$top/scripts/check-format" >"$work/out" 2>&1 || fail "$tree: check-format fails on the untouched tree"
        echo "int   off_style ;" >>"$top/calc/geometry.cpp"
        ! "$top/scripts/check-format" >"$work/out" 2>&1 || fail "$tree: check-format passes a file off the style"
        grep -qx "    calc/geometry.cpp" "$work/out" || fail "$tree: check-format does not name calc/geometry.cpp"
        cp "$work/geometry.cpp" "$top/calc/geometry.cpp"
    else
        echo "check-format not tried: clang-format is missing (Debian package clang-format)"
    fi
done

# A tree with the scripts and no C++ file: neither check may pass without reading one.
for tree in plain git; do
    top="$work/empty-$tree"
    mkdir -p "$top"
    cp -r "$source/scripts" "$top/"
    [ "$tree" = git ] && git -C "$top" init -q
    for check in check-includes check-format; do
        ! "$top/scripts/$check" >"$work/out" 2>&1 || fail "$tree: $check passes in a tree without sources"
        grep -q "^$check: found no C++ files" "$work/out" || fail "$tree: $check does not say it found no files"
    done
done

# The compiler holds the same rules: one object, calc/geometry.cpp's, built in the plain copy.
"$cmake" -S "$work/plain" -B "$work/build" -G "$generator" -DBUILD_TESTING=OFF >"$work/out" 2>&1 ||
    fail "the copy does not configure"
compile() {
    if [ "$generator" = Ninja ]; then
        "$cmake" --build "$work/build" --target calc/CMakeFiles/calc.dir/geometry.cpp.o
    else
        "$cmake" --build "$work/build/calc" --target geometry.cpp.o
    fi
}
compile >"$work/out" 2>&1 || fail "the untouched calc/geometry.cpp does not compile"
for header in "${bad_includes[@]}"; do
    with_include "$work/plain" "$header"
    ! compile >"$work/out" 2>&1 || fail "calc/geometry.cpp compiles with $header"
    grep -q "calc/geometry.cpp:2:.*$header" "$work/out" || fail "the compiler does not name calc/geometry.cpp for $header"
done
echo "the layers hold: check-includes and the compiler stop an upward or inner include, check-includes the page in the core and its imports outside the bridge, with .git and without"
