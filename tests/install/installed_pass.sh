#!/usr/bin/env bash
# Installs the built program ("prefix": cmake --install --strip into a fresh prefix, as the
# README says; "deb": the package CPack makes, unpacked), checks that exactly the program, its
# two manual pages, the copyright and the changelog, the desktop entry with its launcher, icons
# and metadata arrive, the program stripped, of this version and of the size the README gives,
# then runs the installed copy through the worked example with the drive data and a report file.
# The package is labelled for the processor of the program it carries (arm64 for a cross build).
# A build for another processor gives its emulator as the last arguments; the copy runs behind it.
# Usage: installed_pass.sh prefix|deb BUILD-DIR VERSION README|- [EMULATOR...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/worked_example.sh"
mode="$1"
build="$2"
version="$3"
readme="${4:--}"  # README.md, whose size of the stripped program is checked; "-": none
[ "$readme" = - ] && readme=""
shift $(($# < 4 ? $# : 4))
emulator=("$@")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$mode" in
prefix)
    cmake --install "$build" --prefix "$work/prefix" --strip >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
    root="$work/prefix"
    ;;
deb)
    cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
    deb="$(find "$work/pkg" -maxdepth 1 -name '*.deb')"
    [ -n "$deb" ] || fail "cpack made no .deb"
    # The text program runs without SDL2: the package may only recommend it.
    recommends="$(dpkg-deb -f "$deb" Recommends)"
    depends="$(dpkg-deb -f "$deb" Depends)"
    [[ "$recommends" == *libsdl2-2.0-0* ]] || fail "SDL2 not recommended: Recommends: $recommends"
    [[ "${depends,,}" != *sdl* ]] || fail "SDL2 is required: Depends: $depends"
    [ "$(dpkg-deb -f "$deb" Package)" = sectorplan ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"
    machine="$(readelf -hW "$build/sectorplan" | sed -n 's/^ *Machine: *//p')"
    case "$machine" in
    "Advanced Micro Devices X86-64") arch=amd64 ;;
    AArch64) arch=arm64 ;;
    *) fail "no Debian architecture known for a program of machine '$machine'" ;;
    esac
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "Architecture: $(dpkg-deb -f "$deb" Architecture), not $arch"
    [ "$(basename "$deb")" = "sectorplan_${version}_${arch}.deb" ] || fail "package file $(basename "$deb")"
    outside="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -vE '^\./(usr(/.*)?)?$' || true)"
    [ -z "$outside" ] || fail "the package installs outside /usr: $outside"
    dpkg-deb -x "$deb" "$work/root"
    root="$work/root/usr"
    ;;
*)
    fail "mode is prefix or deb, not '$mode'"
    ;;
esac

installed="$(cd "$root" && find . -type f | LC_ALL=C sort | tr '\n' ' ')"
id=invalid.sectorplan.sectorplan
expected="./bin/sectorplan ./lib/sectorplan/sectorplan-terminal ./share/applications/$id.desktop"
expected+=" ./share/doc/sectorplan/changelog.gz ./share/doc/sectorplan/copyright"
expected+=" ./share/doc/sectorplan/sideview-labelled.png"
for size in 128 16 256 32 48 64; do expected+=" ./share/icons/hicolor/${size}x${size}/apps/$id.png"; done
expected+=" ./share/icons/hicolor/scalable/apps/$id.svg"
expected+=" ./share/man/man1/sectorplan.1.gz ./share/man/nl/man1/sectorplan.1.gz ./share/metainfo/$id.metainfo.xml "
[ "$installed" = "$expected" ] || fail "installed files: $installed"
[ -x "$root/bin/sectorplan" ] || fail "program not executable"
if readelf -SW "$root/bin/sectorplan" | grep -qE ' \.(debug_[a-z]+|symtab) '; then
    fail "the installed program carries debug information or a symbol table"
fi
# The README's "about N KB" of the stripped program holds within a tenth, when README is given.
if [ -n "$readme" ]; then
    readme_kb="$(grep -oE 'sectorplan`, about [0-9]+ KB once `--strip`' "$readme" | grep -oE '[0-9]+')"
    bytes="$(stat -c %s "$root/bin/sectorplan")"
    [ -n "$readme_kb" ] || fail "the README gives no size of the stripped program"
    [ $((bytes * 10)) -ge $((readme_kb * 1024 * 9)) ] && [ $((bytes * 10)) -le $((readme_kb * 1024 * 11)) ] ||
        fail "the stripped program is $bytes bytes, the README says about $readme_kb KB"
fi
[ "$(zcat "$root/share/doc/sectorplan/changelog.gz" | head -n 1)" = "sectorplan ($version) unstable; urgency=medium" ] ||
    fail "changelog begins: $(zcat "$root/share/doc/sectorplan/changelog.gz" | head -n 1)"
grep -q '^Copyright: Copyright (c) 2026 the sectorplan authors$' "$root/share/doc/sectorplan/copyright" || fail "copyright notice"
# Both pages render, each with its own sections, and man finds the Dutch one by its language.
if command -v man >/dev/null 2>&1; then
    for page in "man1|NAME SYNOPSIS DESCRIPTION|EXIT STATUS" "nl/man1|NAAM OVERZICHT BESCHRIJVING|AFSLUITSTATUS"; do
        IFS='|' read -r dir sections status_section <<<"$page"
        text="$(MANWIDTH=80 man -l "$root/share/man/$dir/sectorplan.1.gz" 2>&1)" || fail "man cannot render $dir/sectorplan.1.gz"
        for section in $sections "$status_section"; do
            grep -q "^$section" <<<"$text" || fail "$dir/sectorplan.1.gz has no $section section"
        done
        grep -qF "sectorplan $version" <<<"$text" || fail "$dir/sectorplan.1.gz does not name version $version"
    done
    dutch="$(MANPATH="$root/share/man" MANWIDTH=80 man -L nl sectorplan 2>&1)" || fail "man -L nl sectorplan: $dutch"
    grep -q '^AFSLUITSTATUS' <<<"$dutch" || fail "man -L nl sectorplan did not show the Dutch page"
fi

# The pass writes its report into a fresh directory, as an unprivileged user when run as root.
worked_example_pass "$work/run" "$root/bin/sectorplan" ${emulator[@]+"${emulator[@]}"} || exit 1
echo "installed ($mode) program ran the worked example"
