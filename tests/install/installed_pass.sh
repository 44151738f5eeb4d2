#!/usr/bin/env bash
# Installs the built program ("prefix": cmake --install into a fresh prefix; "deb": the package
# CPack makes, unpacked), checks that exactly the program and its manual page arrive, then runs
# the installed copy through the worked example with the drive data and a report file.
set -euo pipefail
mode="$1"
build="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$mode" in
prefix)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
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
    dpkg-deb -x "$deb" "$work/root"
    root="$work/root/usr"
    ;;
*)
    fail "mode is prefix or deb, not '$mode'"
    ;;
esac

installed="$(cd "$root" && find . -type f | sort | tr '\n' ' ')"
[ "$installed" = "./bin/sectorplan ./share/man/man1/sectorplan.1 " ] || fail "installed files: $installed"
[ -x "$root/bin/sectorplan" ] || fail "program not executable"
if command -v man >/dev/null 2>&1; then
    page="$(MANWIDTH=80 man -l "$root/share/man/man1/sectorplan.1" 2>&1)" || fail "man cannot render the page"
    for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES; do
        grep -q "^$section" <<<"$page" || fail "manual page has no $section section"
    done
fi

# The pass writes its report into a fresh directory, as an unprivileged user when run as root.
run="$work/run"
mkdir "$run"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$run"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
status=0
(cd "$run" && printf '60\n2\n10\n52\n20\n60\n5\nj1.25\n60\n10\njrapport.txt\nnn' |
    env -u DISPLAY -u WAYLAND_DISPLAY "${as_user[@]}" "$root/bin/sectorplan" >"$work/out.txt" 2>"$work/err.txt") || status=$?
[ "$status" -eq 0 ] || { cat "$work/out.txt" "$work/err.txt"; fail "installed program ended with $status"; }
grep -qF $'de doorsnee van de aandrijfarm sector is 153.91 cm\r' "$work/out.txt" || fail "no geometry results on standard output"
grep -qF $'De vertraging moet zijn 22.27 op 1 \r' "$work/out.txt" || fail "no drive results on standard output"
[ -f "$run/rapport.txt" ] || fail "no report file"
[ "$(wc -l <"$run/rapport.txt")" -eq 32 ] || fail "report file is not 32 lines"
[ "$(sed -n 31p "$run/rapport.txt")" = $'De vertraging moet zijn 22.27 op 1 \r' ] || fail "report line 31: $(sed -n 31p "$run/rapport.txt" | cat -v)"
echo "installed ($mode) program ran the worked example"
