#!/usr/bin/env bash
# Debian's install, upgrade and purge test of the released amd64 package (piuparts), in a fresh
# chroot of this machine's Debian release made from the mirror apt uses here, read from apt's
# sources at run time. It needs root, debootstrap and that mirror; without them it says why it
# skips (77).
# Usage: piuparts.sh DIST-DIR VERSION
set -uo pipefail
dist="$1" version="$2"
deb="$dist/sectorplan_${version}_amd64.deb"
[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "piuparts makes its chroot as root only"
command -v piuparts >/dev/null && command -v debootstrap >/dev/null || skip "piuparts or debootstrap is not installed"

# The first Debian mirror of apt's sources (deb822 .sources files or one-line .list files), the
# suite from /etc/os-release.
mirror="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '/^URIs:/ { uri = $2 } /^Suites:/ && uri != "" { print uri; exit }' | grep -E '/debian/?$' | head -n 1)"
[ -n "$mirror" ] || mirror="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk '$1 == "deb" && $2 ~ /\/debian\/?$/ { print $2; exit }')"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
[ -n "$mirror" ] && [ -n "$suite" ] || skip "no Debian mirror or release name in apt's sources and /etc/os-release"
python3 - "$mirror/dists/$suite/Release" <<'EOF' || skip "the Debian mirror of apt's sources does not answer"
import sys, urllib.request
urllib.request.urlopen(urllib.request.Request(sys.argv[1], method="HEAD"), timeout=20)
EOF

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
start=$SECONDS
status=0
piuparts --mirror "$mirror main" --distribution "$suite" --tmpdir "$work" --log-file "$work/piuparts.log" \
    "$deb" >"$work/out.txt" 2>&1 || status=$?
seconds=$((SECONDS - start))
if [ "$status" -ne 0 ]; then
    # A chroot that cannot be made is the machine's limit, not the package's fault.
    if ! grep -q "Package installation" "$work/piuparts.log" 2>/dev/null &&
        grep -qE "debootstrap|mount|Operation not permitted" "$work/piuparts.log" 2>/dev/null; then
        skip "piuparts could not make its chroot: $(grep -m 1 -E 'ERROR|debootstrap' "$work/piuparts.log")"
    fi
    tail -n 60 "$work/piuparts.log"
    echo "FAIL: piuparts ended with $status after $seconds s"
    exit 1
fi
# A package that is not in the archive yet has no older version to upgrade from: piuparts then
# tests its installation and purge, and says so.
grep -oE 'PASS: .*' "$work/piuparts.log" | sed 's/^/piuparts: /'
echo "piuparts passed $(basename "$deb") in $seconds s"
