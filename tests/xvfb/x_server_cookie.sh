#!/usr/bin/env bash
# The tests' X server (tests/support/xvfb.sh) serves only the clients that hold its cookie: not
# another local user, even one told where the cookie lies, nor this user without it.
# Usage: x_server_cookie.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

if [ "$(id -u)" != 0 ]; then
    echo "SKIP: a client as another user (nobody) needs root to start it"
    exit 77
fi
for tool in Xvfb:xvfb xauth:xauth xdpyinfo:x11-utils setpriv:util-linux; do
    command -v "${tool%%:*}" >/dev/null || { echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:})"; exit 1; }
done
xvfb_start || { echo "FAIL: Xvfb did not start"; exit 1; }

# served WHO AUTHORITY: whether xdpyinfo, run as WHO (me or nobody) with XAUTHORITY set to
# AUTHORITY ("unset": its home's file, none), is served; the environment holds nothing else.
served() {
    local -a as=() authority=()
    [ "$1" = nobody ] && as=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
    [ "$2" = unset ] || authority=(XAUTHORITY="$2")
    "${as[@]}" env -i HOME=/nonexistent DISPLAY="$XVFB_DISPLAY" "${authority[@]}" xdpyinfo >/dev/null 2>&1
}

# who      XAUTHORITY           served
cases=(
    "nobody  unset               no"
    "nobody  $XVFB_AUTHORITY     no"
    "me      /dev/null           no"
    "me      unset               no"
    "me      $XVFB_AUTHORITY     yes"
)
failed=0
for case in "${cases[@]}"; do
    read -r who authority expected <<<"$case"
    if served "$who" "$authority"; then got=yes; else got=no; fi
    if [ "$got" = "$expected" ]; then
        echo "ok: $who with XAUTHORITY $authority: served $got"
    else
        echo "FAIL: $who with XAUTHORITY $authority: served $got, expected $expected"
        failed=1
    fi
done
exit "$failed"
