#!/usr/bin/env bash
# Runs one fuzz target for the fuzz test, its whole output kept in LOG; prints the run's last
# figures, or on a failure the end of the log with the reproducer libFuzzer saved.
# Usage: run_fuzzer.sh LOG TARGET [libFuzzer arguments...]
log="$1"; shift
"$@" >"$log" 2>&1
status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 77 ]; then
    grep -aE '^#[0-9]+\s+DONE|^Done [0-9]+ runs|skipped' "$log" | tail -n 2
else
    tail -n 80 "$log"
    echo "fuzz target $(basename "$1") failed with status $status; full log: $log"
fi
exit "$status"
