#!/usr/bin/env bash
# Each released package unpacked with dpkg-deb -x into a root of its own and the worked example
# piped through the program it carries: the arm64 one under qemu-user (its C library from
# libc6:arm64 where that is installed, else from the cross compiler's folder), which is skipped
# with the reason where qemu-aarch64 is missing.
# Usage: packages_run.sh DIST-DIR VERSION
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/worked_example.sh"
dist="$1" version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
arm64_emulator=(qemu-aarch64)
[ -f /lib/aarch64-linux-gnu/libc.so.6 ] || arm64_emulator+=(-L /usr/aarch64-linux-gnu)
failed=0
for arch in amd64 arm64; do
    emulator=()
    if [ "$arch" = arm64 ]; then
        command -v qemu-aarch64 >/dev/null || { echo "not run: the arm64 package, qemu-aarch64 is not installed"; continue; }
        emulator=("${arm64_emulator[@]}")
    fi
    dpkg-deb -x "$dist/sectorplan_${version}_$arch.deb" "$work/$arch" || { echo "FAIL: dpkg-deb -x of the $arch package"; failed=1; continue; }
    if worked_example_pass "$work/$arch-run" "$work/$arch/usr/bin/sectorplan" ${emulator[@]+"${emulator[@]}"}; then
        echo "the $arch package's program ran the worked example"
    else
        failed=1
    fi
done
exit "$failed"
