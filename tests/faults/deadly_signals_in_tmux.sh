#!/usr/bin/env bash
# Every signal whose default action ends a process, sent at a prompt with half a number typed:
# the program dies of that very signal (status 128 + n), and the terminal it leaves is as it
# found it: the same stty settings, the cursor shown, the colours reset. SIGINT is the interrupt
# key instead: "^C" and 255. SEGV and BUS sent from outside stand for a crash.
# Usage: deadly_signals_in_tmux.sh PROGRAM STACK_OVERFLOW_PROGRAM
set -euo pipefail
program="$1"
overflow_program="$2"
source "$(dirname "${BASH_SOURCE[0]}")/../support/tmux.sh"
tmux_start 80 25

signals=(HUP QUIT ILL TRAP ABRT BUS FPE USR1 SEGV USR2 ALRM TERM STKFLT XCPU VTALRM PROF IO PWR SYS INT)
for signal in "${signals[@]}"; do
    # A plain sh, not the interactive bash of the pane, so that nothing repairs the terminal
    # behind the program; no core files in the test's way.
    t send-keys "clear; stty -g > $WORK/before; sh -c 'ulimit -c 0; $program; echo EXIT=\$?; stty -g > $WORK/after'" Enter
    wait_for "geef de hoogte van het zwaartepunt"
    t send-keys 6
    sleep 0.2
    kill -s "$signal" "$(pane_program_pid "$program")"
    if [ "$signal" = INT ]; then code=255; else code=$((128 + $(kill -l "$signal"))); fi
    wait_for "EXIT=$code"
    sleep 0.2
    cmp -s "$WORK/before" "$WORK/after" || fail "$signal: stty settings differ: $(cat "$WORK/before") / $(cat "$WORK/after")"
    cursor_shown || fail "$signal: cursor hidden"
    colours_reset_before "EXIT=$code" || fail "$signal: colours not reset"
    if [ "$signal" = INT ]; then
        screen_text | grep -qF "platvorm 6^C" || fail "INT: no ^C after the typed 6"
    fi
    echo "$signal: exit $code, terminal restored"
done
# A stack overflow leaves no stack for the handler to run on: the program dies of SIGSEGV all the
# same, with the terminal restored from a stack of its own, on the main thread and on a thread of
# the program's own. The program itself never runs that deep, so a small one that shares its
# console overflows once the terminal is raw. The stack limit is a new thread's stack size too;
# 64 KiB leaves room for a sanitizer's start-up and a large environment, which share that stack.
for where in main thread; do
    t send-keys "clear; stty -g > $WORK/before; sh -c 'ulimit -c 0; prlimit --stack=65536 $overflow_program $where; echo EXIT=\$?; stty -g > $WORK/after'" Enter
    wait_for "druk een toets"
    t send-keys x
    wait_for "EXIT=" 60
    sleep 0.2
    screen_text | grep -qF "EXIT=$((128 + $(kill -l SEGV)))" || fail "stack overflow ($where): not SIGSEGV"
    cmp -s "$WORK/before" "$WORK/after" || fail "stack overflow ($where): stty settings differ: $(cat "$WORK/before") / $(cat "$WORK/after")"
    cursor_shown || fail "stack overflow ($where): cursor hidden"
    echo "stack overflow ($where): exit 139, terminal restored"
done
echo "deadly signals in tmux: ok"
