# worked_example_pass DIR PROGRAM [EMULATOR...]: runs PROGRAM (behind EMULATOR, for another
# processor) through the worked example with the drive data and a report file, in DIR, a fresh
# folder made for it (as an unprivileged user when run as root), and checks the results on
# standard output and the report's 32 lines. On a fault it shows what the program wrote and
# returns 1.
worked_example_pass() {
    local dir="$1" program="$2"; shift 2
    local -a as_user=()
    mkdir "$dir" || return 1
    if [ "$(id -u)" -eq 0 ]; then
        chown 65534:65534 "$dir"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    local status=0
    (cd "$dir" && printf '60\n2\n10\n52\n20\n60\n5\nj1.25\n60\n10\njrapport.txt\nnn' |
        env -u DISPLAY -u WAYLAND_DISPLAY ${as_user[@]+"${as_user[@]}"} "$@" "$program" >"$dir.out" 2>"$dir.err") ||
        status=$?
    local fault=""
    if [ "$status" -ne 0 ]; then
        fault="$program ended with $status"
    elif ! grep -qF $'de doorsnee van de aandrijfarm sector is 153.91 cm\r' "$dir.out"; then
        fault="no geometry results on standard output"
    elif ! grep -qF $'De vertraging moet zijn 22.27 op 1 \r' "$dir.out"; then
        fault="no drive results on standard output"
    elif [ ! -f "$dir/rapport.txt" ]; then
        fault="no report file"
    elif [ "$(wc -l <"$dir/rapport.txt")" -ne 32 ]; then
        fault="the report file is not 32 lines"
    elif [ "$(sed -n 31p "$dir/rapport.txt")" != $'De vertraging moet zijn 22.27 op 1 \r' ]; then
        fault="report line 31: $(sed -n 31p "$dir/rapport.txt" | cat -v)"
    fi
    [ -z "$fault" ] && return 0
    cat "$dir.out" "$dir.err" >&2
    echo "FAIL: the worked example through $program: $fault" >&2
    return 1
}
