# at_exit COMMAND: runs COMMAND when the script exits, after the commands registered before it,
# so that the shell helpers and the script itself can each clean up after themselves.
if ! declare -F at_exit >/dev/null; then
    AT_EXIT=()
    at_exit() {
        AT_EXIT+=("$1")
        trap 'for command in "${AT_EXIT[@]}"; do eval "$command" || true; done' EXIT
    }
fi
