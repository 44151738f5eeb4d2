#!/usr/bin/env bash
# The program as an optimised build leaves it carries Debian's hardening, read from the ELF file
# itself: a position-independent executable, relocations read-only after loading (RELRO with
# immediate binding), the stack protector, the fortified libc calls, and no .comment section.
# Usage: hardened_program.sh PROGRAM
set -uo pipefail
program="$1"
failed=0
check() {
    local what="$1"; shift
    if "$@" >/dev/null 2>&1; then echo "yes: $what"; else echo "FAIL: $what"; failed=1; fi
}
headers="$(readelf -hW "$program")"
dynamic="$(readelf -dW "$program")"
segments="$(readelf -lW "$program")"
sections="$(readelf -SW "$program")"
imports="$(readelf --dyn-syms -W "$program")"
check "position-independent executable" grep -qE 'Type: +DYN' <<<"$headers"
check "PIE flag" grep -qE 'FLAGS_1.*\bPIE\b' <<<"$dynamic"
check "read-only relocations (GNU_RELRO)" grep -q 'GNU_RELRO' <<<"$segments"
check "immediate binding (BIND_NOW)" grep -qE '\(FLAGS\).*BIND_NOW|FLAGS_1.*\bNOW\b' <<<"$dynamic"
check "stack protector (__stack_chk_fail)" grep -q '__stack_chk_fail' <<<"$imports"
check "fortified calls (__*_chk)" grep -qE '__[a-z_]+_chk\b' <<<"$imports"
check "no .comment section" bash -c '! grep -q " \.comment " <<<"$1"' _ "$sections"
exit "$failed"
